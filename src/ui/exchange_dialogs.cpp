/*
 * Gives the editor's exchange commands their windows. A single file-dialog helper serves import,
 * export, patch and compare; the calls differ only in object name, title, file types and whether
 * the dialog opens or saves. The import preview and the differences list go to forms functions,
 * with tables built over owner_. Each call returns an empty path or false when the user backs out.
 */
#include "exchange_dialogs.h"

#include <QFileDialog>

#include "database_file_dialog.h"
#include "editor/messages.h"
#include "file_path.h"
#include "forms/exchange_windows.h"
#include "table_dialog.h"

namespace zelbor::ui {
namespace {

namespace texts = forms::exchange_windows;

// A file dialog named `name`; a name typed without an extension takes the chosen type's.
db::Path chooseFile(QWidget* owner, const QString& name, std::string_view title,
                    const editor::FileTypes& types, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, qtText(title), QString(), qtFileFilter(types));
  dialog.setObjectName(name);
  // Qt's own dialog, not the platform's, so the object name and the suffix handling below take
  // effect.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  // The editor asks about replacing a file, once it knows the file is not the open database.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Opening requires an existing file; saving accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  const auto takeExtensionOf = [&dialog, &types](const QString& chosen) {
    // Filters appear in the same order as types, as qtFileFilter builds them, so the chosen
    // filter's position picks the type: choosing the second filter gives index 1, and that type's
    // default extension becomes the suffix.
    const qsizetype type = dialog.nameFilters().indexOf(chosen);
    dialog.setDefaultSuffix(
        type < 0 ? QString()
                 : qtText(editor::defaultExtension(types[static_cast<std::size_t>(type)])));
  };
  // Applied once for the filter shown at first, then again on each filter change.
  takeExtensionOf(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeExtensionOf);
  // Cancel, or an accept with no selected file, yields an empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return pathFromQt(dialog.selectedFiles().constFirst());
}

}  // namespace

db::Path ExchangeDialogs::chooseTableToImport() {
  return chooseFile(owner_, QStringLiteral("dlgImportFile"), texts::kImportTitle,
                    texts::importTypes(), QFileDialog::AcceptOpen);
}

db::Path ExchangeDialogs::chooseExportPath() {
  return chooseFile(owner_, QStringLiteral("dlgExportFile"), texts::kExportTitle,
                    texts::tableTypes(), QFileDialog::AcceptSave);
}

db::Path ExchangeDialogs::choosePatchPath() {
  return chooseFile(owner_, QStringLiteral("dlgPatchFile"), texts::kPatchTitle, texts::patchTypes(),
                    QFileDialog::AcceptSave);
}

db::Path ExchangeDialogs::chooseDatabaseToCompare() {
  return chooseFile(owner_, QStringLiteral("dlgCompareFile"), texts::kCompareTitle,
                    editor::messages::databaseTypes(), QFileDialog::AcceptOpen);
}

bool ExchangeDialogs::confirmImport(const editor::ImportPreviewRows& preview) {
  return forms::confirmImport(tablesOver(owner_), preview);
}

bool ExchangeDialogs::showDifferences(const std::string& title,
                                      const std::vector<editor::FieldChange>& differences,
                                      bool canSavePatch) {
  return forms::showDifferences(tablesOver(owner_), title, differences, canSavePatch);
}

}  // namespace zelbor::ui
