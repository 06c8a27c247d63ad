#pragma once

#include <string>
#include <string_view>

namespace zelbor::editor {

// The main window's title: its caption (the database's path), marked with "*" while there are
// unsaved edits. The caption is shown as it stands, whatever characters it holds.
std::string windowTitle(std::string_view caption, bool modified);

}  // namespace zelbor::editor
