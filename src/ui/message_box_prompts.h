#pragma once

#include <QWidget>
#include <cstddef>

#include "editor/messages.h"
#include "editor/questions.h"

namespace zelbor::ui {

// The title of every message box.
inline constexpr const char* kApplicationTitle = editor::messages::kApplicationTitle.data();

// The editor's questions as message boxes over the window in use.
class MessageBoxPrompts final : public editor::QuestionPrompts {
 public:
  explicit MessageBoxPrompts(QWidget* mainWindow);

 protected:
  std::size_t ask(const editor::Question& question) override;

 private:
  QWidget* mainWindow_;
};

}  // namespace zelbor::ui
