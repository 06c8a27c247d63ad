#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "db/path.h"
#include "editor.h"

namespace zelbor::editor {

// What the editor program's command line asks, the same for every front end:
// zelbor-editor [--help | --version | DATABASE]. With DATABASE (as file managers pass it for
// "Open with") the file dialog is skipped.
struct ProgramOptions {
  enum class Answer { Start, Help, Version, Usage };
  Answer answer = Answer::Start;
  // As the argument gives it; empty when the user is to pick the database in the file dialog.
  // The database argument as the program received it: bytes on POSIX, UTF-8 on Windows.
  std::string databasePath;
  // Print what the main window shows once started, then quit: checks an installation from
  // outside.
  bool printWindow = false;
  // Why the command line is wrong.
  std::string usageError;
};

// Reads the arguments after the program's name.
ProgramOptions readProgramOptions(const std::vector<std::string>& arguments);

// The text the program answers with when it does not start: help or version on `out`, a usage
// error with the help on `err`. The exit status: 0, 1 when the output cannot be written, 2 for
// wrong usage.
int answerProgramOptions(const ProgramOptions& options, std::FILE* out, std::FILE* err);
// That text alone.
std::string programOptionsText(const ProgramOptions& options);

// What the editor finds around it, read from the process's environment in one way for every
// front end: the game's install folders, the backup folder and the configuration file.
EditorEnvironment programEnvironment(db::Path programFolder, std::string decimalSeparator);

}  // namespace zelbor::editor
