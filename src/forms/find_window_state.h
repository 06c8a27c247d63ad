#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/exchange_windows.h"

namespace zelbor::forms {

// What the find window holds while it is open: the matches listed for the text typed, the
// entries its list shows and the match highlighted. The first match is highlighted whenever the
// list is refilled; "Go to Player" is enabled only while a match is listed.
class FindWindowState {
 public:
  using Matcher = std::function<std::vector<editor::PlayerMatch>(const std::string&)>;

  // Lists the matches of an empty box.
  explicit FindWindowState(Matcher matches);

  // The box now holds `text`: the list is refilled.
  void typed(const std::string& text);
  // Up (-1) or Down (+1) typed in the box: the highlight moves, and stays on the list's matches.
  void moveHighlight(int step);
  // The user highlighted entry `row` of the list; the line saying none matches cannot be.
  void highlight(int row);

  // A match each, or the line saying none matches `typed`.
  const std::vector<std::string>& entries() const { return entries_; }
  // The entry highlighted; -1 for none.
  int highlighted() const { return highlighted_; }
  bool goEnabled() const { return !shown_.empty(); }
  // What "Go to Player", Enter or a double click picks: the highlighted match, if any.
  std::optional<editor::PlayerMatch> picked() const;

 private:
  Matcher matches_;
  std::vector<editor::PlayerMatch> shown_;
  std::vector<std::string> entries_;
  int highlighted_ = -1;
};

}  // namespace zelbor::forms
