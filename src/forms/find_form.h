#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "control_rows.h"
#include "editor/exchange_windows.h"

namespace zelbor::forms {

// Search "Find Player...": rows in tab order: the box "txtFind", the list of matches
// "lstMatches", "cmdOK" (go to the player) and "cmdCancel".
FormSpec findForm();

// A match as the find window lists it: "Name — Team".
std::string matchEntry(const editor::PlayerMatch& match);
// What the list says, as its only entry, when no name matches `typed`; nothing while the box is
// empty.
std::optional<std::string> noMatchEntry(const std::string& typed);

}  // namespace zelbor::forms
