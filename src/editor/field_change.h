#pragma once

#include <string>

namespace zelbor::editor {

// One field that differs between the file now and another image of it (a backup to restore, a
// table to import, another database), as the table windows list it: in `team`, player slot
// `slot` (named `player` in the file now), `field` goes from `now` to `after`.
struct FieldChange {
  std::string team;
  int slot = 0;
  std::string player;
  std::string field;
  std::string now;
  std::string after;
};

}  // namespace zelbor::editor
