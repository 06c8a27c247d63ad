/*
 * Drives the editor's main window with Win32 messages sent from the test thread, and checks it
 * against the designed form and menu tables and against the bytes of the database file. Before
 * each test, the fixture copies the list files into a temporary program folder, writes the
 * standard database image and starts an EditorSession on it. After each test, it drains any queued
 * quit message. Helpers type, pick entries and press Ctrl shortcuts the way a user does, while
 * BoxAnswerer answers each message box the window opens and reports what it saw. Expected files
 * are built by editing a copy of the image through the support helpers, then compared whole with
 * the file on disk.
 */
#include "win32/main_window.h"

#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "box_answerer.h"
#include "cli/cli.h"
#include "db/backup_folder.h"
#include "db/list_files.h"
#include "editor/ability_bars.h"
#include "exchange/table_format.h"
#include "file_dialog_parts.h"
#include "forms/main_window_form.h"
#include "forms/menus.h"
#include "support/database_image.h"
#include "support/editor_fixture.h"
#include "support/temp_file.h"
#include "win32/dpi.h"
#include "win32/editor_session.h"

namespace zelbor::win32 {
namespace {

using editor::ListControl;
using editor::TextBox;

// Holds the thread in a single-threaded COM apartment for as long as the object lives. As the
// fixture's first member, it is built before every other member and destroyed after them all.
class ComThread {
 public:
  ComThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComThread() { CoUninitialize(); }
  // Copying is deleted, so each CoInitializeEx is matched by exactly one CoUninitialize.
  ComThread(const ComThread&) = delete;
  ComThread& operator=(const ComThread&) = delete;
};

// The program folder with the list files, the standard database, and the window started on it.
class MainWindowTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, not in the order of this list: com_ and dir_ come
  // first, so makeProgramFolder and dir_.file work on a constructed TempDir, and session_ comes
  // last, so it is destroyed before the folder it points at.
  MainWindowTest()
      : programFolder_(makeProgramFolder(dir_)),
        databasePath_(dir_.file("TeamAndPlayerInfo.bag")),
        image_(testing::EditorHarness::standardImage()),
        session_(db::systemFileSystem(),
                 {db::Path::fromUtf8(programFolder_), {}, ".", db::backupFolderFromEnvironment}) {}

  // The image is written before start so the session opens the standard database. The ASSERT stops
  // the test at once if startup reports anything but Ready.
  void SetUp() override {
    testing::writeFileBytes(databasePath_, image_);
    ASSERT_EQ(session_.start(db::Path::fromUtf8(databasePath_)), editor::StartupOutcome::Ready);
  }

