#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "editor/messages.h"
#include "editor/program_options.h"
#include "editor_command_line.h"
#include "editor_session.h"
#include "ui/message_box_prompts.h"
#include "window_report.h"

namespace {

int runEditor(const zelbor::editor::ProgramOptions& commandLine) {
  zelbor::app::EditorSession session;
  // The window is shown only once it is filled: a failed start-up has told the user why.
  switch (session.start(zelbor::app::databasePathFromArgument(commandLine.databasePath))) {
    case zelbor::editor::StartupOutcome::Cancelled:
      return 0;
    case zelbor::editor::StartupOutcome::Failed:
      return 1;
    case zelbor::editor::StartupOutcome::Ready:
      break;
  }
  session.window().show();
  if (commandLine.printWindow) {
    QTimer::singleShot(0, [&session] {
      const bool written =
          zelbor::app::writeOutput(zelbor::app::describeMainWindow(session.window()));
      QApplication::exit(written ? 0 : 1);
    });
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
  // A write past the file-size limit then fails with EFBIG and is reported like any other error,
  // instead of the signal ending the program part-way through a walk.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  using zelbor::editor::ProgramOptions;
  // Help and version are answered before any display is needed. Qt's own options (-platform,
  // -style) are unknown here: they are read once the QApplication has taken its own.
  const ProgramOptions early =
      zelbor::editor::readProgramOptions(zelbor::app::programArguments(argc, argv));
  if (early.answer == ProgramOptions::Answer::Help ||
      early.answer == ProgramOptions::Answer::Version) {
    return zelbor::editor::answerProgramOptions(early, stdout, stderr);
  }
  QApplication application(argc, argv);
  const ProgramOptions commandLine =
      zelbor::editor::readProgramOptions(zelbor::app::programArguments(argc, argv));
  if (commandLine.answer != ProgramOptions::Answer::Start) {
    return zelbor::editor::answerProgramOptions(commandLine, stdout, stderr);
  }
  QApplication::setWindowIcon(QIcon(":/io.github.zelbor.PlayerEditor.svg"));
  try {
    return runEditor(commandLine);
  } catch (const std::exception& error) {
    const QString text = QString::fromStdString(zelbor::editor::messages::unexpectedErrorMessage(
        QString::fromLocal8Bit(error.what()).toStdString()));
    std::cerr << text.toStdString() << "\n";
    QMessageBox::critical(nullptr, QString::fromLatin1(zelbor::ui::kApplicationTitle), text);
    return 70;
  }
}
