/*
 * Subclasses an editable edit control so each typed character and each paste passes the editor's
 * input rules before reaching the box, and a refused insertion shows a refusal tip instead. The
 * rule set is chosen by the editor::TextBox carried as the subclass data; read-only boxes get no
 * subclass. setTextFromEditor and editText carry text into and out of a box as UTF-8.
 */
#include "text_box_rules.h"

#include <commctrl.h>

#include <string_view>

#include "db/win32_text.h"
#include "editor/input_rules.h"
#include "refusal_tip.h"

namespace zelbor::win32 {
namespace {

constexpr UINT_PTR kRulesId = 1;

// The first half of a character beyond the Basic Multilingual Plane, typed as two WM_CHARs.
struct PendingSurrogate {
  wchar_t high = 0;
};

// Characters the box keeps around an insertion replacing its selection.
std::size_t keptLength(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto length = static_cast<std::size_t>(GetWindowTextLengthW(edit));
  // Example: ten characters with characters 3 to 7 selected keep six.
  return length - (end - start);
}

// Inserts `inserted` in place of the selection when the rules take it, else says why not.
void insertChecked(HWND edit, editor::TextBox box, const std::wstring& inserted) {
  const editor::Insertion insertion =
      editor::checkInsertion(box, db::utf8FromWide(inserted), editText(edit), keptLength(edit));
  if (!insertion.refusal.empty()) {
    showRefusal(edit, insertion.refusal);
    return;
  }
  // The inserted text is the rules' version, which may differ from what was typed; TRUE makes the
  // replacement undoable.
  SendMessageW(edit, EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(db::wideFromUtf8(insertion.text).c_str()));
}

std::wstring clipboardText(HWND edit) {
  std::wstring text;
  // A clipboard that cannot be opened, or holds no Unicode text, gives an empty string.
  if (!OpenClipboard(edit)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = characters;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool keyDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

LRESULT CALLBACK rulesProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
  const auto box = static_cast<editor::TextBox>(data);
  // One pending high surrogate per thread, shared by every box on it.
  static thread_local PendingSurrogate pending;
  switch (message) {
    case WM_CHAR: {
      // A refusal stays on screen until the user's next key.
      hideRefusal(edit);
      const auto unit = static_cast<wchar_t>(wParam);
      if (IS_HIGH_SURROGATE(unit)) {
        pending.high = unit;
        return 0;
      }
      std::wstring typed;
      // A high surrogate followed by anything but a low one is dropped.
      if (IS_LOW_SURROGATE(unit) && pending.high != 0) typed.push_back(pending.high);
      pending.high = 0;
      typed.push_back(unit);
      // Example: 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      const char32_t character = typed.size() == 2
                                     ? 0x10000 + ((typed[0] - 0xD800) << 10) + (typed[1] - 0xDC00)
                                     : typed[0];
      // Keys the editor counts as edits, rather than text, go to the edit control unchanged.
      if (editor::typedKey(character, keyDown(VK_CONTROL), keyDown(VK_MENU)) ==
          editor::TypedKey::Edits) {
        break;
      }
      // The key filter looks at the character's single-byte code; a refused key is dropped quietly.
      if (!editor::keyAccepted(box, editor::keyCode(character), editText(edit))) return 0;
      insertChecked(edit, box, typed);
      return 0;
    }
    case WM_PASTE:
      hideRefusal(edit);
      insertChecked(edit, box, clipboardText(edit));
      return 0;
    case WM_KILLFOCUS:
      hideRefusal(edit);
      break;
    case WM_NCDESTROY:
      removeRefusalTip(edit);
      // The last message of the window: the tip and the subclass go with it.
      RemoveWindowSubclass(edit, rulesProcedure, kRulesId);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void applyTextBoxRules(HWND edit, editor::TextBox box) {
  SendMessageW(edit, EM_SETREADONLY, editor::editable(box) ? FALSE : TRUE, 0);
  if (!editor::editable(box)) return;
  SetWindowSubclass(edit, rulesProcedure, kRulesId, static_cast<DWORD_PTR>(box));
}

void setTextFromEditor(HWND edit, const std::string& text) {
  SetWindowTextW(edit, db::wideFromUtf8(text).c_str());
  // The caret goes to the start and is scrolled into view, so a long text shows its beginning.
  SendMessageW(edit, EM_SETSEL, 0, 0);
  SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

std::string editText(HWND edit) {
  // One more unit for the terminator; the result is cut to the count copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return db::utf8FromWide(text);
}

}  // namespace zelbor::win32
