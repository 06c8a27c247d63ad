#pragma once

#include <windows.h>

#include "forms/table_prompts.h"
#include "forms/table_window.h"

namespace zelbor::win32 {

// The ids of a table window's caption and table (a list view in report mode); its buttons are
// IDOK and IDCANCEL.
inline constexpr int kTableCaptionId = 100;
inline constexpr int kTableId = 101;

// Shows `window` modally over `owner`; what the user answered.
forms::TableWindow::Answer showTable(HWND owner, const forms::TableWindow& window);
// Table windows shown over `owner`, for the windows that show tables.
forms::ShowTable tablesOver(HWND owner);

}  // namespace zelbor::win32
