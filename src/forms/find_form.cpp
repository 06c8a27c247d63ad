#include "find_form.h"

#include <utility>

#include "editor/messages.h"

namespace zelbor::forms {
namespace {

constexpr int kWidth = 6300;
constexpr int kHeight = 5400;
constexpr int kMargin = 120;
constexpr int kBoxHeight = 315;
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 375;

}  // namespace

// The buttons sit side by side at the bottom right, under a list that takes the rest.
FormSpec findForm() {
  using enum ControlKind;
  constexpr int inner = kWidth - 2 * kMargin;
  constexpr int listTop = 2 * kMargin + kBoxHeight;
  constexpr int buttonTop = kHeight - kMargin - kButtonHeight;
  constexpr int cancelLeft = kWidth - kMargin - kButtonWidth;
  constexpr int okLeft = cancelLeft - kMargin - kButtonWidth;
  return {
      "frmFindPlayer",
      "Find Player",
      kWidth,
      kHeight,
      {
          {"txtFind", "", TextBox, "", {kMargin, kMargin, inner, kBoxHeight}},
          {"lstMatches", "", ListBox, "", {kMargin, listTop, inner, buttonTop - kMargin - listTop}},
          {"cmdOK",
           "",
           PushButton,
           "&Go to Player",
           {okLeft, buttonTop, kButtonWidth, kButtonHeight}},
          {"cmdCancel",
           "",
           PushButton,
           std::string(editor::messages::kCancelButton),
           {cancelLeft, buttonTop, kButtonWidth, kButtonHeight}},
      }};
}

std::string matchEntry(const editor::PlayerMatch& match) {
  return match.name + " \u2014 " + match.teamName;
}

std::optional<std::string> noMatchEntry(const std::string& typed) {
  if (typed.empty()) return std::nullopt;
  return "No player's name contains \"" + typed + "\".";
}

}  // namespace zelbor::forms
