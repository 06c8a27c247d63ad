#include "editor_session.h"

#include <QCoreApplication>
#include <QLocale>

#include "db/backup_folder.h"
#include "db/config_file.h"
#include "db/environment_path.h"
#include "db/file_access.h"
#include "editor/install_folder.h"
#include "ui/file_path.h"

namespace zelbor::app {
namespace {

editor::EditorEnvironment environment() {
  return {
      ui::pathFromQt(QCoreApplication::applicationDirPath()),
      editor::gameInstallFolders(db::environmentPath("WINEPREFIX"), db::environmentPath("HOME")),
      QLocale().decimalPoint().toStdString(), db::backupFolderFromEnvironment,
      db::editorConfigFile()};
}

}  // namespace

EditorSession::EditorSession()
    : prompts_(&window_),
      editor_(window_, prompts_, fileDialog_, browser_, db::systemFileSystem(), environment()) {
  window_.setEditor(editor_);
}

editor::StartupOutcome EditorSession::start(const db::Path& databasePath) {
  return editor_.InitialiseEditor(databasePath);
}

}  // namespace zelbor::app
