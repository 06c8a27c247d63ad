#include "forms/find_window_state.h"

#include <gtest/gtest.h>

#include "forms/find_form.h"

namespace zelbor::forms {
namespace {

const std::vector<editor::PlayerMatch> kPlayers = {
    {1, 3, "Team A", "Dan Archer"},
    {5, 12, "Team B", "Ann Arger"},
    {9, 1, "Team C", "Ravi Shan"},
};

std::vector<editor::PlayerMatch> containing(const std::string& text) {
  std::vector<editor::PlayerMatch> found;
  for (const editor::PlayerMatch& player : kPlayers) {
    if (player.name.find(text) != std::string::npos) found.push_back(player);
  }
  return found;
}

TEST(FindWindowState, TheFirstMatchIsHighlightedAndGoNeedsAMatch) {
  FindWindowState state(containing);
  EXPECT_EQ(state.entries(), (std::vector<std::string>{"Dan Archer \u2014 Team A",
                                                       "Ann Arger \u2014 Team B",
                                                       "Ravi Shan \u2014 Team C"}));
  EXPECT_EQ(state.highlighted(), 0);
  EXPECT_TRUE(state.goEnabled());

  state.moveHighlight(1);
  state.typed("an");
  EXPECT_EQ(state.entries(),
            (std::vector<std::string>{"Dan Archer \u2014 Team A", "Ravi Shan \u2014 Team C"}));
  EXPECT_EQ(state.highlighted(), 0) << "a new list starts at its first match";

  state.typed("zz");
  EXPECT_EQ(state.entries(), std::vector<std::string>{"No player's name contains \"zz\"."});
  EXPECT_EQ(state.highlighted(), -1);
  EXPECT_FALSE(state.goEnabled());
  EXPECT_EQ(state.picked(), std::nullopt);
  state.highlight(0);
  state.moveHighlight(1);
  EXPECT_EQ(state.highlighted(), -1) << "the line saying none matches cannot be highlighted";
  EXPECT_EQ(state.picked(), std::nullopt);
}

TEST(FindWindowState, UpAndDownMoveTheHighlightWithinTheMatches) {
  const struct {
    std::vector<int> steps;
    int highlighted;
  } cases[] = {
      {{}, 0},       {{1}, 1},        {{1, 1}, 2},     {{1, 1, 1}, 2},
      {{-1}, 0},     {{1, -1}, 0},    {{1, 1, -1}, 1}, {{1, 1, 1, 1, -1}, 1},
  };
  for (const auto& c : cases) {
    FindWindowState state(containing);
    for (const int step : c.steps) state.moveHighlight(step);
    EXPECT_EQ(state.highlighted(), c.highlighted) << c.steps.size() << " steps";
    EXPECT_EQ(state.picked()->slot, kPlayers[static_cast<std::size_t>(c.highlighted)].slot);
  }
}

TEST(FindWindowState, AClickedRowIsPickedUnlessItIsNoMatch) {
  FindWindowState state(containing);
  state.highlight(2);
  EXPECT_EQ(state.picked()->team, 9);
  state.highlight(3);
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
    EXPECT_LE(row.rect.left + row.rect.width, form.clientWidth) << row.name;
    EXPECT_LE(row.rect.top + row.rect.height, form.clientHeight) << row.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"txtFind", "lstMatches", "cmdOK", "cmdCancel"}));
  EXPECT_EQ(form.controls[2].caption, "&Go to Player");
  EXPECT_EQ(form.controls[3].caption, "&Cancel");
}

}  // namespace
}  // namespace zelbor::forms
