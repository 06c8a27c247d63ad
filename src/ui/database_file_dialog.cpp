/*
 * Asks for the database through Qt's file-open dialog, and builds that dialog's filter string from
 * the editor's file types.
 */
#include "database_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include "file_path.h"

namespace zelbor::ui {

db::Path DatabaseFileDialog::chooseDatabase(const db::Path& initialFolder,
                                            const editor::FileTypes& types) {
  // Shown before the main window, so it has no owner.
  const QString path =
      QFileDialog::getOpenFileName(nullptr, QString(), qtPath(initialFolder), qtFileFilter(types));
  // Cancelling gives an empty QString, which is returned as a default-constructed path.
  return path.isEmpty() ? db::Path() : pathFromQt(path);
}

QString qtFileFilter(const editor::FileTypes& types) {
  QStringList filters;
  for (const editor::FileType& type : types) {
    // Each type becomes one filter, in the given order, so a filter's position equals its type's
    // index.
    filters.append(QString::fromStdString(editor::shownType(type, " ")));
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace zelbor::ui
