#pragma once

#include <windows.h>

#include <string_view>

#include "db/win32_text.h"
#include "forms/menus.h"

namespace zelbor::testing {

// The command id of the main menu item with `designName`, found by its caption in `window`'s menu
// bar as a user finds it; 0 when there is none.
inline UINT menuItemId(HWND window, std::string_view designName) {
  std::wstring caption;
  for (const forms::MenuSpec& menu : forms::mainMenus()) {
    for (const forms::MenuItemSpec& item : menu.items) {
      if (item.name == designName) caption = db::wideFromUtf8(item.caption);
    }
  }
  HMENU bar = GetMenu(window);
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    HMENU menu = GetSubMenu(bar, i);
    for (int j = 0; j < GetMenuItemCount(menu); ++j) {
      wchar_t text[200] = {};
      GetMenuStringW(menu, static_cast<UINT>(j), text, 200, MF_BYPOSITION);
      // The shortcut's text follows a tab.
      if (std::wstring_view(text).substr(0, std::wstring_view(text).find(L'\t')) == caption) {
        return GetMenuItemID(menu, j);
      }
    }
  }
  return 0;
}

}  // namespace zelbor::testing
