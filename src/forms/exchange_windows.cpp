#include "exchange_windows.h"

#include "exchange/table_format.h"
#include "exchange/text_output.h"

namespace zelbor::forms::exchange_windows {
namespace {

using exchange::counted;

// The players' table types this build reads and writes, the workbook first.
editor::FileTypes playerTableTypes() {
  editor::FileTypes types;
  if (exchange::buildHasXlsx()) types.push_back({"Excel workbook", {"*.xlsx"}});
  types.push_back({"CSV with byte order mark", {"*.csv"}});
  types.push_back({"JSON", {"*.json"}});
  return types;
}

std::string backupsCaption(const std::string& databasePath) {
  return "Backups of \"" + databasePath + "\", newest first:";
}

std::vector<std::string> backupRow(const editor::BackupListing& backup) {
  return {backup.when, backup.description,
          backup.differingPlayers ? std::to_string(*backup.differingPlayers) : "cannot be read"};
}

std::string restoreCaption(const editor::BackupListing& backup, bool nothingToRestore) {
  if (nothingToRestore) {
    return "The players of the backup of " + backup.when +
           " are those of the file now; there is nothing to restore.";
  }
  return "Restoring the backup of " + backup.when +
         " changes these fields. The file is backed up first, so this can be undone in turn.";
}

std::vector<std::vector<std::string>> changeRows(const std::vector<editor::FieldChange>& changes) {
  std::vector<std::vector<std::string>> rows;
  const std::string* team = nullptr;
  for (const editor::FieldChange& change : changes) {
    std::string player;
    if (change.slot > 0) player = std::to_string(change.slot);
    if (!change.player.empty()) player += " (" + change.player + ")";
    rows.push_back({team != nullptr && *team == change.team ? std::string() : change.team,
                    std::move(player), change.field, change.now, change.after});
    team = &change.team;
  }
  return rows;
}

std::string importCaption(const editor::ImportPreviewRows& preview) {
  std::string caption;
  if (!preview.refused.empty()) {
    caption = "Nothing can be imported: " + counted(preview.refused.size(), "cell") + " of \"" +
              preview.input + "\" " + (preview.refused.size() == 1 ? "is" : "are") + " refused.";
  } else if (preview.changes.empty()) {
    caption = "\"" + preview.input + "\" holds the players as the file does: nothing to import.";
  } else {
    caption = "Importing \"" + preview.input + "\" changes " +
              counted(preview.changes.size(), "field") + ". The file is backed up first.";
  }
  if (!preview.reading.empty()) caption += "\nRead as " + preview.reading + ".";
  for (const std::string& note : preview.notes) caption += "\n" + note;
  return caption;
}

}  // namespace

editor::FileTypes tableTypes() {
  return editor::withAllFiles(playerTableTypes());
}

editor::FileTypes importTypes() {
  editor::FileTypes types = playerTableTypes();
  editor::FileType any{"Players' tables", {}};
  for (const editor::FileType& type : types) {
    any.patterns.insert(any.patterns.end(), type.patterns.begin(), type.patterns.end());
  }
  types.insert(types.begin(), std::move(any));
  return editor::withAllFiles(std::move(types));
}

editor::FileTypes patchTypes() {
  return editor::withAllFiles({{"JSON patch", {"*.json"}}});
}

TableWindow backupsWindow(const std::string& databasePath,
                          const std::vector<editor::BackupListing>& backups) {
  TableWindow window{.name = "frmBackups",
                     .title = kRestoreTitle,
                     .caption = backupsCaption(databasePath),
                     .columns = kBackupColumns,
                     .applyCaption = kShowChangesButton,
                     .applicable = !backups.empty(),
                     .choosing = true};
  for (const editor::BackupListing& backup : backups) window.rows.push_back(backupRow(backup));
  return window;
}

TableWindow restoreWindow(const editor::BackupListing& backup,
                          const std::vector<editor::FieldChange>& changes) {
  return {.name = "frmRestoreChanges",
          .title = kRestoreTitle,
          .caption = restoreCaption(backup, changes.empty()),
          .columns = kRestoreColumns,
          .rows = changeRows(changes),
          .applyCaption = kApplyButton,
          .applicable = !changes.empty()};
}

TableWindow importPreviewWindow(const editor::ImportPreviewRows& preview) {
  const bool refused = !preview.refused.empty();
  TableWindow window{.name = "frmImportPreview",
                     .title = kImportTitle,
                     .caption = importCaption(preview),
                     .columns = refused ? std::span<const std::string_view>(kRefusedColumns)
                                        : std::span<const std::string_view>(kImportColumns),
                     .applyCaption = kApplyButton,
                     .applicable = !refused && !preview.changes.empty()};
  if (refused) {
    for (const std::string& cell : preview.refused) window.rows.push_back({cell});
  } else {
    window.rows = changeRows(preview.changes);
  }
  return window;
}

TableWindow differencesWindow(const std::string& title,
                              const std::vector<editor::FieldChange>& differences,
                              bool canSavePatch) {
  return {.name = "frmDifferences",
          .title = kCompareTitle,
          .caption = title,
          .columns = kDifferenceColumns,
          .rows = changeRows(differences),
          .applyCaption = kSavePatchButton,
          .cancelCaption = kCloseButton,
          .applicable = canSavePatch};
}

}  // namespace zelbor::forms::exchange_windows
