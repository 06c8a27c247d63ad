/*
 * Builds the message box behind each editor prompt and maps the index of the button that answered
 * back to the prompt's result. Each ask method builds a Question with one of the static builders,
 * passes it to the front end's ask, and translates the returned index. QuestionKeys keeps the
 * focus of an open box and resolves Enter and Escape against it.
 */
#include "questions.h"

#include <algorithm>
#include <array>

#include "messages.h"

namespace zelbor::editor {

std::optional<std::size_t> Question::escapeButton() const {
  // The Cancel button answers Escape wherever it stands in the list, and the only button of a
  // notice answers it too.
  const auto cancel = std::ranges::find(buttons, ButtonSlot::Cancel, &QuestionButton::slot);
  if (cancel != buttons.end()) return static_cast<std::size_t>(cancel - buttons.begin());
  if (buttons.size() == 1) return 0;
  return std::nullopt;
}

std::size_t Question::unansweredButton() const {
  // Without an Escape answer, as in yesNo with Yes and No, this falls back to index 1, the last
  // button.
  return escapeButton().value_or(buttons.size() - 1);
}

std::optional<std::size_t> QuestionKeys::press(Key key, int code, bool repeat) {
  // Any key HeldKeys rejects answers nothing, whichever key it is.
  if (!held_.passes(code, repeat)) return std::nullopt;
  switch (key) {
    case Key::Enter:
      return focused_;
    case Key::Escape:
      // This is empty when the question has no Cancel button and more than one button, and the box
      // then stays open.
      return escape_;
    case Key::Other:
      break;
  }
  return std::nullopt;
}

Question QuestionPrompts::yesNo(const std::string& text) {
  return {
      text,
      QuestionIcon::Question,
      {{ButtonSlot::Yes, ButtonEffect::Accepts, {}}, {ButtonSlot::No, ButtonEffect::Declines, {}}},
      0};
}

Question QuestionPrompts::yesNoDefaultNo(const std::string& text) {
  Question question = yesNo(text);
  question.icon = QuestionIcon::Warning;
  // Index 1 is No, so Enter declines unless the focus moves.
  question.defaultButton = 1;
  return question;
}

Question QuestionPrompts::saveChanges(const std::string& text) {
  return {text,
          QuestionIcon::Warning,
          {{ButtonSlot::Yes, ButtonEffect::Accepts, messages::kSaveButton},
           {ButtonSlot::No, ButtonEffect::Discards, messages::kDiscardButton},
           {ButtonSlot::Cancel, ButtonEffect::Declines, messages::kCancelButton}},
          0};
}

Question QuestionPrompts::notice(const std::string& text, MessageIcon icon) {
  // Indexed by the MessageIcon's numeric value, so its values must run 0 to 2 in this order.
  constexpr std::array kIcons = {QuestionIcon::None, QuestionIcon::Information,
                                 QuestionIcon::Warning};
  return {text,
          kIcons[static_cast<std::size_t>(icon)],
          {{ButtonSlot::Ok, ButtonEffect::Accepts, {}}},
          0};
}

Question QuestionPrompts::changedTeam(const std::string& text) {
  // Keeping the edits loses nothing: it is the default and what dismissing the box answers.
  return {text,
          QuestionIcon::Warning,
          {{ButtonSlot::Yes, ButtonEffect::Accepts, messages::kReloadTeamButton},
           {ButtonSlot::No, ButtonEffect::Accepts, messages::kMergeButton},
           {ButtonSlot::Cancel, ButtonEffect::Declines, messages::kKeepEditsButton}},
          2};
}

Answer QuestionPrompts::askYesNo(const std::string& text) {
  // Any index other than 0, including an unanswered box's, reads as No.
  return ask(yesNo(text)) == 0 ? Answer::Yes : Answer::No;
}

Answer QuestionPrompts::askYesNoDefaultNo(const std::string& text) {
  return ask(yesNoDefaultNo(text)) == 0 ? Answer::Yes : Answer::No;
}

SaveChoice QuestionPrompts::askSaveChanges(const std::string& text) {
  constexpr std::array kChoices = {SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel};
  // The index is clamped to the last choice, so an index of 5 gives min(5, 2) = 2, which is
  // Cancel.
  return kChoices[std::min(ask(saveChanges(text)), kChoices.size() - 1)];
}

void QuestionPrompts::tell(const std::string& text, MessageIcon icon) {
  ask(notice(text, icon));
}

TeamChangedChoice QuestionPrompts::askAboutChangedTeam(const std::string& text) {
  constexpr std::array kChoices = {TeamChangedChoice::ReloadTeam, TeamChangedChoice::Merge,
                                   TeamChangedChoice::KeepEdits};
  // Clamped in the same way, so any index past the end reads as KeepEdits.
  return kChoices[std::min(ask(changedTeam(text)), kChoices.size() - 1)];
}

}  // namespace zelbor::editor