  void TearDown() override {
    // A closed window asks the thread to quit; the next test's message boxes must not see that.
    MSG quit{};
    // The filter range WM_QUIT..WM_QUIT removes only quit messages and leaves every other queued
    // message in place.
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // Copies each file named in kListFileNames from the working directory into dir/program. With
  // default options, copy_file throws if a source is missing or a target already exists, and each
  // test gets a fresh TempDir.
  static std::string makeProgramFolder(const testing::TempDir& dir) {
    const std::string folder = dir.file("program");
    std::filesystem::create_directory(folder);
    // The tests run beside the built program, where the list files lie.
    for (const std::string_view name : db::kListFileNames) {
      std::filesystem::copy_file(name, std::filesystem::path(folder) / name);
    }
    return folder;
  }

  HWND window() { return session_.window().window(); }
  HWND control(std::string_view name) { return session_.window().controls().control(name); }
  // Maps a TextBox to its design name and then to the control created for that row.
  HWND box(TextBox box) { return control(editor::designName(box)); }

  // The user types `text` into `edit`, replacing what it holds.
  void type(HWND edit, const std::string& text) {
    // Focus and a select-all come first, so the first WM_CHAR replaces the whole contents. Each
    // character then goes through the edit's own handling, which is how the digit-only boxes drop
    // letters.
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (const char c : text) SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
  }

  // Ctrl plus `key` pressed in `target`, through the window's accelerators.
  bool pressCtrl(HWND target, char key) {
    // Marks Ctrl as down (high bit 0x80) in the thread's keyboard state so the accelerator check
    // sees it. The earlier state is put back afterwards, so later tests do not run with Ctrl held.
    // Letter keys such as 'S' double as their virtual-key codes. TranslateAcceleratorW sends the
    // WM_COMMAND straight to the window procedure, so the command, and any message box it opens,
    // has finished before this returns.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE before = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG press{target, WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {}};
    const bool translated =
        TranslateAcceleratorW(window(), session_.window().accelerators(), &press) != 0;
    keys[VK_CONTROL] = before;
    SetKeyboardState(keys);
    return translated;
  }

  std::string title() { return windowText(window()); }

  std::string listItem(HWND list, bool listBox, int index) {
    wchar_t text[256] = {};
    // Uses LB_GETTEXT for list boxes and CB_GETLBTEXT for combo boxes, with a 256-character
    // buffer.
    SendMessageW(list, listBox ? LB_GETTEXT : CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return db::utf8FromWide(text);
  }

  ComThread com_;
  testing::TempDir dir_;
  std::string programFolder_;
  std::string databasePath_;
  std::vector<db::Byte> image_;
  EditorSession session_;
};

TEST_F(MainWindowTest, StartShowsTeamOnesFirstPlayerInTheDesignedControls) {
  const forms::FormSpec form = forms::mainWindowForm();
  for (const auto& row : form.controls) {
    HWND shown = control(row.name);
    ASSERT_NE(shown, nullptr) << row.name;
    // Boxes and drop-down lists show the player; every other row its caption.
    if (row.kind != forms::ControlKind::TextBox && row.kind != forms::ControlKind::ComboBox) {
      EXPECT_EQ(windowText(shown), row.caption) << row.name;
    }
  }
  RECT client{};
  GetClientRect(window(), &client);
  const UINT dpi = session_.window().dpi();
  // The client area is compared with the form's twips converted at the window's own dpi, so the
  // test passes on any monitor scale.
  EXPECT_EQ(client.right, pixelsFromTwips(form.clientWidth, dpi));
  EXPECT_EQ(client.bottom, pixelsFromTwips(form.clientHeight, dpi));

  // The title is exactly the path, with no trailing marker.
  EXPECT_EQ(title(), databasePath_) << "no unsaved-edits marker after start";
  HWND teams = control("cboTeams");
  EXPECT_EQ(SendMessageW(teams, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(listItem(teams, false, 0), "Team 1");
  HWND players = control("lstPlayers");
  // Team 1 of the standard image has six players. List index 0 shows player 1, because
  // currentPlayer counts from 1.
  EXPECT_EQ(SendMessageW(players, LB_GETCOUNT, 0, 0), 6);
  EXPECT_EQ(SendMessageW(players, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(listItem(players, true, 0), "T1 Player 1");
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "T1 Player 1");
  EXPECT_EQ(session_.editor().currentPlayer(), 1);
}

// The user picks an entry: the selection moves and the control tells the window.
void pick(HWND list, bool listBox, int index) {
  SendMessageW(list, listBox ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(GetParent(list), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(list), listBox ? LBN_SELCHANGE : CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

// Counts the titles `window` is given while it lives.
class TitleCounter {
 public:
  explicit TitleCounter(HWND window) : window_(window) {
    SetWindowSubclass(window_, count, 1, reinterpret_cast<DWORD_PTR>(&titles_));
  }
  TitleCounter(const TitleCounter&) = delete;
  TitleCounter& operator=(const TitleCounter&) = delete;
  ~TitleCounter() { RemoveWindowSubclass(window_, count, 1); }
  int titles() const { return titles_; }

 private:
  static LRESULT CALLBACK count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR titles) {
    if (message == WM_SETTEXT) ++*reinterpret_cast<int*>(titles);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  HWND window_;
  int titles_ = 0;
};

TEST_F(MainWindowTest, PickedTeamsAndPlayersAreShownWithoutAnEditMarked) {
  // Counting WM_SETTEXT shows the title is never set at all while browsing, not merely set back to
  // the same text.
  const TitleCounter counter(window());
  pick(control("lstPlayers"), true, 2);
  EXPECT_EQ(session_.editor().currentPlayer(), 3);
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "T1 Player 3");
  pick(control("cboTeams"), false, 1);
  EXPECT_EQ(session_.editor().loadedTeam(), 2);
  // Team 2 of the standard image holds three players.
  EXPECT_EQ(SendMessageW(control("lstPlayers"), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "T2 Player 1");
  // Showing a player is no edit, though it changes every box: the marker never shows.
  EXPECT_EQ(title(), databasePath_);
  EXPECT_EQ(counter.titles(), 0);
  EXPECT_EQ(listItem(control("lstPlayers"), true, 0), "T2 Player 1");

  // A player's drop-down list changed by the user is an edit.
  HWND hat = control("cboHat");
  // Picks whichever of entries 0 and 1 is not current, so the selection really changes.
  pick(hat, false, SendMessageW(hat, CB_GETCURSEL, 0, 0) == 0 ? 1 : 0);
  EXPECT_EQ(title(), databasePath_ + "*");
}

// The list sends no change for the team already selected; picking it again reloads it all the
// same, after the question any other team asks.
TEST_F(MainWindowTest, PickingTheSelectedTeamAgainReloadsIt) {
  HWND teams = control("cboTeams");
  // Typing marks an edit, so reloading the team has to ask first.
  type(box(TextBox::txtRealName), "Q");
  // Opening the list and pressing Enter closes it on the same team, without a selection change.
  SendMessageW(teams, CB_SHOWDROPDOWN, TRUE, 0);
  {
    // IDNO is the second button, Discard, so the typed Q is thrown away and team 1 is reloaded.
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDNO); });
    SendMessageW(teams, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(answerer.seen().buttons, (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
  }
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "T1 Player 1");
  EXPECT_EQ(title(), databasePath_);

  // Another team picked in the drop-down loads once; closing it with Escape picks nothing.
  SendMessageW(teams, CB_SHOWDROPDOWN, TRUE, 0);
  // Down and then Return choose the next team while the list is open.
  SendMessageW(teams, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(teams, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(session_.editor().loadedTeam(), 2);
  type(box(TextBox::txtRealName), "Q");
  SendMessageW(teams, CB_SHOWDROPDOWN, TRUE, 0);
  // Escape closes the list without choosing. No question is expected, so the typed Q and the
  // unsaved marker stay.
  SendMessageW(teams, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(title(), databasePath_ + "*");
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "Q");
}

TEST_F(MainWindowTest, ATeamWithoutPlayersDisablesThePlayersControls) {
  // Index 2 is a team with no players in the standard image.
  pick(control("cboTeams"), false, 2);
  EXPECT_EQ(SendMessageW(control("lstPlayers"), LB_GETCOUNT, 0, 0), 0);
  for (const HWND player : {box(TextBox::txtRealName), box(editor::txtBat(0)), control("cboHat")}) {
    EXPECT_FALSE(IsWindowEnabled(player));
  }
  EXPECT_TRUE(IsWindowEnabled(control("cboTeams")));
  pick(control("cboTeams"), false, 0);
  EXPECT_TRUE(IsWindowEnabled(box(TextBox::txtRealName)));
  EXPECT_TRUE(IsWindowEnabled(control("cboHat")));
}

TEST_F(MainWindowTest, APlayerThatCannotBeStoredKeepsTheListOnIt) {
  // Runs beyond what the file's 16 bits hold.
  type(box(editor::txtStats(2)), "99999");
  {
    // The error box has only OK. Its text must name the field that failed.
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDOK); });
    pick(control("lstPlayers"), true, 3);
    EXPECT_NE(answerer.seen().text.find("Runs"), std::string::npos) << answerer.seen().text;
  }
  // The selection returns to index 0, player 1 stays loaded and the typed value is kept, so the
  // user can correct it.
  EXPECT_EQ(SendMessageW(control("lstPlayers"), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(session_.editor().currentPlayer(), 1);
  EXPECT_EQ(session_.window().text(editor::txtStats(2)), "99999");
}

TEST_F(MainWindowTest, ControlsMoveWithTheMonitorsDpi) {
  const forms::FormSpec form = forms::mainWindowForm();
  RECT suggested{0, 0, 100, 100};
  // Reports a move to 192 dpi with a small suggested rectangle. Every control is then expected at
  // its designed twips rescaled to 192.
  SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(session_.window().dpi(), 192U);
  for (const char* name : {"cboTeams", "lstPlayers", "Frame1"}) {
    const auto row = std::find_if(form.controls.begin(), form.controls.end(),
                                  [&](const forms::ControlSpec& c) { return c.name == name; });
    RECT bounds{};
    GetWindowRect(control(name), &bounds);
    // Converts both corners of the screen rectangle into the main window's client coordinates.
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, pixelsFromTwips(row->rect.left, 192)) << name;
    EXPECT_EQ(bounds.right - bounds.left, pixelsFromTwips(row->rect.width, 192)) << name;
  }
  // The designed client area at the new dpi, scrolling where the screen cannot hold all of it.
  RECT client{};
  GetClientRect(window(), &client);
  EXPECT_LE(client.right, pixelsFromTwips(form.clientWidth, 192));
  for (const int bar : {SB_HORZ, SB_VERT}) {
    // With SIF_RANGE the range runs from 0 to nMax, so nMax + 1 is the content size in pixels.
    SCROLLINFO content{sizeof content, SIF_RANGE};
    GetScrollInfo(window(), bar, &content);
    EXPECT_EQ(content.nMax + 1,
              pixelsFromTwips(bar == SB_HORZ ? form.clientWidth : form.clientHeight, 192));
  }
}

TEST_F(MainWindowTest, MenusAndShortcutsComeFromTheTable) {
  HMENU bar = GetMenu(window());
  const std::vector<forms::MenuSpec> menus = forms::mainMenus();
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(menus.size()));
  std::vector<ACCEL> accelerators(
      static_cast<size_t>(CopyAcceleratorTableW(session_.window().accelerators(), nullptr, 0)));
  CopyAcceleratorTableW(session_.window().accelerators(), accelerators.data(),
                        static_cast<int>(accelerators.size()));
  size_t shortcuts = 0;
  const auto menuText = [](HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return db::utf8FromWide(text);
  };
  for (int m = 0; m < static_cast<int>(menus.size()); ++m) {
    const forms::MenuSpec& designed = menus[static_cast<size_t>(m)];
    EXPECT_EQ(menuText(bar, m), designed.caption);
    HMENU menu = GetSubMenu(bar, m);
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(designed.items.size())) << designed.name;
    for (int i = 0; i < static_cast<int>(designed.items.size()); ++i) {
      const forms::MenuItemSpec& item = designed.items[static_cast<size_t>(i)];
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_ID;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
      // A separator is the only kind of item with an empty design name, and it has no caption or
      // id to check.
      EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.name.empty()) << item.name;
      if (item.name.empty()) continue;
      std::string expected = item.caption;
      // A shortcut adds a tab and Ctrl plus its key to the caption, for example "Save\tCtrl+S".
      if (item.shortcut) expected += std::string("\tCtrl+") + item.shortcut->key;
      EXPECT_EQ(menuText(menu, i), expected);
      if (!item.shortcut) continue;
      ++shortcuts;
      const bool found = std::any_of(accelerators.begin(), accelerators.end(), [&](const ACCEL& a) {
        // The accelerator must carry the item's command id, its key, and exactly the virtual-key
        // and Ctrl flags.
        return a.cmd == info.wID && a.key == item.shortcut->key && a.fVirt == (FVIRTKEY | FCONTROL);
      });
      EXPECT_TRUE(found) << item.name;
    }
  }
  // The table holds exactly as many entries as there are menu shortcuts, so it has nothing beyond
  // the menus.
  EXPECT_EQ(accelerators.size(), shortcuts);
}

TEST_F(MainWindowTest, TypedNameSavedWithCtrlSAndYesIsWrittenToTheFile) {
  type(box(TextBox::txtRealName), "Zed Newname");
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "Zed Newname");
  EXPECT_EQ(title(), databasePath_ + "*");
  {
    // Yes answers "Save current player?"; the message box test shows IDYES is the first button.
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDYES); });
    EXPECT_TRUE(pressCtrl(box(TextBox::txtRealName), 'S'));
    EXPECT_EQ(answerer.seen().text, "Save current player?");
  }
  // The expected file is the image with player 1 of team 1 renamed: the name array is cleared and
  // then filled byte by byte, and the spoof name set equal to it.
  std::vector<db::Byte> expected = image_;
  db::PlayerRecord player = testing::playerAt(expected, 1, 1);
  player.realName = {};
  const std::string name = "Zed Newname";
  std::copy(name.begin(), name.end(), player.realName.begin());
  player.spoofName = player.realName;
  testing::putPlayer(expected, 1, 1, player);
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == expected);
  EXPECT_EQ(title(), databasePath_);
}

