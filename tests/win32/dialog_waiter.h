#pragma once

#include <windows.h>

namespace zelbor::win32 {

// The other Windows suites run at the same time on the same desktop and open windows of the same
// titles, so a window is looked for only among those of the process acting on it.

// A shown top-level window of `process` with the class `className` and the title `title` (either
// null for any), other than `except`; null when there is none.
inline HWND shownWindowOf(DWORD process, const wchar_t* className, const wchar_t* title,
                          HWND except = nullptr) {
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, className, title)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && window != except && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// The dialog window (class #32770) of `process` titled `title` (any title when null) once it is
// shown, waiting up to five seconds for it; null when none came. Called from a thread other than
// the one running the dialog, as a user acting on it would.
inline HWND waitForDialog(const wchar_t* title, DWORD process = GetCurrentProcessId()) {
  HWND dialog = nullptr;
  for (int tries = 0; dialog == nullptr && tries < 500; ++tries) {
    dialog = shownWindowOf(process, L"#32770", title);
    if (dialog == nullptr) Sleep(10);
  }
  if (dialog == nullptr) return nullptr;
  // It finishes setting itself up after it is shown.
  Sleep(50);
  return dialog;
}

}  // namespace zelbor::win32
