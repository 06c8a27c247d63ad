// What the main window's controls run, and its title, whichever front end shows it.
#include <gtest/gtest.h>

#include "editor/window_title.h"
#include "support/editor_fixture.h"

namespace zelbor::testing {
namespace {

using editor::ListControl;
using editor::TextBox;

// Each case expects the caption back byte for byte, with one asterisk appended only when
// `modified` is true. A literal "[*]" inside the caption and escaped bytes both come back as
// given, and an empty modified caption gives just "*".
TEST(WindowTitle, TheCaptionAsItStandsMarkedWhileEditsAreUnsaved) {
  const struct {
    const char* caption;
    bool modified;
    const char* title;
  } cases[] = {{"/home/a/TeamAndPlayerInfo.bag", false, "/home/a/TeamAndPlayerInfo.bag"},
               {"/home/a/TeamAndPlayerInfo.bag", true, "/home/a/TeamAndPlayerInfo.bag*"},
               {"C:\\a[*].bag", false, "C:\\a[*].bag"},
               {"C:\\\xC3\x84rger.bag", true, "C:\\\xC3\x84rger.bag*"},
               {"", true, "*"}};
  for (const auto& c : cases) {
    // Streaming the caption names the failing case, since the loop itself gives no label.
    EXPECT_EQ(editor::windowTitle(c.caption, c.modified), c.title) << c.caption;
  }
}

class ControlEventsTest : public EditorFixture {};

// Every box must set the edit mark and clear it again when its old text is typed back. Only the
// bat, bowl and field boxes must also raise `view.barUpdates`.
TEST_F(ControlEventsTest, OnlyTheAbilityBoxesRedrawTheBarsAndEveryBoxMarksAnEdit) {
  startOrFail();
  const struct {
    TextBox box;
    const char* typed;
    bool redraws;
  } cases[] = {{editor::txtBat(0), "12", true},         {editor::txtBowl(3), "3", true},
               {editor::txtField(4), "9", true},        {editor::txtStats(0), "1", false},
               {TextBox::txtRealName, "Edited", false}, {editor::txtShirt(1), "7", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(editor::designName(c.box));
    // `barUpdates` keeps counting across cases, so each case compares with its own starting value
    // rather than with zero.
    const int before = view.barUpdates;
    const std::string shown = view.text(c.box);
    view.type(c.box, c.typed);
    // Typing only changes the view; the editor reacts through `TextBox_Change`, so every `type` is
    // followed by that call.
    editor.TextBox_Change(c.box);
    EXPECT_EQ(view.barUpdates > before, c.redraws);
    EXPECT_TRUE(view.modified);
    // Restoring the shown text must clear `modified`, so the mark follows whether the box differs
    // from what was loaded, not whether a change event fired.
    view.type(c.box, shown);
    editor.TextBox_Change(c.box);
    EXPECT_FALSE(view.modified);
  }
}

TEST_F(ControlEventsTest, PlayerListsMarkAnEditAndTheFaceListShowsTheFace) {
  startOrFail();
  for (const ListControl list : editor::kPlayerLists) {
    SCOPED_TRACE(editor::designName(list));
    const int shown = view.selections[list];
    // Switching between 0 and 1 makes the click a real change whatever was selected.
    view.selections[list] = shown == 0 ? 1 : 0;
    // Clearing first means a picture after the click can only have come from this click.
    view.picture.clear();
    editor.ListControl_Click(list);
    EXPECT_TRUE(view.modified);
    EXPECT_EQ(!view.picture.empty(), list == ListControl::cboFace);
    view.selections[list] = shown;
    editor.ListControl_Click(list);
    EXPECT_FALSE(view.modified);
  }
}

// Picking the team on screen again reloads it, after the same question as another team.
TEST_F(ControlEventsTest, PickingTheTeamOnScreenAgainReloadsIt) {
  startOrFail();
  view.type(TextBox::txtRealName, "Edited");
  editor.TextBox_Change(TextBox::txtRealName);
  // Discard answers the save question, so the reload drops "Edited" and shows the name from the
  // file.
  prompts.saveChoices = {editor::SaveChoice::Discard};
  editor.ListControl_Click(ListControl::cboTeams);
  // Exactly one question, naming team 1, shows that the already shown team goes through the same
  // unsaved-changes check as any other.
  EXPECT_EQ(prompts.questions, std::vector<std::string>{"Save changes to Team 1?"});
  EXPECT_EQ(view.text(TextBox::txtRealName), "T1 Player 1");
  EXPECT_FALSE(view.modified);

  view.selections[ListControl::lstPlayers] = 2;
  editor.ListControl_Click(ListControl::lstPlayers);
  // List index 2 gives player 3: players are numbered from one against the zero-based list. This
  // also shows the player list still answers after the reload.
  EXPECT_EQ(editor.currentPlayer(), 3);
}

}  // namespace
}  // namespace zelbor::testing
