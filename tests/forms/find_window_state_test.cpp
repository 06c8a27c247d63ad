/*
 * Tests `FindWindowState`, which lists the players `playersContaining` matches for the typed text
 * and keeps one highlighted row within those matches. It enables Go, and yields a picked player,
 * only while a real match is highlighted. With no match, it shows a single explanatory row that
 * can never be highlighted. The last test checks that `findForm` lays its controls out in tab
 * order and inside the client area.
 */
#include "forms/find_window_state.h"

#include <gtest/gtest.h>

#include "forms/find_form.h"
#include "support/player_matches.h"

namespace zelbor::forms {
namespace {

TEST(FindWindowState, TheFirstMatchIsHighlightedAndGoNeedsAMatch) {
  FindWindowState state(playersContaining);
  // With nothing typed, all three findable players are listed in `findablePlayers` order, and the
  // first is highlighted.
  EXPECT_EQ(state.entries(),
            (std::vector<std::string>{"Dan Archer \u2014 Australia",
                                      "Ann \u00C4rger \u2014 England", "Ravi Shan \u2014 India"}));
  EXPECT_EQ(state.highlighted(), 0);
  EXPECT_TRUE(state.goEnabled());

  state.moveHighlight(1);
  // Typing after moving shows that a new list always starts its highlight at row 0.
  state.typed("an");
  EXPECT_EQ(state.entries(),
            (std::vector<std::string>{"Dan Archer \u2014 Australia", "Ravi Shan \u2014 India"}));
  EXPECT_EQ(state.highlighted(), 0) << "a new list starts at its first match";

  state.typed("zz");
  EXPECT_EQ(state.entries(), std::vector<std::string>{"No player's name contains \"zz\"."});
  EXPECT_EQ(state.highlighted(), -1);
  EXPECT_FALSE(state.goEnabled());
  EXPECT_EQ(state.picked(), std::nullopt);
  state.highlight(0);
  // Neither clicking nor moving can reach the row that says nothing matches; the highlight stays
  // at -1.
  state.moveHighlight(1);
  EXPECT_EQ(state.highlighted(), -1) << "the line saying none matches cannot be highlighted";
  EXPECT_EQ(state.picked(), std::nullopt);
}

TEST(FindWindowState, UpAndDownMoveTheHighlightWithinTheMatches) {
  const struct {
    std::vector<int> steps;
    int highlighted;
  } cases[] = {
      {{}, 0},   {{1}, 1},     {{1, 1}, 2},     {{1, 1, 1}, 2},
      {{-1}, 0}, {{1, -1}, 0}, {{1, 1, -1}, 1}, {{1, 1, 1, 1, -1}, 1},
  };
  for (const auto& c : cases) {
    FindWindowState state(playersContaining);
    for (const int step : c.steps) state.moveHighlight(step);
    EXPECT_EQ(state.highlighted(), c.highlighted) << c.steps.size() << " steps";
    // The picked player is the highlighted row's entry in `findablePlayers`.
    EXPECT_EQ(state.picked()->slot,
              findablePlayers()[static_cast<std::size_t>(c.highlighted)].slot);
  }
}

TEST(FindWindowState, AClickedRowIsPickedUnlessItIsNoMatch) {
  FindWindowState state(playersContaining);
  state.highlight(2);
  EXPECT_EQ(state.picked()->team, 9);
  state.highlight(3);
  // Row 3 is past the last match and -1 is no row, so both clicks are ignored and row 2 stays
  // highlighted.
  state.highlight(-1);
  EXPECT_EQ(state.highlighted(), 2);
}

TEST(FindForm, TheBoxComesFirstAndEveryControlLiesInsideTheWindow) {
  const FormSpec form = findForm();
  EXPECT_EQ(form.name, "frmFindPlayer");
  EXPECT_EQ(form.caption, "Find Player");
  std::vector<std::string> names;
  for (const ControlSpec& row : form.controls) {
    names.push_back(row.name);
    EXPECT_GE(row.rect.left, 0) << row.name;
    EXPECT_GE(row.rect.top, 0) << row.name;
    // Each control's right and bottom edges must be within the client width and height.
    EXPECT_LE(row.rect.left + row.rect.width, form.clientWidth) << row.name;
    EXPECT_LE(row.rect.top + row.rect.height, form.clientHeight) << row.name;
  }
  // The order is the tab order, so the text box takes focus first.
  EXPECT_EQ(names, (std::vector<std::string>{"txtFind", "lstMatches", "cmdOK", "cmdCancel"}));
  EXPECT_EQ(form.controls[2].caption, "&Go to Player");
  EXPECT_EQ(form.controls[3].caption, "&Cancel");
}

}  // namespace
}  // namespace zelbor::forms
