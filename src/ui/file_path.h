#pragma once

#include <QString>

#include "db/path.h"

namespace zelbor::ui {

// Paths between Qt and the program, in the system's encoding of file names (QFile's), so a name
// Qt shows is the file the program opens.
db::Path pathFromQt(const QString& path);
QString qtPath(const db::Path& path);

}  // namespace zelbor::ui
