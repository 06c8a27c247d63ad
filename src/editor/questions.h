#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "held_keys.h"
#include "main_view.h"

namespace zelbor::editor {

// The places of the system's message box a button can take.
enum class ButtonSlot { Yes, No, Cancel, Ok };
// What pressing a button does, for toolkits that arrange buttons by it.
enum class ButtonEffect { Accepts, Discards, Declines };
enum class QuestionIcon { None, Question, Information, Warning };

struct QuestionButton {
  ButtonSlot slot;
  ButtonEffect effect;
  // With its Alt key ("&Save"); empty keeps the toolkit's own caption for the slot.
  std::string_view caption;
};

// One message box with the program's title, owned by the window in use (questionOwner).
struct Question {
  std::string text;
  QuestionIcon icon = QuestionIcon::None;
  // In the box's order; the last one changes nothing.
  std::vector<QuestionButton> buttons;
  // Focused when the box opens.
  std::size_t defaultButton = 0;

  // What Escape and the title bar's close button answer: the Cancel button where there is one,
  // the only button of a notice; otherwise nothing, and the box stays open until a button is
  // pressed.
  std::optional<std::size_t> escapeButton() const;
  // What a box that ended without a button pressed answers (the system closed it): Escape's
  // answer, else the last button, which changes nothing.
  std::size_t unansweredButton() const;
};

// How an open box answers the keyboard. Enter answers the focused button, at first the default;
// Escape answers what escapeButton() says. A key that went down before the box opened answers
// nothing while it repeats (HeldKeys).
class QuestionKeys {
 public:
  enum class Key { Enter, Escape, Other };

  explicit QuestionKeys(const Question& question)
      : focused_(question.defaultButton), escape_(question.escapeButton()) {}

  // The focus moved to `button` (Tab, arrows, the mouse).
  void focus(std::size_t button) { focused_ = button; }
  std::size_t focused() const { return focused_; }
  // The button a press of `key` answers; `code` identifies the key, `repeat` when it was already
  // down.
  std::optional<std::size_t> press(Key key, int code, bool repeat);
  // The button the title bar's close button answers: Escape's.
  std::optional<std::size_t> close() const { return escape_; }

 private:
  std::size_t focused_;
  std::optional<std::size_t> escape_;
  HeldKeys held_;
};

// The window a box belongs to: the modal window open, else the main window once it is shown,
// else none.
template <typename Window>
Window questionOwner(Window openModal, Window mainWindow, bool mainWindowShown) {
  if (openModal) return openModal;
  return mainWindowShown ? mainWindow : Window{};
}

// The editor's prompts as questions; a front end shows each and says which button answered it.
class QuestionPrompts : public Prompts {
 public:
  Answer askYesNo(const std::string& text) final;
  Answer askYesNoDefaultNo(const std::string& text) final;
  SaveChoice askSaveChanges(const std::string& text) final;
  void tell(const std::string& text, MessageIcon icon) final;
  TeamChangedChoice askAboutChangedTeam(const std::string& text) final;

  // The questions behind each prompt.
  static Question yesNo(const std::string& text);
  static Question yesNoDefaultNo(const std::string& text);
  static Question saveChanges(const std::string& text);
  static Question notice(const std::string& text, MessageIcon icon);
  static Question changedTeam(const std::string& text);

 protected:
  // Shows `question` until it is answered; the index of the button that answered it.
  virtual std::size_t ask(const Question& question) = 0;
};

}  // namespace zelbor::editor
