#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "control_rows.h"
#include "editor/batch_window_state.h"

namespace zelbor::forms {

// frmBatch: rows in tab order: batting sliders "sldBat(i)", the options "optAll" and
// "optCurrent", bowling sliders "sldBowl(i)", "cmdProcess"; "lblBat(i)" and "lblBowl(i)" show
// each slider's percentage.
FormSpec batchForm();

// The slider and the percentage label of ability `ability` (0..7, batting first): "sldBat(2)",
// "lblBowl(0)".
std::string sliderName(int ability);
std::string percentLabelName(int ability);

// The option buttons and the scope each chooses.
inline constexpr std::array<std::pair<std::string_view, editor::BatchScope>, 2> kScopeOptions = {{
    {"optAll", editor::BatchScope::AllTeams},
    {"optCurrent", editor::BatchScope::CurrentTeam},
}};

// The caption of "optCurrent" for the team the window was opened on.
std::string currentTeamCaption(std::string_view teamName);

}  // namespace zelbor::forms
