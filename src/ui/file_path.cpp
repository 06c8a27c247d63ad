/*
 * Converts paths between QString and db::Path in both directions.
 */
#include "file_path.h"

#include <QFile>

namespace zelbor::ui {

db::Path pathFromQt(const QString& path) {
#ifdef _WIN32
  // On Windows the UTF-16 text passes as a wide string.
  return db::Path::fromSystem(path.toStdWString());
#else
  // Elsewhere QFile::encodeName produces the local 8-bit file-name bytes.
  return db::Path::fromSystem(QFile::encodeName(path).toStdString());
#endif
}

QString qtPath(const db::Path& path) {
#ifdef _WIN32
  return QString::fromStdString(path.utf8());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.utf8()));
#endif
}

}  // namespace zelbor::ui
