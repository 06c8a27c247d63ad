/*
 * Turns the command-line arguments into a ProgramOptions, renders the help, version or usage text
 * it asks for, and writes that text out with an exit status. readProgramOptions must run before
 * the other two, and for the Start answer the rendered text is empty. programEnvironment
 * separately gathers what the editor needs from the process environment.
 */
#include "program_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "db/config_file.h"
#include "db/environment_path.h"
#include "install_folder.h"
#include "version.h"

namespace zelbor::editor {
namespace {

constexpr const char* kProgram = "zelbor-editor";

constexpr const char* kHelp =
    "Usage: zelbor-editor [options] [DATABASE]\n"
    "Edits the players of a Zelbor player database (TeamAndPlayerInfo.bag) in place.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays help on commandline options.\n"
    "  -v, --version  Displays version information.\n"
    "\n"
    "Arguments:\n"
    "  DATABASE       The database to open; without it the editor asks for it in a file dialog.\n";

}  // namespace

ProgramOptions readProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  std::vector<std::string> databases;
  for (const std::string& argument : arguments) {
    // A lone "-", an empty argument and anything after "--" are all taken as database paths.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      databases.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help" || argument == "-?") {
      help = true;
    } else if (argument == "-v" || argument == "--version") {
      version = true;
    } else if (argument == "--print-window") {
      options.printWindow = true;
    } else if (options.usageError.empty()) {
      const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
      options.usageError = "Unknown option '" + argument.substr(dashes) + "'.";
    }
  }
  // Help or version outranks a second path, so "a b --help" prints help rather than an error,
  // while an unknown option outranks both.
  if (options.usageError.empty() && !help && !version && databases.size() > 1) {
    options.usageError = "Open one database at a time.";
  }
  // Order of precedence: usage error, then help, then version, then a database; with none of them
  // the answer stays Start and the path stays empty.
  if (!options.usageError.empty()) {
    options.answer = ProgramOptions::Answer::Usage;
  } else if (help) {
    options.answer = ProgramOptions::Answer::Help;
  } else if (version) {
    options.answer = ProgramOptions::Answer::Version;
  } else if (!databases.empty()) {
    options.databasePath = databases.front();
  }
  return options;
}

std::string programOptionsText(const ProgramOptions& options) {
  switch (options.answer) {
    case ProgramOptions::Answer::Help:
      return kHelp;
    case ProgramOptions::Answer::Version:
      return std::string(kProgram) + " " + std::string(kVersion) + "\n";
    case ProgramOptions::Answer::Usage:
      return std::string(kProgram) + ": " + options.usageError + "\n\n" + kHelp;
    case ProgramOptions::Answer::Start:
      break;
  }
  return {};
}

int answerProgramOptions(const ProgramOptions& options, std::FILE* out, std::FILE* err) {
  const std::string text = programOptionsText(options);
  // Usage text goes to err with status 2 whether or not the write succeeds.
  if (options.answer == ProgramOptions::Answer::Usage) {
    std::fputs(text.c_str(), err);
    return 2;
  }
  // The flush makes a write failure still held in the stdio buffer show up here, so it also yields
  // status 1.
  if (std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0) return 0;
  std::fprintf(err, "%s: Cannot write the output: %s\n", kProgram, std::strerror(errno));
  return 1;
}

// The install folders come from WINEPREFIX and HOME, and the backup folder is handed over as the
// function itself rather than read now.
EditorEnvironment programEnvironment(db::Path programFolder, std::string decimalSeparator) {
  return {std::move(programFolder),
          gameInstallFolders(db::environmentPath("WINEPREFIX"), db::environmentPath("HOME")),
          std::move(decimalSeparator), db::backupFolderFromEnvironment, db::editorConfigFile()};
}

}  // namespace zelbor::editor
