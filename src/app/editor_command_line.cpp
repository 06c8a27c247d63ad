/*
 * Splits the raw program arguments into strings, turns one into a database path (empty stays
 * empty; Windows decodes it through Qt's local 8-bit reading, POSIX keeps its bytes) and writes
 * text to standard output.
 */
#include "editor_command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/file_path.h"

namespace zelbor::app {

std::vector<std::string> programArguments(int argc, char* argv[]) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

db::Path databasePathFromArgument(const std::string& argument) {
  if (argument.empty()) return {};
#ifdef _WIN32
  return ui::pathFromQt(QString::fromLocal8Bit(argument));
#else
  return db::Path::fromSystem(argument);
#endif
}

bool writeOutput(const QString& text) {
  // Output counts as written only once it is also flushed, so a full pipe or disk is reported
  // here.
  if (std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0) {
    return true;
  }
  std::fprintf(stderr, "zelbor-editor: Cannot write the output: %s\n", std::strerror(errno));
  return false;
}

}  // namespace zelbor::app
