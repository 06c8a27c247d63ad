/*
 * Holds the helpers the subcommands share: number validation and option declarations, opening the
 * database, and turning each failure into an ExitStatus with a message on the error stream. A
 * write command gets its WritePolicy from writePolicy before writing, reports through
 * reportWriteOutcome, and on success calls finishWrite, which prunes backups and then flushes the
 * report. backupsOf reads the backup folder from the environment on every call; after --no-backup,
 * writePolicy and pruneBackups both skip it. Failures after a successful write go through
 * reportLaterStepFailure.
 */
#include "command.h"

#include <charconv>

#include "db/backups.h"

namespace zelbor::cli {

CLI::Validator wholeNumberIn(int first, int last) {
  const std::string range = std::to_string(first) + ".." + std::to_string(last);
  return CLI::Validator(
      [first, last, range](std::string& text) -> std::string {
        int value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // Examples: "010" parses fully as 10 and is rewritten "10"; "0x10" stops at 'x', so stop
        // != end and it is refused; "+5" is refused because from_chars takes no leading plus; an
        // empty text is refused by the first test.
        if (text.empty() || error != std::errc{} || stop != end || value < first || value > last) {
          return "must be a whole number in " + range + ", not \"" + text + "\"";
        }
        text = std::to_string(value);
        return {};
      },
      range);
}

CLI::Option* addPathOption(CLI::App& command, const std::string& name, db::Path& path,
                           const std::string& description) {
  return command.add_option_function<std::string>(
      name,
      [&path](const std::string& argument) {
#ifdef _WIN32
        path = db::Path::fromUtf8(argument);
#else
        path = db::Path::fromSystem(argument);
#endif
      },
      description);
}

void addFileArgument(CLI::App& command, db::Path& path) {
  // Marked required, so CLI11 refuses a command line without the file before any command runs.
  addPathOption(command, "FILE", path, "The player database, TeamAndPlayerInfo.bag")->required();
}

CLI::Option* addTeamOption(CLI::App& command, std::optional<int>& team, const std::string& what) {
  return command.add_option("--team", team, what)->transform(wholeNumberIn(1, db::kTeamCount));
}

void addDryRunFlag(CLI::App& command, bool& dryRun) {
  command.add_flag("--dry-run", dryRun, "Print what would change; write nothing");
}

void addListsOption(CLI::App& command, db::Path& folder, const CommandContext& context) {
  // The default is set before the option is declared; a given --lists overwrites it through the
  // option's callback.
  folder = context.programFolder;
  addPathOption(command, "--lists", folder,
                "Folder of Bats.txt, Kit1.txt..Kit4.txt and Guards.txt (default: the "
                "program's folder)");
}

std::optional<db::Database> openDatabase(const CommandContext& context, const db::Path& path) {
  db::Result<db::Database> database = db::Database::open(context.fileSystem, path);
  if (!database) {
    reportFileError(context, database.error());
    return std::nullopt;
  }
  return std::move(database).value();
}

ExitStatus reportFileError(const CommandContext& context, const db::FileError& error) {
  context.err << error.message << "\n";
  return ExitStatus::FileError;
}

ExitStatus reportWalkError(const CommandContext& context, const db::WalkOutcome& outcome) {
  // Dereferences outcome.error, so callers use it only on an outcome that is not ok.
  return reportFileError(context, *outcome.error);
}

ExitStatus reportWriteOutcome(const CommandContext& context, const db::WriteOutcome& outcome) {
  if (outcome.ok()) return ExitStatus::Success;
  // The backup failed, so the hint names --no-backup as the way to write anyway.
  if (outcome.failure == db::WriteFailure::BackupFailed) {
    context.err << outcome.error->message << "\n" << wording::kWriteWithoutBackupHint << "\n";
    return ExitStatus::FileError;
  }
  if (outcome.everyTeamWritten()) return reportLaterStepFailure(context, outcome.error->message);
  // The summary of which teams reached disk tells the user how far the write got.
  context.err << outcome.error->message << "\n" << db::teamsOnDiskSummary(outcome) << "\n";
  return ExitStatus::FileError;
}

ExitStatus reportLaterStepFailure(const CommandContext& context, const std::string& reason) {
  context.err << reason << "\n" << wording::kLaterStepFailed << "\n";
  return ExitStatus::WrittenButLaterStepFailed;
}

ExitStatus flushReportOfWrite(const CommandContext& context) {
  if (context.out.flush()) return ExitStatus::Success;
  return reportLaterStepFailure(context, wording::kOutputFailure);
}

namespace {

db::Result<db::Backups> backupsOf(const CommandContext& context) {
  db::Result<db::BackupFolder> folder = db::backupFolderFromEnvironment();
  if (!folder) return folder.error();
  return db::Backups(context.fileSystem, std::move(folder).value());
}

}  // namespace

// --no-backup: the user's consent to write without a backup.
struct NoBackupOption {
  static db::WritePolicy policy() { return db::WritePolicy(db::NoBackupConsent()); }
};

db::WritePolicy writePolicy(const CommandContext& context, const db::Path& databasePath,
                            db::BackupOperation operation) {
  // No folder is read: the policy carries the user's consent instead of a backup.
  if (!context.backupBeforeWrite) return NoBackupOption::policy();
  db::Result<db::Backups> backups = backupsOf(context);
  // The folder error is carried in the policy rather than reported here.
  if (!backups) return db::WritePolicy::failedBackup(backups.error());
  return backups.value().before(databasePath, context.backupRun, operation);
}

ExitStatus pruneBackups(const CommandContext& context, const db::Path& databasePath) {
  if (!context.backupBeforeWrite) return ExitStatus::Success;
  db::Result<db::Backups> backups = backupsOf(context);
  // A missing backup folder and a failed prune take the same path: both are later-step failures,
  // since the write already succeeded.
  db::Result<void> pruned = backups ? backups.value().prune(databasePath) : backups.error();
  if (!pruned) return reportLaterStepFailure(context, pruned.error().message);
  return ExitStatus::Success;
}

ExitStatus finishWrite(const CommandContext& context, const db::Path& databasePath) {
  // A pruning failure returns at once, and the flush below is skipped.
  if (const ExitStatus pruned = pruneBackups(context, databasePath);
      pruned != ExitStatus::Success) {
    return pruned;
  }
  return flushReportOfWrite(context);
}

}  // namespace zelbor::cli
