/*
 * Finds the backup folders under LOCALAPPDATA: the user's own level, then the program's folder and
 * its Backups subfolder in that order. It also turns a path into a full path.
 */
#include <windows.h>

#include <cstdlib>

#include "backup_folder.h"
#include "path_in_folder.h"
#include "win32_text.h"

namespace zelbor::db {

Result<BackupFolder> backupFolderFromEnvironment() {
  const wchar_t* const localData = ::_wgetenv(L"LOCALAPPDATA");
  if (localData == nullptr || localData[0] == L'\0') {
    return FileError{"", "Cannot make a backup: LOCALAPPDATA does not name a folder."};
  }
  BackupFolder folder;
  folder.userLevels = {Path::fromSystem(localData)};
  const Path own = pathInFolder(folder.userLevels.back(), "Zelbor Player Editor");
  folder.ownLevels = {own, pathInFolder(own, "Backups")};
  return folder;
}

Path fullPath(const Path& path) {
  const std::wstring wide = wideFromUtf8(path.utf8());
  // Called first with no buffer, GetFullPathNameW returns the size needed including the
  // terminator. The second call returns the length without it, so 20 gives 19.
  const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
  // Zero or a size not below the buffer means the call failed or the answer grew in between, so
  // the path is kept as given.
  if (written == 0 || written >= length) return path;
  full.resize(written);
  return Path::fromSystem(full);
}

}  // namespace zelbor::db
