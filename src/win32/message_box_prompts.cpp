#include "message_box_prompts.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "db/win32_text.h"
#include "editor/messages.h"
#include "held_keys.h"

namespace zelbor::win32 {
namespace {

// The box's button in `slot`, and its identifier.
int buttonId(editor::ButtonSlot slot) {
  switch (slot) {
    case editor::ButtonSlot::Yes:
      return IDYES;
    case editor::ButtonSlot::No:
      return IDNO;
    case editor::ButtonSlot::Cancel:
      return IDCANCEL;
    case editor::ButtonSlot::Ok:
      break;
  }
  return IDOK;
}

// The system's box offers its buttons in sets; Escape and the close button answer Cancel, or OK
// alone, and nothing in a Yes/No box, as the question says.
UINT boxStyle(const editor::Question& question) {
  const auto has = [&](editor::ButtonSlot slot) {
    return std::ranges::find(question.buttons, slot, &editor::QuestionButton::slot) !=
           question.buttons.end();
  };
  UINT style = MB_OK;
  if (has(editor::ButtonSlot::Yes)) {
    style = has(editor::ButtonSlot::Cancel) ? MB_YESNOCANCEL : MB_YESNO;
  }
  switch (question.icon) {
    case editor::QuestionIcon::Question:
      style |= MB_ICONQUESTION;
      break;
    case editor::QuestionIcon::Information:
      style |= MB_ICONINFORMATION;
      break;
    case editor::QuestionIcon::Warning:
      style |= MB_ICONWARNING;
      break;
    case editor::QuestionIcon::None:
      break;
  }
  return style | (MB_DEFBUTTON2 - MB_DEFBUTTON1) * static_cast<UINT>(question.defaultButton);
}

// What the hooks of the one box open on this thread need: its captions, and whether Escape and
// the close button answer it.
struct OpenBox {
  std::vector<std::pair<int, std::wstring>> captions;
  bool escapes = true;
};
thread_local const OpenBox* openBox = nullptr;

// Escape and the close button reach the box as Cancel, which some systems take as an answer even
// where the box has no Cancel button.
LRESULT CALLBACK keepOpen(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) return 0;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, keepOpen, 1);
  return DefSubclassProc(box, message, wParam, lParam);
}

LRESULT CALLBACK prepareBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && openBox != nullptr) {
    const auto box = reinterpret_cast<HWND>(wParam);
    for (const auto& [id, caption] : openBox->captions) SetDlgItemTextW(box, id, caption.c_str());
    if (!openBox->escapes) SetWindowSubclass(box, keepOpen, 1, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::size_t MessageBoxPrompts::ask(const editor::Question& question) {
  // A modal secondary window of ours is the active one while it is open.
  const HWND owner = editor::questionOwner<HWND>(
      GetActiveWindow(), mainWindow_, mainWindow_ != nullptr && IsWindowVisible(mainWindow_));
  OpenBox shown;
  shown.escapes = question.escapeButton().has_value();
  for (const editor::QuestionButton& button : question.buttons) {
    if (!button.caption.empty()) {
      shown.captions.emplace_back(buttonId(button.slot), db::wideFromUtf8(button.caption));
    }
  }
  const OpenBox* const outer = openBox;
  openBox = &shown;
  const HHOOK hook = SetWindowsHookExW(WH_CBT, prepareBox, nullptr, GetCurrentThreadId());
  const std::wstring title = db::wideFromUtf8(editor::messages::kApplicationTitle);
  int answer = 0;
  {
    const HeldKeyFilter held;
    answer = MessageBoxW(owner, db::wideFromUtf8(question.text).c_str(), title.c_str(),
                         boxStyle(question) | MB_SETFOREGROUND);
  }
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  openBox = outer;
  for (std::size_t i = 0; i < question.buttons.size(); ++i) {
    if (buttonId(question.buttons[i].slot) == answer) return i;
  }
  return question.unansweredButton();
}

}  // namespace zelbor::win32
