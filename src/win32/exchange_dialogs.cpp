#include "exchange_dialogs.h"

#include "editor/messages.h"
#include "file_dialogs.h"
#include "forms/exchange_windows.h"
#include "table_dialog.h"

namespace zelbor::win32 {

namespace texts = forms::exchange_windows;

db::Path ExchangeDialogs::chooseTableToImport() {
  return chooseFileToOpen(owner_, texts::kImportTitle, texts::importTypes());
}

db::Path ExchangeDialogs::chooseExportPath() {
  return chooseFileToSave(owner_, texts::kExportTitle, texts::tableTypes());
}

db::Path ExchangeDialogs::choosePatchPath() {
  return chooseFileToSave(owner_, texts::kPatchTitle, texts::patchTypes());
}

db::Path ExchangeDialogs::chooseDatabaseToCompare() {
  return chooseFileToOpen(owner_, texts::kCompareTitle, editor::messages::databaseTypes());
}

bool ExchangeDialogs::confirmImport(const editor::ImportPreviewRows& preview) {
  return forms::confirmImport(tablesOver(owner_), preview);
}

bool ExchangeDialogs::showDifferences(const std::string& title,
                                      const std::vector<editor::FieldChange>& differences,
                                      bool canSavePatch) {
  return forms::showDifferences(tablesOver(owner_), title, differences, canSavePatch);
}

}  // namespace zelbor::win32
