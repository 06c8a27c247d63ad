/*
 * Appends an asterisk to the caption while edits are unsaved.
 */
#include "window_title.h"

namespace zelbor::editor {

std::string windowTitle(std::string_view caption, bool modified) {
  std::string title(caption);
  if (modified) title += '*';
  return title;
}

}  // namespace zelbor::editor
