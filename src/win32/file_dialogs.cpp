#include "file_dialogs.h"

#include <commdlg.h>

#include <vector>

#include "db/win32_text.h"
#include "held_keys.h"

namespace zelbor::win32 {
namespace {

constexpr DWORD kCommonFlags =
    OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;

db::Path runDialog(HWND owner, std::string_view title, const editor::FileTypes& types,
                   const db::Path& initialFolder, DWORD flags, bool saving) {
  const std::wstring filterParts = dialogFilter(types);
  const std::wstring wideTitle = db::wideFromUtf8(title);
  const std::wstring folder = db::wideFromUtf8(initialFolder.utf8());
  // The dialog then appends the chosen file type's extension, from the first one on.
  const std::wstring extension =
      types.empty() ? std::wstring() : db::wideFromUtf8(editor::defaultExtension(types.front()));
  // Long enough for any path Windows can open.
  std::vector<wchar_t> path(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filterParts.c_str();
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = wideTitle.empty() ? nullptr : wideTitle.c_str();
  dialog.lpstrDefExt = saving && !extension.empty() ? extension.c_str() : nullptr;
  dialog.Flags = kCommonFlags | flags;
  const HeldKeyFilter held;
  const BOOL chosen = saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  return chosen ? db::Path::fromSystem(path.data()) : db::Path();
}

}  // namespace

std::wstring dialogFilter(const editor::FileTypes& types) {
  std::wstring parts;
  for (const editor::FileType& type : types) {
    parts += db::wideFromUtf8(editor::shownType(type, ";"));
    parts.push_back(L'\0');
    parts += db::wideFromUtf8(editor::joinedPatterns(type, ";"));
    parts.push_back(L'\0');
  }
  parts.push_back(L'\0');
  return parts;
}

db::Path chooseFileToOpen(HWND owner, std::string_view title, const editor::FileTypes& types,
                          const db::Path& initialFolder) {
  return runDialog(owner, title, types, initialFolder, OFN_FILEMUSTEXIST, false);
}

db::Path chooseFileToSave(HWND owner, std::string_view title, const editor::FileTypes& types) {
  return runDialog(owner, title, types, {}, 0, true);
}

}  // namespace zelbor::win32
