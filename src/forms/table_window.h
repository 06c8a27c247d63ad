#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/messages.h"

namespace zelbor::forms {

inline constexpr std::string_view kCloseButton = "Close";

// A table window: `caption` above a table of `columns` and `rows`, an Apply button carrying
// `applyCaption` and a button that closes it without applying.
struct TableWindow {
  std::string name;  // the window's design name: "frmImportPreview"
  std::string_view title;
  std::string caption;
  std::span<const std::string_view> columns;
  std::vector<std::vector<std::string>> rows = {};
  std::string_view applyCaption;
  // What the closing button says while there is something to apply; a window that only shows
  // says "Close" throughout.
  std::string_view cancelCaption = editor::messages::kCancelButton;
  // Whether there is something to apply.
  bool applicable = true;
  // A row is chosen: the first one starts highlighted and a double click on a row applies.
  bool choosing = false;

  // Apply is enabled, and the default, only with something to apply; closing is the default
  // otherwise, so that Enter can never apply nothing.
  bool applyEnabled() const { return applicable; }
  bool applyIsDefault() const { return applicable; }
  // With nothing to apply there is nothing to cancel: the closing button says "Close".
  std::string_view closeCaption() const { return applicable ? cancelCaption : kCloseButton; }
  // The row highlighted when the window opens; -1 for none.
  int firstHighlighted() const { return choosing && !rows.empty() ? 0 : -1; }
  bool doubleClickApplies() const { return choosing; }

  // What the user answered: nothing when the window was closed without applying (the close
  // button, Escape, the title bar); on Apply, the row highlighted then, -1 for none.
  using Answer = std::optional<int>;
  bool applied(const Answer& answer) const { return answer.has_value() && applicable; }
  // The row chosen: only on Apply, and only a row.
  std::optional<int> chosenRow(const Answer& answer) const {
    if (!applied(answer) || *answer < 0 || *answer >= static_cast<int>(rows.size())) return {};
    return answer;
  }
};

}  // namespace zelbor::forms
