#include "editor/batch_window_state.h"

#include <gtest/gtest.h>

namespace zelbor::editor {
namespace {

// Only where a slider settles does its factor change; its label follows every move.
TEST(BatchWindowState, TheFactorTakesTheValueWhereTheSliderSettles) {
  BatchWindowState state;
  EXPECT_EQ(state.moveSlider(2, 40, SliderMove::Dragging), "60%");
  EXPECT_EQ(state.factors().batting[2], 1.0F);
  EXPECT_EQ(state.moveSlider(2, 25, SliderMove::Settled), "75%");
  EXPECT_EQ(state.factors().batting[2], 0.75F);
  EXPECT_EQ(state.moveSlider(2, 90, SliderMove::Dragging), "10%");
  EXPECT_EQ(state.factors().batting[2], 0.75F);

  EXPECT_EQ(state.moveSlider(4, 100, SliderMove::Settled), "0%");
  EXPECT_EQ(state.factors().bowling[0], 0.0F);
  EXPECT_EQ(state.moveSlider(7, 0, SliderMove::Settled), "100%");
  EXPECT_EQ(state.factors().bowling[3], 1.0F);
  for (const int untouched : {0, 1, 3}) EXPECT_EQ(state.factors().batting[untouched], 1.0F);
  for (const int untouched : {1, 2}) EXPECT_EQ(state.factors().bowling[untouched], 1.0F);
}

TEST(BatchWindowState, ProcessWaitsForAScope) {
  BatchWindowState state;
  EXPECT_FALSE(state.processEnabled());
  state.chooseScope(BatchScope::CurrentTeam);
  EXPECT_TRUE(state.processEnabled());
  EXPECT_EQ(state.scope(), BatchScope::CurrentTeam);
}

}  // namespace
}  // namespace zelbor::editor
