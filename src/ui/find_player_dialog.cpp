/*
 * Runs the find-player window: a text box, a list of matches and OK. Typed text, list row changes,
 * and Up or Down pressed in the box all go to a FindWindowState, which works out the entries, the
 * highlight and whether OK may act. showList and showHighlight then copy that state into the
 * widgets with the list's signals blocked, so the copying never feeds back into the state. An
 * accepted window returns the state's pick.
 */
#include "find_player_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "form_dialog.h"
#include "forms/find_form.h"
#include "forms/find_window_state.h"
#include "table_dialog.h"

namespace zelbor::ui {
namespace {

// Up and Down typed in the box move the list's highlight.
class HighlightKeys final : public QObject {
 public:
  HighlightKeys(QObject* parent, std::function<void(int)> move)
      : QObject(parent), move_(std::move(move)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key presses are examined; every other event goes to the default filter.
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false lets the box edit with all other keys.
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    move_(key == Qt::Key_Down ? 1 : -1);
    // Consumed, so the box never moves its cursor on Up or Down.
    return true;
  }

 private:
  std::function<void(int)> move_;
};

class FindWindow final : public FormDialog {
 public:
  FindWindow(QWidget* owner, const forms::FindWindowState::Matcher& matches)
      : FormDialog(forms::findForm(), owner),
        state_(matches),
        txtFind(control<QLineEdit>("txtFind")),
        lstMatches(control<QListWidget>("lstMatches")),
        cmdOK(control<QPushButton>("cmdOK")) {
    cmdOK->setDefault(true);
    // Parented to the window, so the filter is deleted along with it.
    txtFind->installEventFilter(new HighlightKeys(this, [this](int step) {
      state_.moveHighlight(step);
      showHighlight();
    }));
    connect(txtFind, &QLineEdit::textChanged, this, [this](const QString& text) {
      state_.typed(text.toStdString());
      showList();
    });
    connect(lstMatches, &QListWidget::currentRowChanged, this, [this](int row) {
      state_.highlight(row);
      showHighlight();
    });
    connect(lstMatches, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(control<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    // Fills the list before any typing.
    showList();
  }

  const forms::FindWindowState& state() const { return state_; }

 private:
  void showList() {
    // Blocking stops clear() and the refill from emitting currentRowChanged, which would push rows
    // back into the state.
    const QSignalBlocker quiet(lstMatches);
    lstMatches->clear();
    for (const std::string& entry : state_.entries()) {
      auto* item = new QListWidgetItem(qtText(entry), lstMatches);
      // The line saying none matches cannot be picked.
      if (!state_.goEnabled()) item->setFlags(Qt::NoItemFlags);
    }
    showHighlight();
  }

  void showHighlight() {
    const QSignalBlocker quiet(lstMatches);
    // The blocker stops setCurrentRow from re-entering highlight().
    lstMatches->setCurrentRow(state_.highlighted());
    cmdOK->setEnabled(state_.goEnabled());
  }

  forms::FindWindowState state_;
  QLineEdit* txtFind;
  QListWidget* lstMatches;
  QPushButton* cmdOK;
};

}  // namespace

std::optional<editor::PlayerMatch> FindPlayerDialog::choosePlayer(
    const std::function<std::vector<editor::PlayerMatch>(const std::string&)>& matches) {
  FindWindow window(owner_, matches);
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  // The result comes from the state, not from the list widget.
  return window.state().picked();
}

}  // namespace zelbor::ui
