#include "find_window_state.h"

#include <utility>

#include "find_form.h"

namespace zelbor::forms {

FindWindowState::FindWindowState(Matcher matches) : matches_(std::move(matches)) {
  typed({});
}

void FindWindowState::typed(const std::string& text) {
  shown_ = matches_(text);
  entries_.clear();
  for (const editor::PlayerMatch& match : shown_) entries_.push_back(matchEntry(match));
  // Said in the list, where the matches would be.
  if (const auto none = noMatchEntry(text); shown_.empty() && none) entries_.push_back(*none);
  highlighted_ = shown_.empty() ? -1 : 0;
}

void FindWindowState::moveHighlight(int step) {
  highlight(highlighted_ + step);
}

void FindWindowState::highlight(int row) {
  if (row >= 0 && row < static_cast<int>(shown_.size())) highlighted_ = row;
}

std::optional<editor::PlayerMatch> FindWindowState::picked() const {
  if (highlighted_ < 0) return std::nullopt;
  return shown_[static_cast<std::size_t>(highlighted_)];
}

}  // namespace zelbor::forms
