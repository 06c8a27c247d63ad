/*
 * Drives the editor through its fake view, prompts, browser and file system to check one edit
 * cycle from end to end: typing into boxes, moving between players and teams, saving, and the
 * look-up. Edits stay in memory, and the player list marks them, until a save writes them or a
 * team change's question drops them. One save asks once and writes every edited player of the
 * loaded team. A value that cannot be stored, a failed write or a failed read leaves memory and
 * the shown player as they were. Each test compares the database's bytes with an image built from
 * the standard one, with the expected players put in.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "db/filesystem_path.h"
#include "db/text_codec.h"
#include "editor/messages.h"
#include "support/editor_fixture.h"

namespace zelbor::testing {
namespace {

using editor::Answer;
using editor::ListControl;
using editor::TextBox;
using editor::txtBat;
using editor::txtShirt;
using editor::txtStats;
using ::testing::HasSubstr;

// Rows given to pickPlayer and pickTeam count from zero, while player and team numbers count from
// one. So row 4 is player 5, and team row 1 shows T2 Player 1.
class EditCycleTest : public EditorFixture {};

TEST_F(EditCycleTest, EditsSurviveMovingBetweenPlayersUntilTheTeamChanges) {
  startOrFail();
  // Row 2 is player 3; his name and first batting box are changed in memory only.
  pickPlayer(2);
  view.type(TextBox::txtRealName, "Renamed Three");
  view.type(txtBat(0), "77");
  // Leaving player 3 keeps his edits without any question; only one question is counted by the end
  // of the test.
  pickPlayer(4);
  EXPECT_EQ(editor.currentPlayer(), 5);
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 5");
  pickPlayer(2);
  EXPECT_EQ(view.text(TextBox::txtRealName), "Renamed Three");
  EXPECT_EQ(view.text(txtBat(0)), "77");
  EXPECT_EQ(view.listItems(ListControl::lstPlayers)[2], "* Renamed Three")
      << "the list shows the stored name, marked as unsaved";

  // Picking another team asks first; Discard drops every unsaved edit.
  pickTeam(1);
  // The question names the team being left, not the one picked.
  EXPECT_EQ(prompts.questions, std::vector<std::string>{"Save changes to Team 1?"});
  EXPECT_EQ(view.text(TextBox::txtRealName), "T2 Player 1");
  pickTeam(0);
  // Back on team 1, player 3 is read again as the file holds him: the rename and the 77 are gone.
  pickPlayer(2);
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 3");
  EXPECT_EQ(prompts.questions.size(), 1U) << "a team without edits is left without a question";
  // Nothing was written, so the file is still the standard image byte for byte.
  EXPECT_EQ(fileBytes(), standardImage());
}

TEST_F(EditCycleTest, OneSaveWritesTheEditsOfTwoPlayersAndNothingElse) {
  startOrFail();
  const std::vector<db::Byte> before = fileBytes();
  pickPlayer(2);
  // The blanks around the name are not stored: the expected record below holds Abcde followed by
  // NUL bytes.
  view.type(TextBox::txtRealName, "  Abcde   ");
  pickPlayer(4);
  // Stats box 2 holds the runs value and shirt box 1 the first shirt number, as the expected
  // record below shows.
  view.type(txtStats(2), "-12");
  view.type(txtShirt(1), "7");
  // One question covers the save of both edited players.
  editor.mnuSave_Click();
  ASSERT_EQ(prompts.questions, std::vector<std::string>{"Save current player?"});

  // The expected file starts from the bytes before the edits, and only players 3 and 5 of team 1
  // are replaced. Any other changed byte would fail the comparison.
  std::vector<db::Byte> expected = before;
  db::PlayerRecord three = playerAt(before, 1, 3);
  three.realName.fill(0);
  const std::string abcde = "Abcde";
  std::copy(abcde.begin(), abcde.end(), three.realName.begin());
  // The save also stores the real name as the spoof name.
  three.spoofName = three.realName;
  putPlayer(expected, 1, 3, three);
  db::PlayerRecord five = playerAt(before, 1, 5);
  five.runsODI = -12;
  five.shirtNumbers[0] = 7;
  putPlayer(expected, 1, 5, five);
  EXPECT_EQ(fileBytes(), expected);
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 5") << "the saved player is shown again";
}

// Players 2 and 4 of team 1 hold what a save tidies. Looking at them is no edit; a save stores the
// player shown from the controls, edited or not, and leaves the player only looked at as he was.
TEST_F(EditCycleTest, ASaveWithoutEditsStoresTheShownPlayerAsDesignedAndBrowsingMarksNothing) {
  // Players 2 and 4 of team 1 are made untidy in the image before the editor opens it.
  std::vector<db::Byte> image = standardImage();
  putPlayer(image, 1, 2, untidyPlayer(playerAt(image, 1, 2)));
  putPlayer(image, 1, 4, untidyPlayer(playerAt(image, 1, 4)));
  startOrFail(image);
  // Row 3 is player 4 and row 1 is player 2. The loop ends on player 2, so he is the one shown
  // when saving below.
  for (const int row : {3, 1}) {
    pickPlayer(row);
    EXPECT_FALSE(editor.hasUnsavedEdits()) << "row " << row;
    EXPECT_FALSE(view.modified) << "row " << row;
  }
  // An rfind at position 0 checks that the row starts with the stored name, so a leading unsaved
  // marker would fail it.
  EXPECT_EQ(view.listItems(ListControl::lstPlayers)[1].rfind("T1 Player 2", 0), 0U)
      << "no unsaved marker";
  EXPECT_EQ(view.listItems(ListControl::lstPlayers)[3].rfind("T1 Player 4", 0), 0U);
  // Leaving the team and coming back reads both players again; with no edits, no question is
  // asked.
  pickTeam(1);
  pickTeam(0);
  pickPlayer(3);
  pickPlayer(1);
  EXPECT_TRUE(prompts.questions.empty()) << "nothing to save, nothing asked";

  // Answers are used in order. The save after this one has none queued and stores the player, so
  // an empty queue acts as Yes.
  prompts.answers = {Answer::No};
  editor.mnuSave_Click();
  EXPECT_EQ(fileBytes(), image) << "No stores nothing";

  editor.mnuSave_Click();
  EXPECT_EQ(prompts.questions.back(), "Save current player?");
  std::vector<db::Byte> expected = image;
  // Only player 2 is expected to change, to the form that savedAsDesigned gives.
  putPlayer(expected, 1, 2, savedAsDesigned(playerAt(image, 1, 2)));
  ASSERT_NE(expected, image) << "the fixture must hold what a save tidies";
  EXPECT_EQ(fileBytes(), expected) << "player 4, only looked at, keeps his bytes";
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 2") << "shown again as stored";
  EXPECT_FALSE(view.modified);

  // A third save stores the same values again; equal bytes show that the stored form does not
  // drift.
  editor.mnuSave_Click();
  EXPECT_EQ(fileBytes(), expected) << "storing a stored player changes nothing";
}

TEST_F(EditCycleTest, AnsweringNoChangesNeitherMemoryNorFile) {
  startOrFail();
  // Player 1 is compared as an encoded record, so every stored byte counts, not only the name.
  const db::PlayerRecord before = memoryPlayer(1);
  view.type(TextBox::txtRealName, "Changed");
  prompts.answers = {Answer::No};
  editor.mnuSave_Click();
  EXPECT_EQ(db::encodePlayerRecord(memoryPlayer(1)), db::encodePlayerRecord(before));
  EXPECT_EQ(fileBytes(), standardImage());
}

TEST_F(EditCycleTest, AValueThatCannotBeStoredIsRefusedWholeAndKeepsThePlayer) {
  // Each case gives a box, a value outside its field's range or character set, and the parts the
  // warning must hold: the field's caption and either the allowed range or the refused character.
  const struct {
    editor::TextBox box;
    std::string typed;
    std::vector<std::string> inMessage;
  } cases[] = {
      {txtShirt(1), "256", {"Shirt Numbers", "0 to 255"}},
      {TextBox::txtTons, "300", {"100s", "0 to 255"}},
      {txtStats(2), "40000", {"Runs", "-32768 to 32767"}},
      {TextBox::txtRealName, "Łukasz", {"Name", "Ł"}},
  };
  startOrFail();
  for (const auto& c : cases) {
    // Messages are cleared for each case, so the counts of one and two below belong to this case
    // alone.
    prompts.messages.clear();
    const auto before = db::encodePlayerRecord(memoryPlayer(1));
    view.type(TextBox::txtDOB, "01/01/99");  // a valid edit that must not be taken either
    view.type(c.box, c.typed);

    // Moving to row 1 is the first attempt to take the edits. It is refused, and the editor stays
    // on player 1 with focus on the bad box.
    pickPlayer(1);
    ASSERT_EQ(prompts.messages.size(), 1u) << c.typed;
    for (const std::string& part : c.inMessage)
      EXPECT_THAT(prompts.messages[0].first, HasSubstr(part));
    EXPECT_EQ(view.focused, editor::Control(c.box));
    EXPECT_EQ(view.selectedIndex(ListControl::lstPlayers), 0)
        << "the list stays on the edited player";
    EXPECT_EQ(editor.currentPlayer(), 1);
    EXPECT_EQ(db::encodePlayerRecord(memoryPlayer(1)), before);

    // Saving checks the same boxes, so it gives a second message and writes nothing.
    editor.mnuSave_Click();
    EXPECT_EQ(prompts.messages.size(), 2u) << "the save is refused the same way";
    EXPECT_EQ(db::encodePlayerRecord(memoryPlayer(1)), before);
    EXPECT_EQ(fileBytes(), standardImage());
    // Showing player 1 again from memory replaces the typed values, so the next case starts from
    // the same unchanged record.
    editor.DisplayPlayer(1);
  }
}

// The message says what the file holds: a write cut short may have put part of the team, a
// failed flush leaves it written but perhaps not on disk; never "nothing was written" for either.
// Saving again then writes the team: our own half-done write is not another program's change.
TEST_F(EditCycleTest, AFailedSaveSaysWhatTheFileHoldsAndASecondSaveWrites) {
  // A separate harness makes one successful save to learn how many writes and flushes a save makes
  // and what the file then holds.
  EditorHarness clean;
  clean.startOrFail();
  clean.view.type(TextBox::txtRealName, "Changed");
  const std::size_t callsBefore = clean.fileSystem.calls().size();
  clean.editor.mnuSave_Click();
  const std::vector<db::Byte> saved = clean.fileBytes();
  // The backup's files are written and flushed first; the database's write and flush are the
  // last of their kind.
  const auto countOf = [&clean, callsBefore](FileCall kind) {
    return std::count(clean.fileSystem.calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                      clean.fileSystem.calls().end(), kind);
  };
  const struct {
    FileCall failing;
    Fault fault;
    const char* onDisk;
  } cases[] = {
      {FileCall::Write, Fault::CutShort, "Team 1 may be part-written."},
      {FileCall::Sync, Fault::Fail, "Team 1 was written but may not be on disk."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onDisk);
    EditorHarness h;
    h.startOrFail();
    const auto before = db::encodePlayerRecord(h.memoryPlayer(1));
    h.view.type(TextBox::txtRealName, "Changed");
    int seen = 0;
    // The rule counts calls of the failing kind from the moment it is set and faults only the last
    // one, which the comment above makes the database's own. For example, if the clean save made 3
    // writes, the third is cut short and the first two go through.
    h.fileSystem.setRule([&c, &seen, last = countOf(c.failing)](int, FileCall call) {
      return call == c.failing && ++seen == last ? c.fault : Fault::None;
    });
    h.editor.mnuSave_Click();
    ASSERT_EQ(h.prompts.messages.size(), 1u);
    const std::string& message = h.prompts.messages[0].first;
    EXPECT_THAT(message, HasSubstr("Saving stopped at team 1 (Team 1)."));
    EXPECT_THAT(message, HasSubstr(h.databasePath));
    EXPECT_THAT(message, HasSubstr("Input/output error"));
    EXPECT_THAT(message, HasSubstr(c.onDisk));
    // Memory keeps the stored record: a failed save takes nothing from the boxes.
    EXPECT_EQ(db::encodePlayerRecord(h.memoryPlayer(1)), before);
    EXPECT_EQ(h.view.text(TextBox::txtRealName), "Changed")
        << "the edit stays in the box for another try";
    // In both cases the write reached the file before the fault, so the file no longer equals the
    // standard image.
    EXPECT_NE(h.fileBytes(), standardImage());
    // Every file opened during the failed save has been closed.
    EXPECT_EQ(h.fileSystem.openFiles(), 0);

    // An empty rule lets every call through. The second save must give no new message and no
    // team-changed question, and must end with the same bytes as the clean save.
    h.fileSystem.setRule({});
    h.editor.mnuSave_Click();
    EXPECT_EQ(h.prompts.messages.size(), 1u);
    EXPECT_TRUE(h.prompts.teamChangedQuestions.empty());
    EXPECT_EQ(h.fileBytes(), saved);
  }
}

TEST_F(EditCycleTest, ValuesWithoutAListItemOrLongerThanTheirBoxComeBackUnchanged) {
  std::vector<db::Byte> image = standardImage();
  // Player 1 gets a role, bat and face with no list item, an ability and a matches count beyond
  // the usual values, a negative runs value and a NaN bowling average.
  db::PlayerRecord odd = playerAt(image, 1, 1);
  odd.role = 7;
  odd.realBat = 40;
  odd.realFace = 600;
  odd.battingAbilities[1] = 150;
  odd.matchesODI = 1000;
  odd.runsODI = -1;
  odd.bowlingAverageODI = std::numeric_limits<float>::quiet_NaN();
  odd.battingAverageODI = 45.5f;
  // The spoof fields are made equal to the real ones, so the unchanged save below can be compared
  // with the whole image.
  odd.spoofName = odd.realName;
  odd.spoofFace = odd.realFace;
  odd.spoofBat = odd.realBat;
  putPlayer(image, 1, 1, odd);
  db::PlayerRecord next = playerAt(image, 1, 2);
  // Player 2 gets face 12, which has a list item, for the picture check at the end.
  next.realFace = next.spoofFace = 12;
  putPlayer(image, 1, 2, next);
  // Pictures exist for face 0 and both stored faces: only the list's selection decides.
  std::filesystem::create_directory(programFolder + "/faces");
  for (const char* face : {"0.jpg", "12.jpg", "600.jpg"}) {
    writeFileBytes(programFolder + "/faces/" + face, {0xFF, 0xD8});
  }
  startOrFail(image);

  // A stored value without a list item leaves its list unselected rather than selecting some other
  // item.
  EXPECT_EQ(view.selectedIndex(ListControl::cboRole), -1);
  EXPECT_EQ(view.selectedIndex(ListControl::cboBat), -1);
  EXPECT_EQ(view.selectedIndex(ListControl::cboFace), -1);
  EXPECT_EQ(view.text(txtBat(1)), "150");
  EXPECT_EQ(view.text(txtStats(0)), "1000");
  EXPECT_EQ(view.text(txtStats(2)), "-1");
  EXPECT_EQ(view.text(TextBox::txtBowlAvge), "NaN");
  EXPECT_EQ(view.text(TextBox::txtBatAvge), "45.5");
  EXPECT_FALSE(view.showsPicture()) << "no selection, no picture";

  view.type(TextBox::txtBatAvge, "99.9");  // averages are shown, never written
  // Nothing editable changed, and lists without a selection keep their stored values, so the save
  // gives the image back.
  editor.mnuSave_Click();
  EXPECT_EQ(fileBytes(), image);

  view.selections[ListControl::cboRole] = 2;  // picking an item stores it
  editor.mnuSave_Click();
  // Only the role takes the picked item; the bat, still unselected, keeps 40.
  EXPECT_EQ(playerAt(fileBytes(), 1, 1).role, 2);
  EXPECT_EQ(playerAt(fileBytes(), 1, 1).realBat, 40);

  // Player 2's face 12 is selected, so its picture shows. Back on player 1 it is cleared, although
  // 600.jpg exists.
  pickPlayer(1);
  EXPECT_TRUE(view.showsPicture());
  pickPlayer(0);
  EXPECT_FALSE(view.showsPicture()) << "the previous player's picture does not stay";
}

TEST_F(EditCycleTest, ATeamWithoutPlayersShowsNothingAndCannotBeSaved) {
  startOrFail();
  // Team row 2 holds no players in the standard image.
  pickTeam(2);
  EXPECT_TRUE(view.listItems(ListControl::lstPlayers).empty());
  EXPECT_FALSE(view.playerControlsEnabled);
  EXPECT_EQ(view.text(TextBox::txtRealName), "");
  EXPECT_EQ(view.selectedIndex(ListControl::cboFace), -1);
  EXPECT_EQ(view.picture, "");
  // With no player shown, the save gives the no-player message and asks nothing.
  editor.mnuSave_Click();
  EXPECT_TRUE(prompts.questions.empty());
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{std::string(editor::messages::kNoPlayerToSave)});
  // The look-up needs a selected player, so no address is opened.
  editor.lblCricInfo_Click();
  EXPECT_TRUE(browser.addresses.empty());
  EXPECT_EQ(fileBytes(), standardImage());

  // Picking a team that has players enables the controls again.
  pickTeam(0);
  EXPECT_TRUE(view.playerControlsEnabled);
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 1");
}

TEST_F(EditCycleTest, AFailedTeamLoadKeepsTheTeamInMemoryAndInTheList) {
  startOrFail();
  view.type(TextBox::txtRealName, "Kept");
  // From here every read fails, so loading team 5 at row 4 fails.
  fileSystem.setRule(
      [](int, FileCall call) { return call == FileCall::Read ? Fault::Fail : Fault::None; });
  pickTeam(4);
  EXPECT_THAT(messageTexts().at(0), HasSubstr(databasePath));
  // The team list goes back to row 0 and the loaded team stays 1, so the list, memory and the next
  // save all refer to the same team.
  EXPECT_EQ(view.selectedIndex(ListControl::cboTeams), 0);
  EXPECT_EQ(editor.loadedTeam(), 1);

  fileSystem.setRule({});
  editor.mnuSave_Click();
  std::vector<db::Byte> expected = standardImage();
  // The expected file puts player 1 as memory holds him after the save; the last line checks that
  // this is the kept name.
  putPlayer(expected, 1, 1, memoryPlayer(1));
  EXPECT_EQ(fileBytes(), expected) << "the save goes to the team memory holds";
  EXPECT_EQ(db::decodeUpToNul(memoryPlayer(1).realName), "Kept");
}

TEST_F(EditCycleTest, TypingRedrawsTheBarsAndTheFaceFollowsTheList) {
  startOrFail();
  view.type(txtBat(0), "90");
  // The fake view fires no change events, so the test calls the handler that typing would trigger.
  editor.txtBat_Change(0);
  EXPECT_EQ(view.bars[0].first, (editor::Colour{255, 80, 80}));
  EXPECT_DOUBLE_EQ(view.bars[0].second, 1580.5);
  // An empty box still draws a bar, of the length checked below.
  view.type(txtBat(0), "");
  editor.txtBat_Change(0);
  EXPECT_DOUBLE_EQ(view.bars[0].second, 280);

  // Selecting item 12 and calling the click handler shows faces/12.jpg under the program folder.
  // Both sides go through filesystemPath, so separators compare equal on each platform.
  view.selections[ListControl::cboFace] = 12;
  editor.cboFace_Click();
  EXPECT_EQ(db::filesystemPath(db::Path::fromUtf8(view.picture)),
            db::filesystemPath(db::Path::fromUtf8(programFolder)) / "faces" / "12.jpg");
}

TEST_F(EditCycleTest, TheLookUpSearchesTheSelectedPlayersEncodedName) {
  std::vector<db::Byte> image = standardImage();
  // Spaces become +, characters with a meaning in a query are percent-encoded, and a Windows-1252
  // byte is turned into UTF-8 first, so one stored byte gives two escapes.
  const struct {
    std::string stored;  // the 32 name bytes, Windows-1252
    std::string query;
  } cases[] = {
      {"Ab Cd", "Ab+Cd"},
      {"Ab Cd" + std::string(27, ' '), "Ab+Cd"},  // trailing blanks are not searched
      {"A&B#C%D+E", "A%26B%23C%25D%2BE"},
      {"Ren\xE9", "Ren%C3%A9"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Case i fills the name of player i + 1, so list row i selects it; bytes after the name stay
    // NUL.
    db::PlayerRecord player = playerAt(image, 1, static_cast<int>(i) + 1);
    player.realName.fill(0);
    std::copy(cases[i].stored.begin(), cases[i].stored.end(), player.realName.begin());
    putPlayer(image, 1, static_cast<int>(i) + 1, player);
  }
  startOrFail(image);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Setting the selection is enough, because the look-up reads the selected row.
    view.selections[ListControl::lstPlayers] = static_cast<int>(i);
    editor.lblCricInfo_Click();
    EXPECT_EQ(browser.addresses.back(),
              "https://stats.espncricinfo.com/ci/engine/stats/analysis.html?search=" +
                  cases[i].query + ";template=analysis");
  }
  // Looking up writes nothing to the database.
  EXPECT_EQ(fileBytes(), image);
}

TEST_F(EditCycleTest, ALookUpThatStartsNoBrowserIsReportedWithItsAddress) {
  startOrFail();
  // The fake browser starts by default, so the first look-up gives no message.
  editor.lblCricInfo_Click();
  EXPECT_TRUE(prompts.messages.empty()) << "a browser that started is not reported";

  // With opens false, the address is still handed to the browser and then reported after a blank
  // line.
  browser.opens = false;
  editor.lblCricInfo_Click();
  ASSERT_EQ(browser.addresses.size(), 2U);
  ASSERT_EQ(prompts.messages.size(), 1U);
  EXPECT_EQ(prompts.messages[0].second, editor::MessageIcon::Warning);
  EXPECT_THAT(prompts.messages[0].first, HasSubstr("No web browser could be started"));
  EXPECT_THAT(prompts.messages[0].first, HasSubstr("\n\n" + browser.addresses[1]));
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 1") << "the player stays on screen";
  EXPECT_EQ(fileBytes(), standardImage());
}

}  // namespace
}  // namespace zelbor::testing
