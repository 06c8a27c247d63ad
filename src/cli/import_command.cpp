/*
 * Adds the import subcommand, which reads edited export output from a file or standard input and
 * writes the changed player fields back into the database. importInput settles the format first,
 * then opens the database and the value lists, reads and parses the input, and builds one
 * ImportPreview with previewImport. That same preview is either printed as a dry-run plan or
 * applied through writeTeams, then printed as far as it was written. Each failure maps to a usage,
 * file or invalid-input exit status.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <set>

#include "commands.h"
#include "exchange/player_import.h"
#include "exchange/text_output.h"
#include "file_formats.h"

namespace zelbor::cli {

// The tables and texts the command line shares with the window.
using namespace exchange;

namespace {

// Given as INPUT, this selects standard input instead of a file.
constexpr std::string_view kStandardInput = "-";

struct ImportOptions {
  db::Path path;
  db::Path input;
  std::string format;  // empty: from the input's extension
  bool dryRun = false;
  bool keepSpoof = false;
  db::Path listFolder;
};

// The format given, or the one the input's extension names.
std::optional<TableFormat> formatOf(const ImportOptions& options) {
  // When neither --format nor the input's name yields a format, the result is empty and
  // importInput refuses with a usage error.
  return options.format.empty() ? tableFormatOf(options.input.utf8()) : formatNamed(options.format);
}

// The input's bytes, or the status to exit with when it cannot be read or is too large.
std::variant<std::string, ExitStatus> readInput(const CommandContext& context,
                                                const db::Path& input) {
  if (input.utf8() == kStandardInput) {
    // A context without an input stream reads as empty input, not as an error.
    if (context.standardInput == nullptr) return std::string();
    // Read no further than past the limit: a larger input is refused without holding all of it.
    std::string text;
    std::array<char, 1 << 16> chunk;
    // The size is checked before each read, so at most one 65536-byte chunk past kInputSizeLimit
    // is held. For example, text at exactly the limit still takes one more chunk and then stops.
    while (text.size() <= kInputSizeLimit && *context.standardInput) {
      context.standardInput->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      // gcount gives the bytes actually read, so a short last read is appended exactly.
      text.append(chunk.data(), static_cast<std::size_t>(context.standardInput->gcount()));
    }
    // Only bad() counts as a read failure; reaching the end sets other flags and ends the loop
    // normally.
    if (context.standardInput->bad()) {
      context.err << wording::kStandardInputUnreadable << "\n";
      return ExitStatus::FileError;
    }
    // An input over the limit is reported as invalid input, not as a file error.
    if (auto refusal = inputSizeRefusal("the standard input", text.size())) {
      context.err << *refusal << "\n";
      return ExitStatus::InvalidInput;
    }
    return text;
  }
  db::Result<ImportFile> file = readImportFile(context.fileSystem, input);
  if (!file) return reportFileError(context, file.error());
  // A file read can succeed and still carry a refusal, which is reported as invalid input.
  if (file.value().refusal) {
    context.err << *file.value().refusal << "\n";
    return ExitStatus::InvalidInput;
  }
  return std::move(file.value().bytes);
}

// How the input was read, when that is worth saying.
void printReading(const CommandContext& context, const db::Path& input,
                  const ImportSource& source) {
  // An empty description means the input was read in the ordinary way, and nothing is printed.
  if (const std::string reading = readingDescription(source); !reading.empty()) {
    context.err << wording::readAs(input.utf8(), input.utf8() == kStandardInput, reading) << "\n";
  }
  if (source.notCarried > 0) {
    context.err << wording::notCarried(input.utf8(), source.notCarried) << "\n";
  }
}

// Writes the import and says which teams were left when one changed on disk meanwhile. Gives
// the teams that hold the import's changes, or the status to exit with.
std::variant<std::vector<int>, ExitStatus> writeTeams(const CommandContext& context,
                                                      db::Database& database,
                                                      const ImportPreview& preview) {
  const AppliedImport applied =
      applyImport(database, preview,
                  writePolicy(context, database.databasePath(), db::BackupOperation::Import));
  // A failed write ends the import with the outcome's own status.
  if (!applied.outcome.ok()) return reportWriteOutcome(context, applied.outcome);
  if (!applied.changedOnDisk) return applied.written;
  // written may then hold fewer teams than the plan changes. importInput turns that shortfall into
  // a file error after printing.
  context.err << changedDuringImport(database.databasePath(), applied) << " "
              << wording::kImportAgain << "\n";
  return applied.written;
}

// Each change to the teams `teams` and a summary of them.
void printPlan(std::ostream& out, const ImportPlan& plan, std::span<const int> teams, bool dryRun) {
  // Distinct (team, slot) pairs count players. For example, two field changes on team 3 slot 5 and
  // one on team 3 slot 6 give fields 3 and players 2.
  std::set<std::pair<int, int>> players;
  std::size_t fields = 0;
  for (const FieldChange& change : plan.changes) {
    // Changes to teams outside the list are skipped, so a partial write prints only the teams that
    // were written.
    if (std::ranges::find(teams, change.team) == teams.end()) continue;
    ++fields;
    players.insert({change.team, change.slot});
    writeRow(out, {std::to_string(change.team), std::to_string(change.slot), change.field,
                   change.before, change.after});
  }
  // The team count is the size of the list passed in, not the number of teams that printed a row.
  out << wording::importSummary(fields, players.size(), teams.size(), dryRun) << "\n";
}

ExitStatus importInput(const CommandContext& context, const ImportOptions& options) {
  const std::optional<TableFormat> format = formatOf(options);
  if (!format) {
    context.err << wording::formatNotTold(formatNames(), options.input.utf8()) << "\n";
    return ExitStatus::UsageError;
  }
  // A format this build cannot read is refused here, before the database is opened.
  if (const std::string lacking = lackingFormatReason(std::string(formatName(*format)));
      !lacking.empty()) {
    context.err << wording::cannotImport(options.input.utf8(), lacking) << "\n";
    return ExitStatus::UsageError;
  }
  std::optional<db::Database> database = openDatabase(context, options.path);
  if (!database) return ExitStatus::FileError;
  // Unlike export, import always loads the lists, because previewImport is given them.
  const db::Result<db::ValueLists> lists =
      db::ValueLists::load(context.fileSystem, options.listFolder);
  if (!lists) return reportFileError(context, lists.error());
  const auto input = readInput(context, options.input);
  if (const auto* status = std::get_if<ExitStatus>(&input)) return *status;
  // Parsing yields either an ImportSource or a refusal message.
  const auto source = readImportSource(std::get<std::string>(input), options.input, *format);
  if (const auto* refusal = std::get_if<std::string>(&source)) {
    context.err << *refusal << "\n";
    return ExitStatus::InvalidInput;
  }
  printReading(context, options.input, std::get<ImportSource>(source));

  ImportPreview preview;
  // The preview is filled in place, and its plan is either cell problems or an ImportPlan.
  const db::WalkOutcome walk = previewImport(*database, std::get<ImportSource>(source),
                                             lists.value(), options.keepSpoof, preview);
  if (!walk.ok()) return reportWalkError(context, walk);
  // Any bad cell stops the whole import before anything is written. Each problem is printed, then
  // their count.
  if (const auto* problems = std::get_if<CellProblems>(&preview.plan)) {
    for (const std::string& line : problemLines(*problems)) context.err << line << "\n";
    context.err << wording::invalidCells(problems->count, options.input.utf8()) << "\n";
    return ExitStatus::InvalidInput;
  }
  const ImportPlan& changes = std::get<ImportPlan>(preview.plan);
  // Notes go to standard error, leaving standard output to the change rows and the summary.
  for (const std::string& note : changes.notes) context.err << note << "\n";
  if (options.dryRun) {
    // A dry run prints every changed team and writes nothing.
    printPlan(context.out, changes, changes.changedTeams, true);
    return ExitStatus::Success;
  }
  const auto written = writeTeams(context, *database, preview);
  if (const auto* status = std::get_if<ExitStatus>(&written)) return *status;
  const auto& teams = std::get<std::vector<int>>(written);
  printPlan(context.out, changes, teams, false);
  // finishWrite runs after the plan is printed, and its failure status takes precedence.
  const ExitStatus finished = finishWrite(context, options.path);
  if (finished != ExitStatus::Success) return finished;
  // The run succeeds only if every changed team was written. For example, a plan changing teams 2
  // and 5 with only team 2 written exits with a file error.
  return teams.size() == changes.changedTeams.size() ? ExitStatus::Success : ExitStatus::FileError;
}

}  // namespace

Command addImportCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser =
      app.add_subcommand("import", "Write the players' fields from edited export output (" +
                                       formatNames() + "); print each change");
  auto options = std::make_shared<ImportOptions>();
  addFileArgument(*parser, options->path);
  addPathOption(*parser, "INPUT", options->input,
                formatNames() + " as export writes it; - reads stdin")
      ->required();
  takeFormatsOfThisBuild(parser->add_option("--format", options->format,
                                            formatNames() + " (default: from INPUT's name)"));
  addDryRunFlag(*parser, options->dryRun);
  // The flag is passed to previewImport as keepSpoof.
  parser->add_flag("--keep-spoof", options->keepSpoof,
                   "Write the spoof fields as given instead of making them follow the real ones");
  addListsOption(*parser, options->listFolder, context);
  return {parser, [&context, options] { return importInput(context, *options); }};
}

}  // namespace zelbor::cli
