/*
 * Implements both modal steps of restoring from a backup, each built as a TableDialog over owner_.
 * chooseBackup lists one row per backup, preselects the first, and returns the index of the row
 * that is current when the dialog is accepted by button or double-click. confirmRestore lists the
 * chosen backup's changes and reports whether the user applied them.
 */
#include "backup_dialog.h"

#include "forms/exchange_texts.h"
#include "table_dialog.h"

namespace zelbor::ui {

namespace texts = forms::exchange_texts;

std::optional<int> BackupDialog::chooseBackup(const db::Path& databasePath,
                                              const std::vector<editor::BackupListing>& backups) {
  TableDialog window(owner_, QStringLiteral("frmBackups"), texts::kRestoreTitle,
                     qtText(texts::backupsCaption(databasePath.utf8())), texts::kBackupColumns,
                     texts::kShowChangesButton);
  for (const editor::BackupListing& backup : backups) {
    addRow(window.table, texts::backupRow(backup));
  }
  // With an empty backup list, topLevelItem(0) is null, so no row is current.
  window.table->setCurrentItem(window.table->topLevelItem(0));
  QObject::connect(window.table, &QTreeWidget::itemDoubleClicked, &window.dialog, &QDialog::accept);
  if (window.dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int chosen = window.table->indexOfTopLevelItem(window.table->currentItem());
  // With no current row, indexOfTopLevelItem gives -1, which is returned as no choice even after
  // Accept.
  return chosen < 0 ? std::nullopt : std::optional<int>(chosen);
}

bool BackupDialog::confirmRestore(const editor::BackupListing& backup,
                                  const std::vector<editor::RestoreChange>& changes) {
  TableDialog window(owner_, QStringLiteral("frmRestoreChanges"), texts::kRestoreTitle,
                     qtText(texts::restoreCaption(backup, changes.empty())), texts::kRestoreColumns,
                     texts::kApplyButton);
  addChangeRows(window.table, changes);
  window.offerApply(!changes.empty());
  // An empty change list never confirms, even if the dialog was accepted; the same emptiness
  // decides whether Apply is offered above.
  return window.dialog.exec() == QDialog::Accepted && !changes.empty();
}

}  // namespace zelbor::ui