// Player 2 holds what a save tidies: looking at him is no edit, and Ctrl+S and Yes store him as
// designed though nothing was typed.
TEST_F(MainWindowTest, AnUnEditedPlayerSavedWithCtrlSAndYesIsStoredAsDesigned) {
  std::vector<db::Byte> untidy = image_;
  // The untidy record is written after startup. Picking team 2 and then team 1 reloads team 1 from
  // the file, so the window shows the untidy player without anything being typed.
  testing::putPlayer(untidy, 1, 2, testing::untidyPlayer(testing::playerAt(image_, 1, 2)));
  testing::writeFileBytes(databasePath_, untidy);
  pick(control("cboTeams"), false, 1);
  pick(control("cboTeams"), false, 0);
  pick(control("lstPlayers"), true, 1);
  EXPECT_EQ(title(), databasePath_) << "browsing marks nothing";
  {
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDYES); });
    EXPECT_TRUE(pressCtrl(control("lstPlayers"), 'S'));
    EXPECT_EQ(answerer.seen().text, "Save current player?");
  }
  std::vector<db::Byte> expected = untidy;
  // Only player 2's record changes: it is saved in the designed form of the untidy record.
  testing::putPlayer(expected, 1, 2, testing::savedAsDesigned(testing::playerAt(untidy, 1, 2)));
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == expected);
  EXPECT_EQ(title(), databasePath_);
}

