#include "database_file_dialog.h"

namespace zelbor::win32 {

db::Path DatabaseFileDialog::chooseDatabase(const db::Path& initialFolder,
                                            const editor::FileTypes& types) {
  return chooseFileToOpen(owner_, {}, types, initialFolder);
}

}  // namespace zelbor::win32
