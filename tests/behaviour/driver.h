#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelbor::behaviour {

enum class Key { Enter, Escape, Up, Down, PageDown };

// An open message box as the user sees it: its text, its buttons' captions without their
// mnemonic marks, and the caption of the default button.
struct Question {
  std::string text;
  std::vector<std::string> buttons;
  std::string defaultButton;
};

// Plays the user in one front end's windows: the editor runs on a fresh sample database, showing
// team 1's first player. Controls are named by their design names (the main window's and
// frmBatch's from the form tables; txtFind, lstMatches, cmdOK and cmdCancel in the find and table
// windows). Every action acts on the window open on top (the main window, a secondary window or a
// question) and returns once the program has settled: it has finished, or it waits in a window
// that the action opened.
class Driver {
 public:
  virtual ~Driver() = default;

  // Runs `user` as the user of the program, on a thread of its own, while the program runs its own
  // event loops; closes whatever is still open afterwards.
  virtual void run(const std::function<void()>& user) = 0;

  virtual std::string databasePath() const = 0;

  // Clicks into the box, selects all it holds and deletes it with Backspace.
  virtual void clear(std::string_view box) = 0;
  // Types each character of `text` as a key press at the end of the box's text.
  virtual void type(std::string_view box, std::string_view text) = 0;
  // Puts `text` on the clipboard and presses Ctrl+V in the box, its caret at the end.
  virtual void paste(std::string_view box, std::string_view text) = 0;
  // A key pressed in `control`; an empty name means the focused control.
  virtual void press(std::string_view control, Key key) = 0;
  // A repeat of `key`, held down since before the window on top opened, at its focused control.
  virtual void hold(Key key) = 0;
  // The user picks entry `index` of a list or drop-down list with the mouse, even the selected one.
  virtual void pick(std::string_view list, int index) = 0;
  // The main window's menu item `item` (a design name such as mnuSave) chosen with the mouse.
  virtual void choose(std::string_view item) = 0;
  // The button showing `caption` (mnemonic marks left out) clicked in the window on top.
  virtual void click(std::string_view caption) = 0;

  // The window on top: "" for the main window, "question" for a message box, else its design name.
  virtual std::string openWindow() = 0;
  virtual Question question() = 0;
  // The main window's title.
  virtual std::string title() = 0;
  // A box's text, or the text of the selected entry of a list ("" when none).
  virtual std::string text(std::string_view control) = 0;
  // The selected entry of a list, -1 for none.
  virtual int selected(std::string_view list) = 0;
  virtual bool enabled(std::string_view control) = 0;
  virtual bool isDefault(std::string_view button) = 0;
  // A button's caption without its mnemonic mark.
  virtual std::string caption(std::string_view button) = 0;
};

// Made by each front end's driver file.
std::unique_ptr<Driver> makeDriver();

// The caption a button shows, its mnemonic marks ("&") left out.
std::string withoutMnemonic(std::string_view caption);

}  // namespace zelbor::behaviour
