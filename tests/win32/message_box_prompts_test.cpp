/*
 * Checks MessageBoxPrompts against real message boxes. For each question, a BoxAnswerer records
 * the box's buttons, text and default button, then answers it with a click, a Cancel command or
 * keys. The tests cover which answer each button maps to, which button is the default, and how
 * Escape and keys already held are handled.
 */
#include "win32/message_box_prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "box_answerer.h"

namespace zelbor::win32 {
namespace {

// Posts IDCANCEL, which is what Escape sends in a box that has a Cancel button.
void escape(HWND box, HWND) {
  PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

// The questions with three answers: the first button, the second, or Escape, which answers as
// the third does.
TEST(MessageBoxPrompts, ThreeAnswerQuestionsWithAltKeysAndTheirDefaults) {
  MessageBoxPrompts prompts;
  // Each question's result is cast to int, so the answers compare directly with indexes 0 to 2.
  const struct {
    std::function<int(const std::string&)> ask;  // the index of the answer
    std::vector<std::string> buttons;
    int defaultButton;
  } questions[] = {
      {[&](const std::string& text) { return static_cast<int>(prompts.askSaveChanges(text)); },
       {"&Save", "&Discard", "&Cancel"},
       IDYES},
      {[&](const std::string& text) { return static_cast<int>(prompts.askAboutChangedTeam(text)); },
       {"&Reload Team", "&Merge", "&Keep Edits"},
       IDCANCEL},
  };
  // Pins the third value of each enum at 2, so the Escape answer, index 2, stands for Cancel and
  // for KeepEdits.
  static_assert(static_cast<int>(editor::SaveChoice::Cancel) == 2 &&
                static_cast<int>(editor::TeamChangedChoice::KeepEdits) == 2);
  // In order: IDYES for the first button, IDNO for the second, and Escape for the third.
  const std::function<void(HWND, HWND)> answers[] = {
      [](HWND box, HWND) { click(box, IDYES); },
      [](HWND box, HWND) { click(box, IDNO); },
      escape,
  };
  for (const auto& question : questions) {
    for (int answer = 0; answer < 3; ++answer) {
      BoxAnswerer answerer(answers[answer]);
      EXPECT_EQ(question.ask("Save changes to Team \xC3\xA9?"), answer);
      const SeenBox& seen = answerer.seen();
      EXPECT_EQ(seen.buttons, question.buttons);
      EXPECT_EQ(seen.text, "Save changes to Team \xC3\xA9?");
      EXPECT_EQ(seen.defaultButton, question.defaultButton);
    }
  }
}

TEST(MessageBoxPrompts, YesNoQuestionsAndTheirDefaults) {
  MessageBoxPrompts prompts;
  {
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDNO); });
    EXPECT_EQ(prompts.askYesNo("Save current player?"), editor::Answer::No);
    EXPECT_EQ(answerer.seen().defaultButton, IDYES);
  }
  {
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDYES); });
    EXPECT_EQ(prompts.askYesNoDefaultNo("Hide the players?"), editor::Answer::Yes);
    EXPECT_EQ(answerer.seen().defaultButton, IDNO);
  }
  {
    // Without a Cancel button, Escape answers nothing: the box stays until Yes or No.
    BoxAnswerer answerer([](HWND box, HWND focus) {
      // Both an Escape key and an IDCANCEL command are sent. The box is still open 100 ms later
      // and takes the Yes click, so neither of them answered it.
      PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
      escape(box, focus);
      Sleep(100);
      click(box, IDYES);
    });
    EXPECT_EQ(prompts.askYesNo("Go on?"), editor::Answer::Yes);
  }
  {
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDOK); });
    prompts.tell("Saved", editor::MessageIcon::Information);
    // A plain message shows a single button.
    EXPECT_EQ(answerer.seen().buttons.size(), 1U);
  }
}

TEST(MessageBoxPrompts, AKeyHeldBeforeTheBoxOpenedNeitherMovesNorAnswers) {
  MessageBoxPrompts prompts;
  BoxAnswerer answerer([](HWND box, HWND focus) {
    // Repeats of Enter and Right that began before the box: bit 30 says the key was down.
    constexpr LPARAM kRepeat = 1 | (1L << 30);
    PostMessageW(focus, WM_KEYDOWN, VK_RIGHT, kRepeat);
    PostMessageW(focus, WM_KEYDOWN, VK_RETURN, kRepeat);
    Sleep(100);
    escape(box, focus);
  });
  // The Right and Enter repeats neither moved the focus nor answered, so only Escape decides,
  // giving Cancel.
  EXPECT_EQ(prompts.askSaveChanges("Save changes?"), editor::SaveChoice::Cancel);
}

}  // namespace
}  // namespace zelbor::win32
