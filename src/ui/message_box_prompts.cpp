#include "message_box_prompts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "held_keys.h"

namespace zelbor::ui {
namespace {

QMessageBox::Icon boxIcon(editor::QuestionIcon icon) {
  switch (icon) {
    case editor::QuestionIcon::Question:
      return QMessageBox::Question;
    case editor::QuestionIcon::Information:
      return QMessageBox::Information;
    case editor::QuestionIcon::Warning:
      return QMessageBox::Warning;
    case editor::QuestionIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QPushButton* addButton(QMessageBox& box, const editor::QuestionButton& button) {
  if (button.caption.empty()) {
    switch (button.slot) {
      case editor::ButtonSlot::Yes:
        return box.addButton(QMessageBox::Yes);
      case editor::ButtonSlot::No:
        return box.addButton(QMessageBox::No);
      case editor::ButtonSlot::Cancel:
        return box.addButton(QMessageBox::Cancel);
      case editor::ButtonSlot::Ok:
        return box.addButton(QMessageBox::Ok);
    }
  }
  QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
  if (button.effect == editor::ButtonEffect::Discards) role = QMessageBox::DestructiveRole;
  if (button.effect == editor::ButtonEffect::Declines) role = QMessageBox::RejectRole;
  // The standard buttons carry no Alt keys on every platform style; these do.
  return box.addButton(QString::fromUtf8(button.caption.data(), button.caption.size()), role);
}

// Hands the box's Enter, Escape and close to the question's keys: the box answers only what they
// say, and stays open where they answer nothing.
class QuestionKeyFilter final : public QObject {
 public:
  QuestionKeyFilter(const editor::Question& question, std::vector<QPushButton*> buttons,
                    QObject* parent)
      : QObject(parent), keys_(question), buttons_(std::move(buttons)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The box's own close answers its escape button; without one it stays open.
    if (event->type() == QEvent::Close && !keys_.close()) {
      event->ignore();
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    using Key = editor::QuestionKeys::Key;
    const Key pressed = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ? Key::Enter
                        : key.key() == Qt::Key_Escape                             ? Key::Escape
                                                                                  : Key::Other;
    if (pressed == Key::Other) return false;
    // The key goes to the box's focused button.
    const auto focused = std::ranges::find(buttons_, watched);
    if (focused != buttons_.end()) {
      keys_.focus(static_cast<std::size_t>(focused - buttons_.begin()));
    }
    if (const auto answer = keys_.press(pressed, key.key(), key.isAutoRepeat())) {
      buttons_[*answer]->click();
    }
    return true;
  }

 private:
  editor::QuestionKeys keys_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace

MessageBoxPrompts::MessageBoxPrompts(QWidget* mainWindow) : mainWindow_(mainWindow) {
  // Keys held down before a box opened keep repeating into it.
  dropKeysHeldIntoModalWindows();
}

std::size_t MessageBoxPrompts::ask(const editor::Question& question) {
  QWidget* owner = editor::questionOwner<QWidget*>(QApplication::activeModalWidget(), mainWindow_,
                                                   mainWindow_->isVisible());
  QMessageBox box(boxIcon(question.icon), QString::fromLatin1(kApplicationTitle), {},
                  QMessageBox::NoButton, owner);
  // In the main window's font, and the text shown as it stands: a path or a name holding "<" must
  // not be taken for markup.
  box.setFont(mainWindow_->font());
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(question.text));
  std::vector<QPushButton*> buttons;
  for (const editor::QuestionButton& button : question.buttons) {
    buttons.push_back(addButton(box, button));
  }
  box.setDefaultButton(buttons.at(question.defaultButton));
  const std::optional<std::size_t> escape = question.escapeButton();
  if (escape) {
    box.setEscapeButton(buttons.at(*escape));
  } else {
    // A box that Escape does not answer cannot be closed from its title bar either.
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  auto* filter = new QuestionKeyFilter(question, buttons, &box);
  box.installEventFilter(filter);
  for (QPushButton* button : buttons) button->installEventFilter(filter);
  box.exec();
  const auto chosen = std::ranges::find(buttons, box.clickedButton());
  if (chosen != buttons.end()) return static_cast<std::size_t>(chosen - buttons.begin());
  return question.unansweredButton();
}

}  // namespace zelbor::ui