// Merge and Save write what Reload Team, the same name typed again and Save write.
TEST_F(MainWindowTest, MergeAndSaveWriteWhatReloadAndTheSameEditTypedAgainWrite) {
  pick(control("lstPlayers"), true, 1);
  type(box(TextBox::txtRealName), "Merged Name");
  std::vector<db::Byte> changed = image_;
  // Halves batting ability 0 of each team 1 slot (integer division, so 75 becomes 37) and untidies
  // slot 2. This is written while "Merged Name" is typed, so the file no longer matches what was
  // loaded.
  for (int slot = 1; slot <= 6; ++slot) {
    db::PlayerRecord player = testing::playerAt(changed, 1, slot);
    player.battingAbilities[0] = static_cast<db::Byte>(player.battingAbilities[0] / 2);
    testing::putPlayer(changed, 1, slot, slot == 2 ? testing::untidyPlayer(player) : player);
  }
  testing::writeFileBytes(databasePath_, changed);
  // Yes to "Save current player?", then the button of the changed team's question.
  const auto saveAnd = [this](int button) {
    BoxAnswerer answerer([button](HWND box, HWND) {
      click(box, IDYES);
      while (IsWindow(box)) Sleep(10);
      HWND changedTeam = waitForDialog(L"Zelbor Player Editor");
      if (changedTeam != nullptr) click(changedTeam, button);
    });
    EXPECT_TRUE(pressCtrl(box(TextBox::txtRealName), 'S'));
    answerer.seen();
  };
  const auto saveWithYes = [this] {
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDYES); });
    EXPECT_TRUE(pressCtrl(box(TextBox::txtRealName), 'S'));
    answerer.seen();
  };

  saveAnd(IDNO);  // Merge
  // Merge only brings the file's team into the window, keeping the typed name; the file is
  // untouched until the next save.
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == changed) << "nothing written before Save";
  EXPECT_EQ(session_.window().text(TextBox::txtRealName), "Merged Name");
  saveWithYes();
  std::vector<db::Byte> expected = changed;
  db::PlayerRecord renamed = testing::playerAt(changed, 1, 2);
  renamed.realName = testing::namedPlayer("Merged Name").realName;
  // Expected: the changed slot 2 with the merged name and stored as designed; the other slots keep
  // their halved abilities.
  testing::putPlayer(expected, 1, 2, testing::savedAsDesigned(renamed));
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == expected);

  // The changed file is restored, so the Reload path starts from the same bytes as the Merge path.
  testing::writeFileBytes(databasePath_, changed);
  saveAnd(IDYES);  // Reload Team
  // Reload Team drops the typed name and writes nothing. Typing the same name again and saving
  // must then give the bytes Merge gave.
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == changed);
  type(box(TextBox::txtRealName), "Merged Name");
  saveWithYes();
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == expected);
  EXPECT_EQ(title(), databasePath_);
}

