/*
 * Gathers every text the editor's windows can show on the sample database, by control name, for
 * the tests that check texts fit. Each form's design captions come first. The editor is then
 * driven through every team and player to collect the main window's boxes, lists and bar widths,
 * each team's line-ups and the batch window's current-team caption. The slider labels over their
 * whole range and the file hash close the set.
 */
#include "shown_texts.h"

#include <stdexcept>

#include "batch/batch_factors.h"
#include "editor/controls.h"
#include "editor_fixture.h"
#include "forms/batch_form.h"
#include "forms/file_verify_form.h"
#include "forms/lineup_form.h"
#include "forms/main_window_form.h"
#include "sample/sample_database.h"

namespace zelbor::testing {
namespace {

ShownTexts captionsOf(forms::FormSpec form) {
  ShownTexts shown{std::move(form), {}, {}};
  for (const forms::ControlSpec& row : shown.form.controls) {
    // Only controls with a caption enter texts, under their own names.
    if (!row.caption.empty()) shown.texts[row.name].insert(row.caption);
  }
  return shown;
}

// Blanks after a stored name or text show nothing: only the visible part must fit.
std::string visible(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void addViewTexts(const FakeView& view, ShownTexts& shown) {
  for (const auto& [box, text] : view.texts) {
    shown.texts[editor::designName(box)].insert(visible(text));
  }
  for (const auto& [list, items] : view.items) {
    for (const std::string& item : items) {
      shown.texts[std::string(editor::designName(list))].insert(visible(item));
    }
  }
  for (const auto& [row, bar] : view.bars) {
    const editor::TextBox box = editor::abilityBox(row);
    // Each bar's width is keyed by its ability box's name and that box's visible text; the same
    // text met again keeps the width seen last.
    shown.widths[editor::designName(box)][visible(view.text(box))] = bar.second;
  }
}

}  // namespace

std::vector<ShownTexts> textsOfTheSampleDatabase() {
  // The harness runs under its default folder.
  EditorHarness harness;
  if (harness.start(sample::makeSampleDatabase()) != editor::StartupOutcome::Ready) {
    throw std::runtime_error("the editor did not start on the sample database");
  }
  ShownTexts main = captionsOf(forms::mainWindowForm());
  ShownTexts batch = captionsOf(forms::batchForm());
  ShownTexts hash = captionsOf(forms::fileVerifyForm());
  ShownTexts lineups = captionsOf(forms::lineupForm());
  FakeView& view = harness.view;
  const std::vector<std::string> teams = view.listItems(editor::ListControl::cboTeams);
  for (int team = 0; team < static_cast<int>(teams.size()); ++team) {
    harness.pickTeam(team);
    // The player count is read after each pick, as each team fills the list with its own players.
    const int players = static_cast<int>(view.listItems(editor::ListControl::lstPlayers).size());
    for (int player = 0; player < players; ++player) {
      harness.pickPlayer(player);
      // The main window's texts are gathered after every player is picked.
      addViewTexts(view, main);
    }
    batch.texts["optCurrent"].insert(forms::currentTeamCaption(teams[team]));
    // Each line-up shown is kept in view.shownLineups and read after the loop.
    harness.editor.mnuLineup_Click();
  }
  for (const editor::LineupLines& lines : view.shownLineups) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (const std::string& line : lines[i]) {
        // The texts of line list i go under the i-th name in kLineupListNames.
        lineups.texts[forms::kLineupListNames[i]].insert(visible(line));
      }
    }
  }
  // Each slider's label follows it over its whole range.
  for (int value = batch::kSliderMinimum; value <= batch::kSliderMaximum; ++value) {
    // Elements 0 to 3 of both lblBat and lblBowl get every label.
    for (int i = 0; i < 4; ++i) {
      for (const char* array : {"lblBat", "lblBowl"}) {
        batch.texts[forms::arrayElement(array, i)].insert(batch::percentLabel(value));
      }
    }
  }
  harness.editor.mnuFileHash_Click();
  // The file hash window shows the hashes the menu command gave.
  hash.texts["txtHash"].insert(view.shownHashes.begin(), view.shownHashes.end());
  return {main, batch, hash, lineups};
}

}  // namespace zelbor::testing
