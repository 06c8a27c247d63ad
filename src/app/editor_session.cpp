/*
 * Wires the window, its prompts and dialogs and the editor together; start hands the database path
 * to the editor's start-up.
 */
#include "editor_session.h"

#include <QCoreApplication>
#include <QLocale>

#include "db/file_system.h"
#include "editor/program_options.h"
#include "ui/file_path.h"

namespace zelbor::app {

// Members are built in declaration order, so the window, prompts, file dialog and browser exist
// before the editor takes references to them.
EditorSession::EditorSession()
    : prompts_(&window_),
      editor_(window_, prompts_, fileDialog_, browser_, db::systemFileSystem(),
              editor::programEnvironment(ui::pathFromQt(QCoreApplication::applicationDirPath()),
                                         QLocale().decimalPoint().toStdString())) {
  window_.setEditor(editor_);
}

editor::StartupOutcome EditorSession::start(const db::Path& databasePath) {
  return editor_.InitialiseEditor(databasePath);
}

}  // namespace zelbor::app