TEST_F(MainWindowTest, AbilityBoxTakesOnlyDigitsAndItsBarFollows) {
  HWND ability = box(editor::txtBat(0));
  // The box keeps only digits, so "7x5" leaves "75". The bar width and colour are then those that
  // abilityBar gives for 75.
  type(ability, "7x5");
  EXPECT_EQ(session_.window().text(editor::txtBat(0)), "75");
  const editor::AbilityBar expected = editor::abilityBar(75);
  RECT bounds{};
  GetWindowRect(ability, &bounds);
  EXPECT_EQ(bounds.right - bounds.left,
            pixelsFromTwips(expected.widthTwips, session_.window().dpi()));
  HDC dc = GetDC(ability);
  // Asks the parent for the edit's colour, as the box does when it paints. The brush it returns is
  // described through GetObjectW to read its colour.
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      window(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(ability)));
  ReleaseDC(ability, dc);
  LOGBRUSH described{};
  ASSERT_NE(GetObjectW(brush, sizeof described, &described), 0);
  EXPECT_EQ(described.lbColor,
            RGB(expected.colour.red, expected.colour.green, expected.colour.blue));
  EXPECT_EQ(title(), databasePath_ + "*");
}

TEST_F(MainWindowTest, ClosingWithEditsAsksToSaveDiscardOrCancel) {
  type(box(TextBox::txtRealName), "Q");
  {
    // Cancel is posted as a command rather than clicked, as Escape does in a box with a Cancel
    // button.
    BoxAnswerer answerer([](HWND box, HWND) { PostMessageW(box, WM_COMMAND, IDCANCEL, 0); });
    SendMessageW(window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(answerer.seen().buttons, (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
  }
  ASSERT_TRUE(IsWindow(window())) << "Cancel keeps the window";
  EXPECT_EQ(title(), databasePath_ + "*");
  // The handle is kept so that, after the close, IsWindow can test this same window.
  HWND closing = window();
  {
    // IDNO is Discard: the window closes without writing, so the file still holds the original
    // image.
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDNO); });
    SendMessageW(closing, WM_CLOSE, 0, 0);
  }
  EXPECT_FALSE(IsWindow(closing)) << "Discard closes it";
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == image_);
}

