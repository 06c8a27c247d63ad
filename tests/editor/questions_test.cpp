/*
 * Tests the `Question` values that `QuestionPrompts` builds for each kind of prompt: its buttons,
 * default, Escape answer, answer when the system closes the box, and icon. It also tests
 * `QuestionKeys`, which turns key presses into a button index, ignoring keys held since before the
 * box opened. `questionOwner` chooses the window a question belongs to. `ScriptedPrompts`
 * overrides the protected `ask` hook that every `ask*` and `tell` helper goes through, so the test
 * can check how each button index maps to a typed answer.
 */
#include "editor/questions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zelbor::editor {
namespace {

using Key = QuestionKeys::Key;
// Raw key codes, handed to `press` together with the matching `Key` kind.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kDown = 40;

// Keeps the button order, so comparing the result checks order as well as which slots exist.
std::vector<ButtonSlot> slots(const Question& question) {
  std::vector<ButtonSlot> shown;
  for (const QuestionButton& button : question.buttons) shown.push_back(button.slot);
  return shown;
}

// Yes/no has no Escape answer, yet a box the system closes answers No (index 1). Save and
// changed-team questions give Cancel (index 2) for both. The changed-team question also makes
// Cancel its default, and a notice's single Ok answers everything.
TEST(Questions, ButtonsDefaultsAndWhatEscapeAnswers) {
  using enum ButtonSlot;
  const struct {
    const char* what;
    Question question;
    std::vector<ButtonSlot> slots;
    std::size_t defaultButton;
    std::optional<std::size_t> escape;
    std::size_t unanswered;  // what a box the system closed answers
    QuestionIcon icon;
  } cases[] = {
      {"yes/no",
       QuestionPrompts::yesNo("?"),
       {Yes, No},
       0,
       std::nullopt,
       1,
       QuestionIcon::Question},
      {"yes/no, no the default",
       QuestionPrompts::yesNoDefaultNo("?"),
       {Yes, No},
       1,
       std::nullopt,
       1,
       QuestionIcon::Warning},
      {"save changes",
       QuestionPrompts::saveChanges("?"),
       {Yes, No, Cancel},
       0,
       2,
       2,
       QuestionIcon::Warning},
      {"changed team",
       QuestionPrompts::changedTeam("?"),
       {Yes, No, Cancel},
       2,
       2,
       2,
       QuestionIcon::Warning},
      {"notice",
       QuestionPrompts::notice("!", MessageIcon::Information),
       {Ok},
       0,
       0,
       0,
       QuestionIcon::Information},
      {"plain notice",
       QuestionPrompts::notice("!", MessageIcon::None),
       {Ok},
       0,
       0,
       0,
       QuestionIcon::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // `slots` strips captions so the table can list slots alone; the captions are checked after
    // the loop.
    EXPECT_EQ(slots(c.question), c.slots);
    EXPECT_EQ(c.question.defaultButton, c.defaultButton);
    EXPECT_EQ(c.question.escapeButton(), c.escape);
    EXPECT_EQ(c.question.unansweredButton(), c.unanswered);
    EXPECT_EQ(c.question.icon, c.icon);
  }
  // The Save question's second button reads "&Discard", and the changed-team question's third
  // reads "&Keep Edits". An empty caption, as on yes/no, means the toolkit supplies its own
  // wording.
  EXPECT_EQ(QuestionPrompts::saveChanges("?").buttons[1].caption, "&Discard");
  EXPECT_EQ(QuestionPrompts::changedTeam("?").buttons[2].caption, "&Keep Edits");
  EXPECT_TRUE(QuestionPrompts::yesNo("?").buttons[0].caption.empty()) << "the toolkit's Yes";
}

// Enter answers the default until focus moves. Escape and the close button answer only where a
// Cancel or a lone Ok exists, and nothing in yes/no. Other keys never answer.
TEST(QuestionKeys, EnterAnswersTheFocusedButtonAndEscapeOnlyACancel) {
  const struct {
    const char* what;
    Question question;
    std::optional<std::size_t> focusMovedTo;
    Key key;
    std::optional<std::size_t> answer;
  } cases[] = {
      {"Enter at first", QuestionPrompts::yesNoDefaultNo("?"), std::nullopt, Key::Enter, 1},
      {"Enter after Tab", QuestionPrompts::yesNoDefaultNo("?"), 0, Key::Enter, 0},
      {"Escape in yes/no", QuestionPrompts::yesNo("?"), std::nullopt, Key::Escape, std::nullopt},
      {"Escape with Cancel", QuestionPrompts::saveChanges("?"), 1, Key::Escape, 2},
      {"Escape in a notice", QuestionPrompts::notice("!", MessageIcon::None), std::nullopt,
       Key::Escape, 0},
      {"another key", QuestionPrompts::saveChanges("?"), std::nullopt, Key::Other, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuestionKeys keys(c.question);
    // Simulates Tab moving focus before the key arrives.
    if (c.focusMovedTo) keys.focus(*c.focusMovedTo);
    // The third argument is false: the key went down while the box was already open.
    EXPECT_EQ(keys.press(c.key, c.key == Key::Escape ? kEscape : kEnter, false), c.answer);
    if (c.key == Key::Escape) EXPECT_EQ(keys.close(), c.answer) << "the close button as Escape";
  }
}

// With the third argument true, a key held since before the box opened answers nothing, whatever
// the key. Once pressed afresh, both the press and its repeats answer the default.
TEST(QuestionKeys, AKeyHeldBeforeTheBoxOpenedAnswersNothing) {
  for (const Question& question :
       {QuestionPrompts::yesNo("?"), QuestionPrompts::saveChanges("?")}) {
    QuestionKeys keys(question);
    EXPECT_EQ(keys.press(Key::Enter, kEnter, true), std::nullopt);
    EXPECT_EQ(keys.press(Key::Escape, kEscape, true), std::nullopt);
    EXPECT_EQ(keys.press(Key::Other, kDown, true), std::nullopt);
    // Pressed while the box is open, the key works, its own repeats too.
    EXPECT_EQ(keys.press(Key::Enter, kEnter, false), question.defaultButton);
    EXPECT_EQ(keys.press(Key::Enter, kEnter, true), question.defaultButton);
  }
}

TEST(Questions, TheOwnerIsTheModalWindowElseTheShownMainWindow) {
  int modal = 0;
  int main = 0;
  // The modal window is chosen whenever there is one, whether or not the main window is shown.
  // Otherwise the main window is chosen only once the flag says it is shown, and nullptr before
  // that.
  EXPECT_EQ(questionOwner<int*>(&modal, &main, true), &modal);
  EXPECT_EQ(questionOwner<int*>(&modal, &main, false), &modal);
  EXPECT_EQ(questionOwner<int*>(nullptr, &main, true), &main);
  EXPECT_EQ(questionOwner<int*>(nullptr, &main, false), nullptr) << "before start-up shows it";
}

// Answers each question with the button the test sets.
class ScriptedPrompts final : public QuestionPrompts {
 public:
  std::size_t button = 0;
  // Every question, in order, so a test can read the last one asked.
  std::vector<Question> asked;

 protected:
  std::size_t ask(const Question& question) override {
    asked.push_back(question);
    return button;
  }
};

TEST(QuestionPrompts, EachButtonGivesItsAnswer) {
  ScriptedPrompts prompts;
  const std::vector<SaveChoice> saves = {SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel};
  const std::vector<TeamChangedChoice> teams = {
      TeamChangedChoice::ReloadTeam, TeamChangedChoice::Merge, TeamChangedChoice::KeepEdits};
  // Button indexes 0 to 2 map in order to Save/Discard/Cancel and to ReloadTeam/Merge/KeepEdits.
  for (std::size_t button = 0; button < 3; ++button) {
    prompts.button = button;
    EXPECT_EQ(prompts.askSaveChanges("Save?"), saves[button]);
    EXPECT_EQ(prompts.askAboutChangedTeam("Changed"), teams[button]);
  }
  for (std::size_t button = 0; button < 2; ++button) {
    prompts.button = button;
    // Both yes/no variants map index 0 to Yes. Moving the default to No changes the focused
    // button, not the mapping.
    const Answer answer = button == 0 ? Answer::Yes : Answer::No;
    EXPECT_EQ(prompts.askYesNo("Go on?"), answer);
    EXPECT_EQ(prompts.askYesNoDefaultNo("Hide?"), answer);
  }
  // `tell` also goes through `ask`, so its text and its icon, mapped to `QuestionIcon::Warning`,
  // are recorded.
  prompts.tell("Done", MessageIcon::Warning);
  EXPECT_EQ(prompts.asked.back().text, "Done");
  EXPECT_EQ(prompts.asked.back().icon, QuestionIcon::Warning);
}

}  // namespace
}  // namespace zelbor::editor
