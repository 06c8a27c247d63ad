#include "message_box_prompts.h"

#include <algorithm>
#include <string>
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
  if (has(editor::ButtonSlot::Yes)) style = has(editor::ButtonSlot::Cancel) ? MB_YESNOCANCEL : MB_YESNO;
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

// The captions given to the buttons of the one box open on this thread.
struct Captions {
  std::vector<std::pair<int, std::wstring>> byId;
};
thread_local const Captions* openBoxCaptions = nullptr;

LRESULT CALLBACK renameButtons(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && openBoxCaptions != nullptr) {
    const auto box = reinterpret_cast<HWND>(wParam);
    for (const auto& [id, caption] : openBoxCaptions->byId) SetDlgItemTextW(box, id, caption.c_str());
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::size_t MessageBoxPrompts::ask(const editor::Question& question) {
  // A modal secondary window of ours is the active one while it is open.
  const HWND owner = editor::questionOwner<HWND>(
      GetActiveWindow(), mainWindow_, mainWindow_ != nullptr && IsWindowVisible(mainWindow_));
  Captions captions;
  for (const editor::QuestionButton& button : question.buttons) {
    if (!button.caption.empty()) {
      captions.byId.emplace_back(buttonId(button.slot), db::wideFromUtf8(button.caption));
    }
  }
  const Captions* const outer = openBoxCaptions;
  openBoxCaptions = &captions;
  const HHOOK hook = SetWindowsHookExW(WH_CBT, renameButtons, nullptr, GetCurrentThreadId());
  const std::wstring title = db::wideFromUtf8(editor::messages::kApplicationTitle);
  int answer = 0;
  {
    const HeldKeyFilter held;
    answer = MessageBoxW(owner, db::wideFromUtf8(question.text).c_str(), title.c_str(),
                         boxStyle(question) | MB_SETFOREGROUND);
  }
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  openBoxCaptions = outer;
  for (std::size_t i = 0; i < question.buttons.size(); ++i) {
    if (buttonId(question.buttons[i].slot) == answer) return i;
  }
  return question.escapeButton().value_or(question.buttons.size() - 1);
}

}  // namespace zelbor::win32
