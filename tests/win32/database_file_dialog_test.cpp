/*
 * Tests the database file dialog: the filter string built from named pattern lists, and that
 * chooseDatabase opens in the given folder, returns the full path of a bare file name typed there,
 * and returns an empty path when cancelled. A second thread plays the user, waiting for the shown
 * dialog and posting to it, while the test thread blocks in chooseDatabase.
 */
#include "win32/database_file_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include "db/win32_text.h"
#include "dialog_waiter.h"
#include "file_dialog_parts.h"

namespace zelbor::win32 {
namespace {

TEST(DatabaseFileDialog, FilterPartsShowTheirPatternsAndEndWithNullCharacters) {
  // Each part is the label with its patterns in parentheses, then the patterns, each
  // null-terminated, and the whole list ends with one more null.
  constexpr wchar_t kExpected[] =
      L"Players (*Info.bag)\0*Info.bag\0Tables (*.csv;*.json)\0*.csv;*.json\0\0";
  // The size minus one drops the literal's own terminator, so the expected string ends in exactly
  // the two nulls of the layout.
  EXPECT_EQ(dialogFilter({{"Players", {"*Info.bag"}}, {"Tables", {"*.csv", "*.json"}}}),
            std::wstring(kExpected, std::size(kExpected) - 1));
}

TEST(DatabaseFileDialog, OpensInTheGivenFolderAndGivesTheChosenPathOrNothing) {
  // The folder's name holds a character beyond ASCII, so the path must pass through the
  // wide-character calls intact.
  const std::wstring folder = newTempFolder(L"Zelbor \u00C4rger");
  const std::wstring file = folder + L"\\TeamAndPlayerInfo.bag";
  std::ofstream(file.c_str()) << "x";
  DatabaseFileDialog dialog;

  // A bare file name is found in the folder the dialog opened in.
  std::thread user([] {
    HWND open = waitForDialog(nullptr);
    ASSERT_NE(open, nullptr);
    SetDlgItemTextW(open, kFileNameBox, L"TeamAndPlayerInfo.bag");
    PostMessageW(open, WM_COMMAND, IDOK, 0);
    // Had the name not been found, the dialog would stay open over a message saying so.
    for (int tries = 0; IsWindow(open) && tries < 30; ++tries) Sleep(100);
    // Any dialog of this process still shown, such as a message box, is closed so chooseDatabase
    // can return and the join below does not wait forever.
    while (HWND left = shownWindowOf(GetCurrentProcessId(), L"#32770", nullptr)) {
      PostMessageW(left, WM_CLOSE, 0, 0);
      Sleep(200);
    }
  });
  const db::Path chosen = dialog.chooseDatabase(db::Path::fromSystem(folder),
                                                {{"Players", {"*TeamAndPlayerInfo.bag"}}});
  user.join();
  EXPECT_EQ(chosen, db::Path::fromSystem(file));

  std::thread canceller([] {
    HWND open = waitForDialog(nullptr);
    ASSERT_NE(open, nullptr);
    PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
  });
  // Cancelling gives an empty Path, not the folder or a partial name.
  EXPECT_EQ(dialog.chooseDatabase(db::Path::fromSystem(folder), {{"Players", {"*.bag"}}}),
            db::Path());
  canceller.join();
}

}  // namespace
}  // namespace zelbor::win32
