// The user of the Qt windows, on the offscreen platform: widgets found by their object names, keys
// and clicks sent as events, message boxes answered as they stand.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <thread>

#include "db/backup_folder.h"
#include "db/file_system.h"
#include "driver.h"
#include "editor/editor.h"
#include "sample/sample_database.h"
#include "support/editor_fakes.h"
#include "support/temp_file.h"
#include "ui/main_window.h"
#include "ui/message_box_prompts.h"

namespace zelbor::behaviour {
namespace {

// Enter maps to Return, the main keyboard's key, not the keypad's Enter.
Qt::Key qtKey(Key key) {
  switch (key) {
    case Key::Enter:
      return Qt::Key_Return;
    case Key::Escape:
      return Qt::Key_Escape;
    case Key::Up:
      return Qt::Key_Up;
    case Key::Down:
      return Qt::Key_Down;
    case Key::PageDown:
      return Qt::Key_PageDown;
  }
  return Qt::Key_unknown;
}

QString qtString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Members are built in declaration order: dir_ before the path inside it, and window_, prompts_,
// fileDialog_ and browser_ before editor_, which takes them by reference; reordering them hands
// the editor unbuilt objects.
class QtDriver final : public Driver {
 public:
  QtDriver()
      : databasePath_(dir_.file("TeamAndPlayerInfo.bag")),
        editor_(window_, prompts_, fileDialog_, browser_, db::systemFileSystem(),
                {db::Path::fromUtf8(QCoreApplication::applicationDirPath().toStdString()),
                 {},
                 ".",
                 db::backupFolderFromEnvironment,
                 {}}) {
    // The sample database is written before the editor opens it, and the window gets its editor
    // first so events during start-up reach it.
    testing::writeFileBytes(databasePath_, sample::makeSampleDatabase());
    window_.setEditor(editor_);
    EXPECT_EQ(editor_.InitialiseEditor(db::Path::fromUtf8(databasePath_)),
              editor::StartupOutcome::Ready);
    window_.show();
    window_.activateWindow();
  }

  // The main thread only pumps events in 10 ms slices while `user` runs; every widget access from
  // the user thread goes through onGui or act. closeWhatIsOpen also runs on the user thread,
  // before `finished` releases the loop.
  void run(const std::function<void()>& user) override {
    std::atomic<bool> finished = false;
    std::thread thread([&] {
      user();
      closeWhatIsOpen();
      finished = true;
    });
    while (!finished) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    thread.join();
  }

  std::string databasePath() const override { return databasePath_; }

  void clear(std::string_view box) override {
    act([this, name = std::string(box)] {
      QWidget* edit = find(name);
      if (edit == nullptr) return;
      edit->setFocus();
      // Ctrl+A selects all, so Backspace empties the box wherever its caret was.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Backspace);
    });
  }

  void type(std::string_view box, std::string_view text) override {
    act([this, name = std::string(box), typed = qtString(text)] {
      auto* edit = qobject_cast<QLineEdit*>(find(name));
      if (edit == nullptr) return;
      edit->setFocus();
      // end(false) puts the caret at the end without selecting, so typing appends.
      edit->end(false);
      QTest::keyClicks(edit, typed);
    });
  }

  void paste(std::string_view box, std::string_view text) override {
    act([this, name = std::string(box), pasted = qtString(text)] {
      auto* edit = qobject_cast<QLineEdit*>(find(name));
      if (edit == nullptr) return;
      QGuiApplication::clipboard()->setText(pasted);
      edit->setFocus();
      edit->end(false);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    });
  }

  void press(std::string_view control, Key key) override {
    act([this, name = std::string(control), key] {
      // An empty name sends the key to the focused widget without moving focus.
      QWidget* target = name.empty() ? focused() : find(name);
      if (target == nullptr) return;
      if (!name.empty()) target->setFocus();
      QTest::keyClick(target, qtKey(key));
    });
  }

  void hold(Key key) override {
    act([this, key] {
      const bool enter = key == Key::Enter;
      // The last argument marks the press as an auto-repeat, and Enter carries a carriage return
      // as its text. No release follows, and the event goes straight to the focused widget.
      QKeyEvent repeat(QEvent::KeyPress, qtKey(key), Qt::NoModifier,
                       enter ? QStringLiteral("\r") : QString(), true);
      QApplication::sendEvent(focused(), &repeat);
    });
  }

  void pick(std::string_view list, int index) override {
    act([this, name = std::string(list), index] {
      QWidget* control = find(name);
      if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Dropped down, the entry highlighted and taken with Enter: picked again if selected.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
      } else if (auto* entries = qobject_cast<QListWidget*>(control)) {
        // A list widget is clicked at its item's centre, which selects it even if already
        // selected.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                          entries->visualItemRect(entries->item(index)).center());
      }
    });
  }

  void choose(std::string_view item) override {
    act([this, name = qtString(item)] {
      auto* action = window_.findChild<QAction*>(name);
      if (action == nullptr) return ADD_FAILURE() << "no menu item " << name.toStdString();
      action->trigger();
    });
  }

  void click(std::string_view caption) override {
    act([this, wanted = std::string(caption)] {
      for (auto* button : top()->findChildren<QAbstractButton*>()) {
        // Hidden buttons are skipped; the first visible match is clicked.
        if (button->isVisible() && withoutMnemonic(button->text().toStdString()) == wanted) {
          QTest::mouseClick(button, Qt::LeftButton);
          return;
        }
      }
      ADD_FAILURE() << "no button \"" << wanted << "\" in the window on top";
    });
  }

  std::string openWindow() override {
    return onGui([] {
      // The window on top is the active modal widget; with none, the main window is on top.
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return std::string();
      if (qobject_cast<QMessageBox*>(modal) != nullptr) return std::string("question");
      return modal->objectName().toStdString();
    });
  }

