/*
 * Names the editor's settings file under APPDATA; it gives an empty Path when APPDATA is unset or
 * empty.
 */
#include <cstdlib>

#include "config_file.h"
#include "path_in_folder.h"

namespace zelbor::db {

Path editorConfigFile() {
  const wchar_t* const appData = ::_wgetenv(L"APPDATA");
  if (appData == nullptr || appData[0] == L'\0') return {};
  return pathInFolder(Path::fromSystem(appData), "Zelbor Player Editor/editor.conf");
}

}  // namespace zelbor::db
