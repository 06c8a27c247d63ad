/*
 * Gives the fake window, prompts and file dialog their bodies. The view keeps texts, list items,
 * selections and bars in maps that tests read and set directly, and only setSelectedIndex checks a
 * value against the list. The prompts take each answer from the front of its queue, fall back to a
 * fixed answer when it is empty and keep every question and message. The dialog records the folder
 * and types it was shown with and returns the answer the test set.
 */
#include "editor_fakes.h"

#include <filesystem>

#include "db/filesystem_path.h"

namespace zelbor::testing {

std::string FakeView::text(editor::TextBox box) const {
  const auto it = texts.find(box);
  // A box never set reads as empty text.
  return it == texts.end() ? std::string() : it->second;
}

void FakeView::setText(editor::TextBox box, const std::string& text) {
  texts[box] = text;
}

void FakeView::setItems(editor::ListControl list, const std::vector<std::string>& newItems) {
  items[list] = newItems;
  // New items leave no row selected, as -1.
  selections[list] = -1;
}

void FakeView::setItemText(editor::ListControl list, int index, const std::string& text) {
  // at() throws std::out_of_range for a list never set or an index past its end.
  items.at(list).at(static_cast<std::size_t>(index)) = text;
}

const std::vector<std::string>& FakeView::listItems(editor::ListControl list) const {
  // A static empty list, so the reference returned for an unknown list stays valid.
  static const std::vector<std::string> none;
  const auto it = items.find(list);
  return it == items.end() ? none : it->second;
}

bool FakeView::showsPicture() const {
  return !picture.empty() &&
         std::filesystem::is_regular_file(db::filesystemPath(db::Path::fromUtf8(picture)));
}

int FakeView::selectedIndex(editor::ListControl list) const {
  const auto it = selections.find(list);
  return it == selections.end() ? -1 : it->second;
}

void FakeView::setSelectedIndex(editor::ListControl list, int index) {
  // An index outside the items, including any index for a list with no items, selects nothing
  // (-1).
  const bool hasItem = index >= 0 && index < static_cast<int>(listItems(list).size());
  selections[list] = hasItem ? index : -1;
}

void FakeView::setBar(int row, editor::Colour colour, double widthTwips) {
  bars[row] = {colour, widthTwips};
  // barUpdates counts every call, even one that sets the values a row already has.
  ++barUpdates;
}

namespace {

template <class T>
T takeAnswer(std::deque<T>& answers, T whenEmpty) {
  // An empty queue gives the caller's default and consumes nothing.
  if (answers.empty()) return whenEmpty;
  const T answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

editor::Answer FakePrompts::askYesNo(const std::string& text) {
  questions.push_back(text);
  return takeAnswer(answers, editor::Answer::Yes);
}

editor::Answer FakePrompts::askYesNoDefaultNo(const std::string& text) {
  questions.push_back(text);
  return takeAnswer(answers, editor::Answer::No);
}

editor::SaveChoice FakePrompts::askSaveChanges(const std::string& text) {
  questions.push_back(text);
  return takeAnswer(saveChoices, editor::SaveChoice::Discard);
}

editor::TeamChangedChoice FakePrompts::askAboutChangedTeam(const std::string& text) {
  teamChangedQuestions.push_back(text);
  return takeAnswer(teamChangedChoices, editor::TeamChangedChoice::KeepEdits);
}

void FakePrompts::tell(const std::string& text, editor::MessageIcon icon) {
  messages.emplace_back(text, icon);
}

db::Path FakeFileDialog::chooseDatabase(const db::Path& folder, const editor::FileTypes& offered) {
  ++shown;
  initialFolder = folder.utf8();
  types = offered;
  return db::Path::fromUtf8(answer);
}

}  // namespace zelbor::testing
