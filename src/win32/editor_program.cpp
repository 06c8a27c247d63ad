// zelbor-editor.exe: the editor's main window on the database named by the argument, or the one
// the user picks.
// The other system headers need windows.h before them.
// clang-format off
#include <windows.h>
// clang-format on
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/file_system.h"
#include "db/win32_program_folder.h"
#include "db/win32_text.h"
#include "editor/messages.h"
#include "editor/program_options.h"
#include "editor_session.h"

namespace {

using namespace zelbor;

// The exit status of a start-up the user was told failed, and of an error nothing answered.
constexpr int kStartFailed = 1;
constexpr int kUnexpectedError = 70;

// The arguments after the program's name, in UTF-8.
std::vector<std::string> programArguments() {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(db::utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

// A command line that does not start the editor is answered on the standard streams when it has
// them (started from a console or with its output redirected), else in a message box.
int answer(const editor::ProgramOptions& options) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) {
    return editor::answerProgramOptions(options, stdout, stderr);
  }
  const bool usage = options.answer == editor::ProgramOptions::Answer::Usage;
  MessageBoxW(nullptr, db::wideFromUtf8(editor::programOptionsText(options)).c_str(),
              db::wideFromUtf8(editor::messages::kApplicationTitle).c_str(),
              MB_OK | (usage ? MB_ICONWARNING : MB_ICONINFORMATION));
  return usage ? 2 : 0;
}

std::string decimalSeparator() {
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0) return ".";
  return db::utf8FromWide(separator);
}

int runEditor(int show, const editor::ProgramOptions& options) {
  win32::EditorSession session(db::systemFileSystem(),
                               editor::programEnvironment(db::programFolder(), decimalSeparator()));
  if (session.window().window() == nullptr) {
    throw std::runtime_error("The main window could not be made: " +
                             db::systemReason(GetLastError()));
  }
  // The window is shown only once it is filled: a failed start-up has told the user why.
  switch (session.start(db::Path::fromUtf8(options.databasePath))) {
    case editor::StartupOutcome::Cancelled:
      return 0;
    case editor::StartupOutcome::Failed:
      return kStartFailed;
    case editor::StartupOutcome::Ready:
      break;
  }
  win32::MainWindow& window = session.window();
  ShowWindow(window.window(), show);
  SetFocus(window.controls().control(editor::designName(editor::ListControl::cboTeams)));
  return win32::runMessageLoop(window.window(), window.accelerators());
}

void tellUnexpectedError(const std::string& what) {
  MessageBoxW(nullptr, db::wideFromUtf8(editor::messages::unexpectedErrorMessage(what)).c_str(),
              db::wideFromUtf8(editor::messages::kApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  // Each window scales with the monitor it is on.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  // The face pictures are decoded and the file dialogs run through COM.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    tellUnexpectedError("COM could not be started on this system.");
    return kUnexpectedError;
  }
  const editor::ProgramOptions options = editor::readProgramOptions(programArguments());
  if (options.answer != editor::ProgramOptions::Answer::Start) return answer(options);
  int status = kUnexpectedError;
  try {
    status = runEditor(show, options);
  } catch (const std::exception& error) {
    tellUnexpectedError(error.what());
  }
  CoUninitialize();
  return status;
}
