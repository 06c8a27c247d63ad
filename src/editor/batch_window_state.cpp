/*
 * Maps a batch slider move to its percent label, and stores the factor only once the slider
 * settles, so a drag leaves the factors unchanged until released.
 */
#include "batch_window_state.h"

namespace zelbor::editor {

std::string BatchWindowState::moveSlider(int ability, int value, SliderMove move) {
  if (move == SliderMove::Settled) {
    // Abilities 0..3 index the batting factors, 4..7 the bowling ones: ability 6 sets bowling[2];
    // at() throws outside that range.
    float& factor = ability < 4 ? factors_.batting.at(static_cast<std::size_t>(ability))
                                : factors_.bowling.at(static_cast<std::size_t>(ability - 4));
    factor = batch::factorForSliderValue(value);
  }
  return batch::percentLabel(value);
}

}  // namespace zelbor::editor
