// Which handler of the window's design each control's change runs.
#include <algorithm>

#include "editor.h"

namespace zelbor::editor {

// Maps a box in the txtBat, txtBowl or txtField ranges to its offset within that range, so
// txtBowl(2) calls txtBowl_Change(2); every box, in a range or not, then counts as a player
// change.
void Editor::TextBox_Change(TextBox box) {
  if (box >= txtBat(0) && box <= txtBat(3)) {
    txtBat_Change(static_cast<int>(box) - static_cast<int>(txtBat(0)));
  } else if (box >= txtBowl(0) && box <= txtBowl(3)) {
    txtBowl_Change(static_cast<int>(box) - static_cast<int>(txtBowl(0)));
  } else if (box >= txtField(0) && box <= txtField(4)) {
    txtField_Change(static_cast<int>(box) - static_cast<int>(txtField(0)));
  }
  PlayerControl_Change();
}

void Editor::ListControl_Click(ListControl list) {
  switch (list) {
    case ListControl::cboTeams:
      return cboTeams_Click();
    case ListControl::lstPlayers:
      return lstPlayers_Click();
    default:
      break;
  }
  // The team and player lists have returned above; of the other lists, only those in kPlayerLists
  // mark the player changed, and cboFace then also runs its own handler.
  if (std::ranges::find(kPlayerLists, list) == kPlayerLists.end()) return;
  PlayerControl_Change();
  if (list == ListControl::cboFace) cboFace_Click();
}

}  // namespace zelbor::editor
