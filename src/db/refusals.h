#pragma once

#include <string>

#include "path.h"
#include "result.h"

namespace zelbor::db {

// The refusals the core itself decides, each worded once here for every front end: a front end
// that words one of them its own way tells it by the error's kind.

// Writing `path`, a file marked read-only.
FileError readOnlyRefusal(const Path& path);
// Writing into `folder`, a folder marked read-only.
FileError readOnlyFolderRefusal(const Path& folder);
// Writing `path`, which names the open database `database`.
FileError databaseAsOutput(const Path& path, const Path& database);
// Writing the database while another of our programs holds the writer's lock.
FileError anotherWriterRefusal(const Path& database);
// Writing team `team`, whose players in the file are no longer what was read.
FileError teamChangedRefusal(const Path& database, int team);
// Restoring the database, which has no backup in `folder`.
FileError noBackupRefusal(const Path& database, const Path& folder);

}  // namespace zelbor::db
