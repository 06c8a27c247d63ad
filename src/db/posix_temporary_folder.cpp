/*
 * Picks the temporary folder: TMPDIR when it is set and not empty, otherwise /tmp.
 */
#include <cstdlib>

#include "temporary_folder.h"

namespace zelbor::db {

Path temporaryFolder() {
  const char* const folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? Path::fromSystem(folder) : "/tmp";
}

}  // namespace zelbor::db
