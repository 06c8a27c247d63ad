/*
 * Implements the "diff" subcommand, which compares two databases, or one team's block of both, and
 * prints the differences as text lines or as a JSON patch for import. Each file is first opened as
 * a database, so a file too short to be one gets the usual message, then read as bytes for
 * compareDatabases. A failure on either file returns FileError before anything is printed;
 * otherwise the status is Findings when any difference was found and Success when none, in both
 * formats.
 */
#include <memory>

#include "commands.h"
#include "exchange/database_diff.h"
#include "exchange/difference_output.h"

namespace zelbor::cli {

// The tables and texts the command line shares with the window.
using namespace exchange;

namespace {

struct DiffOptions {
  db::Path pathA;
  db::Path pathB;
  std::string format = "text";
  std::optional<int> team;
};

std::optional<std::vector<db::Byte>> readDatabaseBytes(const CommandContext& context,
                                                       const db::Path& path) {
  // Opening first refuses a file too short to be a database, with the same message as elsewhere.
  if (!openDatabase(context, path)) return std::nullopt;
  db::Result<std::vector<db::Byte>> bytes = readDatabaseToCompare(context.fileSystem, path);
  if (!bytes) {
    reportFileError(context, bytes.error());
    return std::nullopt;
  }
  return std::move(bytes).value();
}

ExitStatus diffDatabases(const CommandContext& context, const DiffOptions& options) {
  const auto a = readDatabaseBytes(context, options.pathA);
  // When A fails, B is not read, so only one message is printed.
  if (!a) return ExitStatus::FileError;
  const auto b = readDatabaseBytes(context, options.pathB);
  if (!b) return ExitStatus::FileError;
  const std::vector<Difference> differences = compareDatabases(*a, *b, options.team);
  // IsMember has already limited the format to text or json, so anything else is text.
  if (options.format == "json") {
    writePatch(context.out, differences);
  } else {
    writeDifferenceLines(context.out, differences);
  }
  // Findings holds for the JSON patch too, so a script can tell equal files without parsing the
  // output.
  return differences.empty() ? ExitStatus::Success : ExitStatus::Findings;
}

}  // namespace

Command addDiffCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser = app.add_subcommand(
      "diff",
      "Compare two databases: one line per difference (team, slot, field, A, B) or a JSON patch "
      "for import; exit status 3 when they differ");
  auto options = std::make_shared<DiffOptions>();
  addPathOption(*parser, "A", options->pathA, "The first database")->required();
  addPathOption(*parser, "B", options->pathB, "The second database")->required();
  parser->add_option("--format", options->format, "text or json (a patch import reads)")
      ->check(CLI::IsMember({"text", "json"}))
      ->capture_default_str();
  // Without --team, compareDatabases receives an empty optional and the comparison is not limited
  // to one team's block.
  addTeamOption(*parser, options->team, "Only this team's block, 1..17");
  return {parser, [&context, options] { return diffDatabases(context, *options); }};
}

}  // namespace zelbor::cli