  Question question() override {
    return onGui([] {
      Question shown;
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return shown;
      shown.text = box->text().toStdString();
      for (QAbstractButton* button : box->buttons()) {
        shown.buttons.push_back(withoutMnemonic(button->text().toStdString()));
      }
      if (box->defaultButton() != nullptr) {
        shown.defaultButton = withoutMnemonic(box->defaultButton()->text().toStdString());
      }
      return shown;
    });
  }

  std::string title() override {
    return onGui([this] { return window_.windowHandle()->title().toStdString(); });
  }

  std::string text(std::string_view control) override {
    return onGui([this, name = std::string(control)] {
      QWidget* shown = find(name);
      if (auto* edit = qobject_cast<QLineEdit*>(shown)) return edit->text().toStdString();
      if (auto* label = qobject_cast<QLabel*>(shown)) return label->text().toStdString();
      if (auto* combo = qobject_cast<QComboBox*>(shown)) return combo->currentText().toStdString();
      if (auto* entries = qobject_cast<QListWidget*>(shown)) {
        return entries->currentItem() != nullptr ? entries->currentItem()->text().toStdString()
                                                 : std::string();
      }
      return std::string();
    });
  }

  int selected(std::string_view list) override {
    return onGui([this, name = std::string(list)] {
      QWidget* shown = find(name);
      if (auto* combo = qobject_cast<QComboBox*>(shown)) return combo->currentIndex();
      if (auto* entries = qobject_cast<QListWidget*>(shown)) return entries->currentRow();
      // -2 tells a control that is neither a drop-down nor a list apart from -1, no selection.
      return -2;
    });
  }

  bool enabled(std::string_view control) override {
    return onGui([this, name = std::string(control)] {
      const QWidget* shown = find(name);
      return shown != nullptr && shown->isEnabled();
    });
  }

  bool isDefault(std::string_view button) override {
    return onGui([this, name = std::string(button)] {
      const auto* shown = qobject_cast<QPushButton*>(find(name));
      return shown != nullptr && shown->isDefault();
    });
  }

  std::string caption(std::string_view button) override {
    return onGui([this, name = std::string(button)] {
      const auto* shown = qobject_cast<QAbstractButton*>(find(name));
      return shown != nullptr ? withoutMnemonic(shown->text().toStdString()) : std::string();
    });
  }

 private:
  // Runs `work` in the program's thread, in whichever event loop it is in, and waits for it.
  template <class Work>
  auto onGui(Work work) -> decltype(work()) {
    // BlockingQueuedConnection runs `work` on qApp's thread and blocks until it returns, so this
    // may only be called from the user thread, never the program's own. The result type must be
    // default-constructible.
    decltype(work()) result{};
    QMetaObject::invokeMethod(
        qApp, [&] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
  }

  // Posts `action` to the program's thread and waits until the program has settled: every action
  // has returned, or one waits in a window that it opened, or this one returned with a window open.
  void act(std::function<void()> action) {
    // The modal window open before the action, kept as a QPointer so it reads null once that
    // window is gone.
    const QPointer<QWidget> before =
        onGui([] { return QPointer(QApplication::activeModalWidget()); });
    latestReturned_ = false;
    // running_ counts posted actions not yet returned: one that opens a modal window stays on the
    // stack while later ones run in that window's nested loop.
    ++running_;
    QMetaObject::invokeMethod(
        qApp,
        [this, action = std::move(action)] {
          action();
          --running_;
          latestReturned_ = true;
        },
        Qt::QueuedConnection);
    // Polls every 5 ms, about 2.5 s of sleeping in all. Example: clicking Save that asks a
    // question blocks in the box, which is a new modal widget, so the program has settled though
    // running_ is 1.
    for (int tries = 0; tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const bool settled = onGui([&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window that was already open counts only once the latest action has returned, so
        // an action answered inside it is waited for.
        return running_ == 0 || (modal != nullptr && (modal != before || latestReturned_));
      });
      if (settled) return;
    }
    ADD_FAILURE() << "the program did not settle";
  }

  // What a failed scenario left open is closed, innermost first.
  void closeWhatIsOpen() {
    // Each done(0) ends the innermost modal loop, letting the action that opened it return and
    // lower running_; at most 20 rounds, 20 ms apart.
    for (int tries = 0; tries < 20 && running_ != 0; ++tries) {
      onGui([] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
          dialog->done(0);
        return 0;
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  QWidget* top() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : &window_;
  }

  QWidget* focused() {
    // A window without a focused widget takes keys itself.
    QWidget* focus = top()->focusWidget();
    return focus != nullptr ? focus : top();
  }

  QWidget* find(const std::string& name) {
    // Searches only the window on top, so controls of a window underneath a modal one are not
    // found.
    QWidget* found = top()->findChild<QWidget*>(QString::fromStdString(name));
    if (found == nullptr) ADD_FAILURE() << "no control " << name << " in the window on top";
    return found;
  }

  testing::TempDir dir_;
  std::string databasePath_;
  ui::MainWindow window_;
  ui::MessageBoxPrompts prompts_{&window_};
  testing::FakeFileDialog fileDialog_;
  testing::FakeBrowser browser_;
  editor::Editor editor_;
  // Atomic because the user thread reads them while the program's thread changes them.
  std::atomic<int> running_ = 0;
  std::atomic<bool> latestReturned_ = true;
};

}  // namespace

// One driver per call, each with its own temporary folder and freshly written database.
std::unique_ptr<Driver> makeDriver() {
  return std::make_unique<QtDriver>();
}

}  // namespace zelbor::behaviour
