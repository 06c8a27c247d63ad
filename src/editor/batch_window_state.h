#pragma once

#include <optional>
#include <string>

#include "batch/batch_factors.h"

namespace zelbor::editor {

enum class BatchScope { AllTeams, CurrentTeam };

// How a slider moved: dragged (its thumb still held), or settled where it stays (the end of a
// drag, a click on the track, a key).
enum class SliderMove { Dragging, Settled };

// The sliders' step for Page Up and Page Down, and the spacing of their ticks (on both sides).
inline constexpr int kSliderPageStep = 10;
inline constexpr int kSliderTickSpacing = 10;

// What the batch window holds while it is open: the eight factors its sliders set, batting then
// bowling, and the scope its options chose. A new window starts at full strength with no scope.
class BatchWindowState {
 public:
  // The slider of ability `ability` (0..7, batting first) moved to `value`; the text of its label.
  // While it is dragged only the label follows: the factor takes the value where it settles.
  std::string moveSlider(int ability, int value, SliderMove move);
  void chooseScope(BatchScope scope) { scope_ = scope; }
  // "Process" stays disabled until a scope is chosen.
  bool processEnabled() const { return scope_.has_value(); }
  std::optional<BatchScope> scope() const { return scope_; }
  const batch::BatchFactors& factors() const { return factors_; }

 private:
  batch::BatchFactors factors_;
  std::optional<BatchScope> scope_;
};

}  // namespace zelbor::editor
