#pragma once

#include <QString>
#include <string>
#include <vector>

#include "db/path.h"

namespace zelbor::app {

// The arguments after the program's name, with the bytes the system passed: a database whose name
// is not valid in the locale's encoding is opened by those bytes.
std::vector<std::string> programArguments(int argc, char* argv[]);

// The database an argument of programArguments names: on POSIX its own bytes, whatever the
// locale's encoding makes of them; on Windows the ANSI code page's reading that argv holds.
db::Path databasePathFromArgument(const std::string& argument);

// Writes `text` to standard output; when that fails, says why on standard error and returns false.
bool writeOutput(const QString& text);

}  // namespace zelbor::app
