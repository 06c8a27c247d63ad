#include "file_path.h"

#include <QFile>

namespace zelbor::ui {

db::Path pathFromQt(const QString& path) {
  return db::Path::fromSystem(QFile::encodeName(path).toStdString());
}

QString qtPath(const db::Path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.utf8()));
}

}  // namespace zelbor::ui
