#include "backup_dialog.h"

#include "forms/exchange_windows.h"
#include "table_dialog.h"

namespace zelbor::win32 {

namespace texts = forms::exchange_windows;

std::optional<int> BackupDialog::chooseBackup(const db::Path& databasePath,
                                              const std::vector<editor::BackupListing>& backups) {
  const forms::TableWindow window = texts::backupsWindow(databasePath.utf8(), backups);
  return window.chosenRow(showTable(owner_, window));
}

bool BackupDialog::confirmRestore(const editor::BackupListing& backup,
                                  const std::vector<editor::FieldChange>& changes) {
  const forms::TableWindow window = texts::restoreWindow(backup, changes);
  return window.applied(showTable(owner_, window));
}

}  // namespace zelbor::win32
