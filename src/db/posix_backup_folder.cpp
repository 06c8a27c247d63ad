/*
 * Finds where backups go and makes a path absolute. The backup location comes from the
 * environment: an absolute XDG_STATE_HOME is the user level itself; otherwise HOME gives .local
 * and .local/state beneath it, outermost first. The program's own folder and its backups folder
 * follow the last user level.
 */
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

#include "backup_folder.h"
#include "path_in_folder.h"

namespace zelbor::db {

Result<BackupFolder> backupFolderFromEnvironment() {
  BackupFolder folder;
  const char* const stateHome = std::getenv("XDG_STATE_HOME");
  const char* const home = std::getenv("HOME");
  // A relative XDG_STATE_HOME is to be ignored.
  if (stateHome != nullptr && stateHome[0] == '/') {
    folder.userLevels = {Path::fromSystem(stateHome)};
  } else if (home != nullptr && home[0] == '/') {
    const Path local = pathInFolder(Path::fromSystem(home), ".local");
    folder.userLevels = {local, pathInFolder(local, "state")};
  } else {
    return FileError{"", "Cannot make a backup: neither XDG_STATE_HOME nor HOME names a folder."};
  }
  // With HOME=/home/u and no usable XDG_STATE_HOME, this is
  // /home/u/.local/state/zelbor-player-editor.
  const Path own = pathInFolder(folder.userLevels.back(), "zelbor-player-editor");
  folder.ownLevels = {own, pathInFolder(own, "backups")};
  return folder;
}

Path fullPath(const Path& path) {
  if (char* const resolved = ::realpath(path.utf8().c_str(), nullptr)) {
    const Path full = Path::fromSystem(resolved);
    std::free(resolved);
    return full;
  }
  // realpath fails for a path that does not exist yet. An absolute path is then kept as it is, and
  // a relative one is joined to the current folder, or returned unchanged if that cannot be read.
  if (!path.empty() && path.utf8()[0] == '/') return path;
  char current[PATH_MAX];
  if (::getcwd(current, sizeof current) == nullptr) return path;
  return pathInFolder(Path::fromSystem(current), path.utf8());
}

}  // namespace zelbor::db
