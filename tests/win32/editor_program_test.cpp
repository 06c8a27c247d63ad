// zelbor-editor.exe itself, started as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "box_answerer.h"
#include "support/editor_fixture.h"
#include "support/temp_file.h"

namespace zelbor::win32 {
namespace {

class EditorProgram {
 public:
  explicit EditorProgram(const std::string& databasePath)
      : EditorProgram(L"\"" + db::wideFromUtf8(databasePath) + L"\"") {}
  // With `errors`, its standard output and error go to that file.
  explicit EditorProgram(const std::wstring& arguments, const std::string& errors = {}) {
    // The program lies beside the tests.
    std::wstring command = L"zelbor-editor.exe " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE stream = INVALID_HANDLE_VALUE;
    if (!errors.empty()) {
      SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
      stream = CreateFileW(db::wideFromUtf8(errors).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                           &inherited, CREATE_ALWAYS, 0, nullptr);
      startup.dwFlags = STARTF_USESTDHANDLES;
      startup.hStdOutput = stream;
      startup.hStdError = stream;
    }
    started_ =
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, errors.empty() ? FALSE : TRUE, 0,
                       nullptr, nullptr, &startup, &process_) != 0;
    if (stream != INVALID_HANDLE_VALUE) CloseHandle(stream);
  }
  EditorProgram(const EditorProgram&) = delete;
  EditorProgram& operator=(const EditorProgram&) = delete;
  ~EditorProgram() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  bool started() const { return started_; }
  DWORD processId() const { return process_.dwProcessId; }
  // The exit status once it ended within ten seconds; STILL_ACTIVE when it did not.
  DWORD exitStatus() const {
    WaitForSingleObject(process_.hProcess, 10000);
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(EditorProgram, AFailedStartIsToldInAMessageBox) {
  const testing::TempDir dir;
  const std::string missing = dir.file("missing.bag");
  const EditorProgram program(missing);
  ASSERT_TRUE(program.started());
  HWND box = waitForDialog(L"Zelbor Player Editor", program.processId());
  ASSERT_NE(box, nullptr) << "no message box";
  EXPECT_NE(windowText(GetDlgItem(box, 0xFFFF)).find(missing), std::string::npos);
  click(box, IDOK);
  EXPECT_EQ(program.exitStatus(), 1U);
}

// The command line both editor programs read: a wrong one is answered with the help.
TEST(EditorProgram, AWrongCommandLineIsToldWithTheHelp) {
  const testing::TempDir dir;
  const std::string errors = dir.file("errors.txt");
  {
    const EditorProgram program(std::wstring(L"one.bag two.bag"), errors);
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.exitStatus(), 2U);
  }
  const std::vector<db::Byte> written = testing::readFileBytes(errors);
  const std::string text(written.begin(), written.end());
  EXPECT_NE(text.find("Open one database at a time."), std::string::npos) << text;
  EXPECT_NE(text.find("Usage: zelbor-editor"), std::string::npos) << text;
}

// The standard database, written in `dir`; its path.
std::string standardDatabase(const testing::TempDir& dir) {
  const std::string path = dir.file("TeamAndPlayerInfo.bag");
  testing::writeFileBytes(path, testing::EditorHarness::standardImage());
  return path;
}

// The main window of the program on the database `path`, once it shows.
HWND mainWindow(const EditorProgram& program, const std::string& path) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (HWND window = shownWindowOf(program.processId(), nullptr, db::wideFromUtf8(path).c_str())) {
      return window;
    }
    Sleep(10);
  }
  return nullptr;
}

TEST(EditorProgram, ShowsTheDatabaseAndEndsWhenClosed) {
  const testing::TempDir dir;
  const std::string path = standardDatabase(dir);
  const EditorProgram program(path);
  ASSERT_TRUE(program.started());
  HWND window = mainWindow(program, path);
  ASSERT_NE(window, nullptr) << "no main window titled with the database";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.exitStatus(), 0U);
}

// The look-up's label, found by the site it names.
HWND lookUpLabel(HWND window) {
  HWND found = nullptr;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM result) {
        if (windowText(child) != "espncricinfo.com") return TRUE;
        *reinterpret_cast<HWND*>(result) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Wine hands an address to the first of its listed browsers the machine has: while this lives,
// the list holds only a name no machine has, so the hand-over fails wherever the test runs. The
// list the prefix had is put back after, for the programs that share the prefix.
class OnlyAMissingBrowser {
 public:
  OnlyAMissingBrowser() {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_SZ, nullptr, nullptr, &size) ==
        ERROR_SUCCESS) {
      before_.emplace(size / sizeof(wchar_t), L'\0');
      RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_SZ, nullptr, before_->data(), &size);
    }
    const wchar_t kMissing[] = L"zelbor-test-no-such-browser";
    listed_ = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_SZ, kMissing, sizeof kMissing) ==
              ERROR_SUCCESS;
  }
  OnlyAMissingBrowser(const OnlyAMissingBrowser&) = delete;
  OnlyAMissingBrowser& operator=(const OnlyAMissingBrowser&) = delete;
  ~OnlyAMissingBrowser() {
    if (before_) {
      RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_SZ, before_->data(),
                      static_cast<DWORD>(before_->size() * sizeof(wchar_t)));
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
    }
  }
  bool listed() const { return listed_; }

 private:
  static constexpr const wchar_t* kKey = L"Software\\Wine\\WineBrowser";
  static constexpr const wchar_t* kValue = L"Browsers";
  std::optional<std::wstring> before_;  // with its terminating null
  bool listed_ = false;
};

// A look-up that no browser takes says so, with the address.
TEST(EditorProgram, ALookUpThatStartsNoBrowserIsToldWithTheAddress) {
  const OnlyAMissingBrowser browsers;
  ASSERT_TRUE(browsers.listed());
  const testing::TempDir dir;
  const std::string path = standardDatabase(dir);
  const EditorProgram program(path);
  ASSERT_TRUE(program.started());
  HWND window = mainWindow(program, path);
  ASSERT_NE(window, nullptr);
  HWND label = lookUpLabel(window);
  ASSERT_NE(label, nullptr) << "no label naming the site";
  PostMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
               reinterpret_cast<LPARAM>(label));
  HWND box = waitForDialog(L"Zelbor Player Editor", program.processId());
  ASSERT_NE(box, nullptr) << "nothing was told";
  const std::string text = windowText(GetDlgItem(box, 0xFFFF));
  EXPECT_NE(text.find("No web browser could be started"), std::string::npos) << text;
  EXPECT_NE(text.find("https://stats.espncricinfo.com/ci/engine/stats/analysis.html"
                      "?search=T1+Player+1;template=analysis"),
            std::string::npos)
      << text;
  click(box, IDOK);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.exitStatus(), 0U);
}

}  // namespace
}  // namespace zelbor::win32
