/*
 * Implements the "backups" subcommand, which lists a database's backups from the folder the
 * environment names. listBackups reads that folder, the entries for the given path and the current
 * database image, then writes one row per entry with its time, description, difference from now
 * and path. differenceFromNow reads each backup and counts differing slots, or puts the read
 * error's message where the count would go, so one unreadable backup does not stop the listing.
 */
#include <memory>

#include "commands.h"
#include "db/backups.h"
#include "db/restore.h"
#include "exchange/text_output.h"

namespace zelbor::cli {

// The tables and texts the command line shares with the window.
using namespace exchange;

namespace {

// "12 players differ", or why the backup cannot be compared.
std::string differenceFromNow(const CommandContext& context, const db::Path& backupPath,
                              const std::vector<db::Byte>& now) {
  // The backup is read with the current image's size passed along, so the comparison below works
  // on the two buffers side by side.
  const db::Result<std::vector<db::Byte>> copy =
      db::readDatabaseCopy(context.fileSystem, backupPath, now.size());
  if (!copy) return copy.error().message;
  const int differing = db::differingSlots(now, copy.value());
  return std::to_string(differing) + (differing == 1 ? " player differs" : " players differ");
}

ExitStatus listBackups(const CommandContext& context, const db::Path& path) {
  const db::Result<db::BackupFolder> folder = db::backupFolderFromEnvironment();
  if (!folder) return reportFileError(context, folder.error());
  db::Backups backups(context.fileSystem, folder.value());
  const db::Result<std::vector<db::BackupEntry>> entries = backups.list(path);
  if (!entries) return reportFileError(context, entries.error());
  // The current file is read once, before the loop, and every entry's comparison shares it.
  const db::Result<std::vector<db::Byte>> now = db::readDatabaseImage(context.fileSystem, path);
  if (!now) return reportFileError(context, now.error());
  for (const db::BackupEntry& entry : entries.value()) {
    writeRow(context.out, {entry.when, db::backupDescription(entry),
                           differenceFromNow(context, entry.path, now.value()), entry.path.utf8()});
  }
  // An empty list is not an error: the note on the error stream says where backups would be kept,
  // and the status stays Success.
  if (entries.value().empty()) {
    context.err << wording::noBackupsYet(path.utf8(), folder.value().path().utf8()) << "\n";
  }
  return ExitStatus::Success;
}

}  // namespace

Command addBackupsCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser = app.add_subcommand(
      "backups",
      "List the backups of a database, newest first: when, the operation and run it was taken "
      "before, players that differ from the file now, and the backup's path");
  auto path = std::make_shared<db::Path>();
  addFileArgument(*parser, *path);
  // The path lives in a shared_ptr so the parser, which fills it, and the run lambda, which reads
  // it, share one object after this function returns.
  return {parser, [&context, path] { return listBackups(context, *path); }};
}

}  // namespace zelbor::cli
