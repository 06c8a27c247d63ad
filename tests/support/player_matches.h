#pragma once

#include <string>
#include <vector>

#include "editor/exchange_windows.h"

namespace zelbor {

// Three players of three teams, one name beyond ASCII, for the find window's tests.
inline const std::vector<editor::PlayerMatch>& findablePlayers() {
  static const std::vector<editor::PlayerMatch> players = {
      {1, 3, "Australia", "Dan Archer"},
      {5, 12, "England", "Ann \u00C4rger"},
      {9, 1, "India", "Ravi Shan"},
  };
  return players;
}

// The players whose name holds `text`, as the editor's search would list them.
inline std::vector<editor::PlayerMatch> playersContaining(const std::string& text) {
  std::vector<editor::PlayerMatch> found;
  for (const editor::PlayerMatch& player : findablePlayers()) {
    if (player.name.find(text) != std::string::npos) found.push_back(player);
  }
  return found;
}

}  // namespace zelbor
