/*
 * Adds the hash subcommand, which opens the database given as FILE and prints the string
 * tools::fileHash computes from it. Failures to open or to hash are reported and end the run with
 * their status.
 */
#include <memory>

#include "commands.h"
#include "team_scope.h"
#include "tools/file_hash.h"

namespace zelbor::cli {
namespace {

ExitStatus printHash(const CommandContext& context, const db::Path& path) {
  std::optional<db::Database> database = openDatabase(context, path);
  if (!database) return ExitStatus::FileError;
  const db::Result<std::string> hash = tools::fileHash(*database);
  if (!hash) return reportFileError(context, hash.error());
  context.out << hash.value() << '\n';
  return ExitStatus::Success;
}

}  // namespace

Command addHashCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser = app.add_subcommand("hash", "Print the file authentication string");
  auto path = std::make_shared<db::Path>();
  addFileArgument(*parser, *path);
  // The shared path is filled by the parser and read when the callback runs.
  return {parser, [&context, path] { return printHash(context, *path); }};
}

}  // namespace zelbor::cli
