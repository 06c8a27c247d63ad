#pragma once

#include <windows.h>

#include <cstddef>

#include "editor/questions.h"

namespace zelbor::win32 {

// The editor's questions as message boxes with the program's title, owned by the window in use.
class MessageBoxPrompts final : public editor::QuestionPrompts {
 public:
  // `mainWindow` owns the boxes while no other window of the program is active; null before it
  // exists.
  explicit MessageBoxPrompts(HWND mainWindow = nullptr) : mainWindow_(mainWindow) {}
  void setMainWindow(HWND mainWindow) { mainWindow_ = mainWindow; }

 protected:
  std::size_t ask(const editor::Question& question) override;

 private:
  HWND mainWindow_;
};

}  // namespace zelbor::win32