// The window's Export through its file dialog, the workbook chosen: the same bytes as
// zelbor-db export --format xlsx --names writes with the same list files.
TEST_F(MainWindowTest, AWorkbookExportedThroughTheWindowIsTheCommandLinesWorkbook) {
  if (!exchange::buildHasXlsx()) GTEST_SKIP() << "this build has no xlsx";
  const std::string workbook = dir_.file("players.xlsx");
  // The user runs on its own thread because the Ctrl+E below blocks this thread in the dialog's
  // modal loop. It selects the first file type and sends the notification, since CB_SETCURSEL
  // sends none. It then fills in the name and posts OK.
  std::thread user([&] {
    HWND dialog = waitForDialog(L"Export Players");
    ASSERT_NE(dialog, nullptr);
    HWND types = GetDlgItem(dialog, kFileTypeList);
    SendMessageW(types, CB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeList, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(types));
    SetDlgItemTextW(dialog, kFileNameBox, db::wideFromUtf8(workbook).c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  {
    BoxAnswerer answerer([](HWND box, HWND) { click(box, IDOK); });
    EXPECT_TRUE(pressCtrl(window(), 'E'));
    // The join happens inside the answerer's scope, so the box reporting the export is still
    // answered.
    user.join();
    EXPECT_THAT(answerer.seen().text, ::testing::HasSubstr("players were exported"));
  }
  const std::string expected = dir_.file("expected.xlsx");
  std::ostringstream out, err;
  // Runs the command-line export with the same program folder, so both workbooks come from the
  // same list files. A nonzero exit prints its error output.
  ASSERT_EQ(cli::runCli({"export", databasePath_, "--format", "xlsx", "--names", "--output",
                         expected},
                        out, err, {db::systemFileSystem(), db::Path::fromUtf8(programFolder_)}),
            0)
      << err.str();
  EXPECT_TRUE(testing::readFileBytes(workbook) == testing::readFileBytes(expected));
  // Exporting only reads the database, so its bytes are unchanged.
  EXPECT_TRUE(testing::readFileBytes(databasePath_) == image_);
}

}  // namespace
}  // namespace zelbor::win32
