/*
 * Gives the editor's configuration file path from XDG_CONFIG_HOME if it is absolute, else from
 * HOME/.config, or an empty Path when neither is usable.
 */
#include <cstdlib>

#include "config_file.h"
#include "path_in_folder.h"

namespace zelbor::db {

Path editorConfigFile() {
  const char* const configHome = std::getenv("XDG_CONFIG_HOME");
  const char* const home = std::getenv("HOME");
  Path folder;
  // A relative XDG_CONFIG_HOME is to be ignored.
  if (configHome != nullptr && configHome[0] == '/') {
    folder = Path::fromSystem(configHome);
  } else if (home != nullptr && home[0] == '/') {
    folder = pathInFolder(Path::fromSystem(home), ".config");
  } else {
    return {};
  }
  // With HOME=/home/u this gives /home/u/.config/zelbor-player-editor/editor.conf.
  return pathInFolder(folder, "zelbor-player-editor/editor.conf");
}

}  // namespace zelbor::db
