#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/backup_chooser.h"
#include "editor/exchange_windows.h"
#include "table_window.h"

namespace zelbor::forms {

// A front end's modal table window over its owner: shows `window` until it is answered.
using ShowTable = std::function<TableWindow::Answer(const TableWindow& window)>;

// File "Restore from Backup...": the database's backups to choose from, then the chosen one's
// changes with Apply, each a table window.
class BackupTables final : public editor::BackupChooser {
 public:
  explicit BackupTables(ShowTable show) : show_(std::move(show)) {}

  std::optional<int> chooseBackup(const db::Path& databasePath,
                                  const std::vector<editor::BackupListing>& backups) override;
  bool confirmRestore(const editor::BackupListing& backup,
                      const std::vector<editor::FieldChange>& changes) override;

 private:
  ShowTable show_;
};

// The import's preview; true on Apply.
bool confirmImport(const ShowTable& show, const editor::ImportPreviewRows& preview);
// A comparison's differences, captioned `title`; true on "Save as Patch...".
bool showDifferences(const ShowTable& show, const std::string& title,
                     const std::vector<editor::FieldChange>& differences, bool canSavePatch);

}  // namespace zelbor::forms
