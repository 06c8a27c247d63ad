#include "table_prompts.h"

#include "exchange_windows.h"

namespace zelbor::forms {

std::optional<int> BackupTables::chooseBackup(const db::Path& databasePath,
                                              const std::vector<editor::BackupListing>& backups) {
  const TableWindow window = exchange_windows::backupsWindow(databasePath.utf8(), backups);
  return window.chosenRow(show_(window));
}

bool BackupTables::confirmRestore(const editor::BackupListing& backup,
                                  const std::vector<editor::FieldChange>& changes) {
  const TableWindow window = exchange_windows::restoreWindow(backup, changes);
  return window.applied(show_(window));
}

bool confirmImport(const ShowTable& show, const editor::ImportPreviewRows& preview) {
  const TableWindow window = exchange_windows::importPreviewWindow(preview);
  return window.applied(show(window));
}

bool showDifferences(const ShowTable& show, const std::string& title,
                     const std::vector<editor::FieldChange>& differences, bool canSavePatch) {
  const TableWindow window = exchange_windows::differencesWindow(title, differences, canSavePatch);
  return window.applied(show(window));
}

}  // namespace zelbor::forms
