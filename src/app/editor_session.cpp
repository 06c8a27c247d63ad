#include "editor_session.h"

#include <QCoreApplication>
#include <QLocale>

#include "db/file_access.h"
#include "editor/program_options.h"

namespace zelbor::app {

EditorSession::EditorSession()
    : prompts_(&window_),
      editor_(window_, prompts_, fileDialog_, browser_, db::systemFileSystem(),
              editor::programEnvironment(QCoreApplication::applicationDirPath().toStdString(),
                                         QLocale().decimalPoint().toStdString())) {
  window_.setEditor(editor_);
}

editor::StartupOutcome EditorSession::start(const std::string& databasePath) {
  return editor_.InitialiseEditor(databasePath);
}

}  // namespace zelbor::app
