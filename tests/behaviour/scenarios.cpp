// The behaviour both front ends share, written once as a table of scenarios and played by each
// front end's driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_factors.h"
#include "db/database.h"
#include "db/file_system.h"
#include "db/player_record.h"
#include "driver.h"
#include "sample/sample_database.h"
#include "support/database_image.h"
#include "support/temp_file.h"
#include "tools/file_hash.h"

namespace zelbor::behaviour {
namespace {

using Step = std::function<void(Driver&)>;

struct Scenario {
  const char* name;
  std::vector<Step> steps;
};

Step clear(std::string box) {
  return [=](Driver& d) { d.clear(box); };
}
Step type(std::string box, std::string text) {
  return [=](Driver& d) { d.type(box, text); };
}
Step paste(std::string box, std::string text) {
  return [=](Driver& d) { d.paste(box, text); };
}
Step press(std::string control, Key key) {
  return [=](Driver& d) { d.press(control, key); };
}
Step hold(Key key) {
  return [=](Driver& d) { d.hold(key); };
}
Step pick(std::string list, int index) {
  return [=](Driver& d) { d.pick(list, index); };
}
Step choose(std::string item) {
  return [=](Driver& d) { d.choose(item); };
}
Step click(std::string caption) {
  return [=](Driver& d) { d.click(caption); };
}

Step expectWindow(std::string name) {
  return [=](Driver& d) { EXPECT_EQ(d.openWindow(), name); };
}
// The open question; an empty text is not compared.
Step expectQuestion(std::string text, std::vector<std::string> buttons, std::string defaultButton) {
  return [=](Driver& d) {
    ASSERT_EQ(d.openWindow(), "question");
    const Question shown = d.question();
    if (!text.empty()) {
      EXPECT_EQ(shown.text, text);
    }
    // Each platform lays the buttons out in its own order.
    std::vector<std::string> shownButtons = shown.buttons;
    std::vector<std::string> expectedButtons = buttons;
    std::ranges::sort(shownButtons);
    std::ranges::sort(expectedButtons);
    EXPECT_EQ(shownButtons, expectedButtons);
    EXPECT_EQ(shown.defaultButton, defaultButton);
  };
}
Step expectText(std::string control, std::string text) {
  return [=](Driver& d) { EXPECT_EQ(d.text(control), text) << control; };
}
Step expectSelected(std::string list, int index) {
  return [=](Driver& d) { EXPECT_EQ(d.selected(list), index) << list; };
}
Step expectEnabled(std::string control, bool enabled) {
  return [=](Driver& d) { EXPECT_EQ(d.enabled(control), enabled) << control; };
}
Step expectDefault(std::string button, bool isDefault) {
  return [=](Driver& d) { EXPECT_EQ(d.isDefault(button), isDefault) << button; };
}
Step expectCaption(std::string button, std::string caption) {
  return [=](Driver& d) { EXPECT_EQ(d.caption(button), caption) << button; };
}
// The title is the database's path, followed by "*" while there are unsaved edits.
Step expectUnsavedMark(bool marked) {
  return [=](Driver& d) { EXPECT_EQ(d.title(), d.databasePath() + (marked ? "*" : "")); };
}

// The whole file equals the sample with team 1's first player changed by `change`, then stored
// from the controls as a save stores him.
Step expectFirstPlayerSaved(void (*change)(db::PlayerRecord&)) {
  return [=](Driver& d) {
    std::vector<db::Byte> expected = sample::makeSampleDatabase();
    db::PlayerRecord player = testing::playerAt(expected, 1, 1);
    change(player);
    testing::putPlayer(expected, 1, 1, testing::savedAsDesigned(player));
    EXPECT_TRUE(testing::readFileBytes(d.databasePath()) == expected);
  };
}
Step expectFileUnchanged() {
  return [](Driver& d) {
    EXPECT_TRUE(testing::readFileBytes(d.databasePath()) == sample::makeSampleDatabase());
  };
}

// What team 1's first player holds in the file, as his ability box shows it.
Step expectFileBattingShown(int ability) {
  return [=](Driver& d) {
    const db::PlayerRecord player =
        testing::playerAt(testing::readFileBytes(d.databasePath()), 1, 1);
    EXPECT_EQ(d.text("txtBat(" + std::to_string(ability) + ")"),
              std::to_string(player.battingAbilities.at(static_cast<std::size_t>(ability))));
  };
}

// The file hash window shows the hash of the file as it stands.
void expectFileHashShown(Driver& d) {
  const db::Result<db::Database> database =
      db::Database::open(db::systemFileSystem(), db::Path::fromUtf8(d.databasePath()));
  ASSERT_TRUE(database);
  const db::Result<std::string> hash = tools::fileHash(database.value());
  ASSERT_TRUE(hash);
  EXPECT_EQ(d.text("txtHash"), hash.value());
}

// Enter on the highlighted match shows that player: his name and his team's entry.
void enterOpensTheHighlightedPlayer(Driver& d) {
  const std::string entry = d.text("lstMatches");
  const std::string name = entry.substr(0, entry.find(" \u2014 "));
  const std::string team = entry.substr(entry.find(" \u2014 ") + std::string(" \u2014 ").size());
  d.press("txtFind", Key::Enter);
  EXPECT_EQ(d.openWindow(), "");
  std::string shown = d.text("txtRealName");
  shown.erase(shown.find_last_not_of(' ') + 1);
  EXPECT_EQ(shown, name);
  // The match names the team with its number.
  EXPECT_NE(team.find(d.text("cboTeams")), std::string::npos) << team;
}

const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> table = {
      // A question without Cancel cannot be dismissed: Escape answers nothing, Enter the default.
      {"EscapeLeavesAYesNoQuestionOpenAndEnterAnswersItsDefault",
       {clear("txtBat(0)"), type("txtBat(0)", "77"), choose("mnuSave"),
        expectQuestion("Save current player?", {"Yes", "No"}, "Yes"), press("", Key::Escape),
        expectWindow("question"), press("", Key::Enter), expectWindow(""),
        expectUnsavedMark(false)}},
      {"AKeyHeldBeforeAQuestionOpenedAnswersNothing",
       {clear("txtBat(0)"), type("txtBat(0)", "77"), choose("mnuSave"), hold(Key::Enter),
        hold(Key::Escape), expectWindow("question"), click("No"), expectWindow(""),
        expectUnsavedMark(true), expectFileUnchanged()}},
      // A space is typed like any character: refused where the box is full. A paste holding a
      // character the box refuses (a tab: every box holds one line) is refused whole.
      {"TypedAndPastedTextPassesTheBoxsRules",
       {clear("txtBat(0)"), type("txtBat(0)", "1a2"), expectText("txtBat(0)", "12"),
        type("txtBat(0)", " "), expectText("txtBat(0)", "12"), clear("txtBat(1)"),
        type("txtBat(1)", " "), expectText("txtBat(1)", " "), clear("txtRealName"),
        paste("txtRealName", "Ann\tLee"), expectText("txtRealName", ""),
        paste("txtRealName", "Ann Lee"), expectText("txtRealName", "Ann Lee")}},
      // Picking the team on screen again reloads it, after the question about its edits; Escape
      // answers Cancel there.
      {"RePickingTheTeamAsksAboutEditsThenReloadsIt",
       {clear("txtBat(0)"), type("txtBat(0)", "77"), pick("cboTeams", 0),
        expectQuestion("", {"Save", "Discard", "Cancel"}, "Save"), press("", Key::Escape),
        expectWindow(""), expectText("txtBat(0)", "77"), expectUnsavedMark(true),
        pick("cboTeams", 0), click("Discard"), expectWindow(""), expectFileBattingShown(0),
        expectUnsavedMark(false)}},
      {"SaveWritesTheEditAndClearsTheTitlesMark",
       {expectUnsavedMark(false), clear("txtBat(2)"), type("txtBat(2)", "42"),
        expectUnsavedMark(true), choose("mnuSave"), click("Yes"), expectWindow(""),
        expectUnsavedMark(false),
        expectFirstPlayerSaved([](db::PlayerRecord& player) { player.battingAbilities[2] = 42; })}},
      {"FindHighlightsTheFirstMatchAndEnterOpensTheHighlightedOne",
       {choose("mnuFindPlayer"), expectWindow("frmFindPlayer"), type("txtFind", "qzqx"),
        expectSelected("lstMatches", -1), expectEnabled("cmdOK", false), clear("txtFind"),
        type("txtFind", "a"), expectSelected("lstMatches", 0), expectEnabled("cmdOK", true),
        press("txtFind", Key::Down), press("txtFind", Key::Down), expectSelected("lstMatches", 2),
        press("txtFind", Key::Up), expectSelected("lstMatches", 1),
        enterOpensTheHighlightedPlayer}},
      {"FileHashAndLineupWindowsOpenOverTheMainWindowAndClose",
       {choose("mnuFileHash"), expectWindow("frmFileVerify"), expectFileHashShown, click("OK"),
        expectWindow(""), choose("mnuLineup"), expectWindow("frmLineup"), press("", Key::Escape),
        expectWindow("")}},
      {"BatchSliderValueIsTakenWhereTheKeysLeaveIt",
       {choose("mnuEditAbilities"), expectWindow("frmBatch"), press("sldBat(0)", Key::PageDown),
        expectText("lblBat(0)", batch::percentLabel(10)), press("sldBat(0)", Key::Down),
        press("sldBat(0)", Key::Down), press("sldBat(0)", Key::Down),
        expectText("lblBat(0)", batch::percentLabel(13)), press("", Key::Escape),
        expectWindow("")}},
      // Apply is enabled and the default only with something to apply; without, the other button
      // says Close.
      {"TableWindowsOfferApplyOnlyWithSomethingToApply",
       {clear("txtBat(0)"), type("txtBat(0)", "55"), choose("mnuSave"), click("Yes"),
        // The newest backup holds the file before that save: there is something to apply.
        choose("mnuRestore"), expectWindow("frmBackups"), press("", Key::Enter),
        expectWindow("frmRestoreChanges"), expectEnabled("cmdOK", true),
        expectDefault("cmdOK", true), press("", Key::Escape), expectWindow(""),
        // Saved again unchanged, the newest backup equals the file: nothing to apply.
        choose("mnuSave"), click("Yes"), choose("mnuRestore"), press("", Key::Enter),
        expectWindow("frmRestoreChanges"), expectEnabled("cmdOK", false),
        expectDefault("cmdOK", false), expectDefault("cmdCancel", true),
        expectCaption("cmdCancel", "Close"), press("", Key::Enter), expectWindow(""),
        expectFirstPlayerSaved([](db::PlayerRecord& player) { player.battingAbilities[0] = 55; })}},
  };
  return table;
}

void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

class Behaviour : public ::testing::TestWithParam<Scenario> {};

TEST_P(Behaviour, Plays) {
  const std::unique_ptr<Driver> driver = makeDriver();
  driver->run([&] {
    for (const Step& step : GetParam().steps) step(*driver);
  });
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Behaviour, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

std::string withoutMnemonic(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown.push_back(caption[i]);
  }
  return shown;
}

}  // namespace zelbor::behaviour
