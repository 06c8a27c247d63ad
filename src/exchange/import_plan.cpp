/*
 * Turns a parsed import table into a plan of player record changes, or into the problems that stop
 * it. planImport drives a Planner in a fixed order: checkColumns maps each header to a player
 * field and finds the team and slot columns; decideDecimalMark settles how averages are read;
 * checkRow then checks every cell against the stored record of the player its row names. checkRow
 * also gathers each field's intended value in a map keyed by team and slot. The map is applied to
 * the loaded records only when no problem was counted. applied may let the spoof fields follow the
 * real ones, and addChanges lists every field whose bytes moved.
 */
#include "import_plan.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "control_characters.h"
#include "field_cells.h"
#include "tools/spoof_repair.h"

namespace zelbor::exchange {

namespace {

constexpr std::string_view kTeamColumn = "team";
constexpr std::string_view kSlotColumn = "slot";

// Enough of a value to recognise it; a whole 50 MB cell would bury the other problems.
constexpr std::size_t kEchoedCharacters = 60;

// ASCII and continuation bytes (below 0xC0) count as one byte, so a stray continuation byte still
// moves the loop on; a lead of 0xE2, for example, gives 3.
std::size_t sequenceLength(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// A cell as a message quotes it: control characters by their code point, cut after
// kEchoedCharacters characters.
std::string echoed(std::string_view value) {
  std::string text;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.size();) {
    // Reaching character 61 cuts the text and ends it with an ellipsis, so at most
    // kEchoedCharacters characters are kept.
    if (++characters > kEchoedCharacters) return text + "\u2026";
    const std::size_t length =
        std::min(sequenceLength(static_cast<unsigned char>(value[i])), value.size() - i);
    // A control character is written as its code point name, so it cannot break or hide the
    // message line.
    if (const auto control = controlCharacterAt(value.substr(i))) {
      text += "<" + codePointName(*control) + ">";
    } else {
      text.append(value.substr(i, length));
    }
    i += length;
  }
  return text;
}

std::string problem(int row, std::string_view column, std::string_view value,
                    std::string_view reason) {
  // The column is echoed too, since header names come from the input and may be long or hold
  // control characters.
  return "row " + std::to_string(row) + ", column " + echoed(column) + ", value \"" +
         echoed(value) + "\": " + std::string(reason);
}

// Spaces around the number are trimmed but nothing else is: "12 " gives 12, while "12a", "", "+3"
// and a number beyond int give nothing.
std::optional<int> wholeNumber(std::string_view cell) {
  const std::string text = db::trimSpaces(cell);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

using Reading = std::variant<db::FieldValue, std::string>;

// Precondition: field.list is set. A cell that reads as a whole number is always taken as a
// position and never looked up as item text.
Reading readListPosition(const db::PlayerField& field, std::string_view text,
                         const db::ValueLists& lists) {
  const db::ValueList& list = lists[*field.list];
  // The list's size goes into each refusal so the user sees which positions exist.
  const std::string count = list.source + " has " + std::to_string(list.items.size()) + " items";
  if (const std::optional<int> position = wholeNumber(text)) {
    if (list.itemText(*position)) return *position;
    return "its list has no item " + std::to_string(*position) + " (" + count + ")";
  }
  const std::vector<int> positions = list.positionsOf(text);
  // Text naming exactly one item yields its position; text naming several is refused, citing the
  // first two positions as a hint.
  if (positions.size() == 1) return positions[0];
  if (positions.empty()) return "is neither a position nor an item of its list (" + count + ")";
  return "names " + std::to_string(positions.size()) +
         " items of its list; give the position instead (" + std::to_string(positions[0]) + ", " +
         std::to_string(positions[1]) + ", ...)";
}

Reading readFloat(std::string_view cell) {
  const std::string text = db::trimSpaces(cell);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range is tested before the general failure, so "1e50" gets the range message rather
  // than the format one.
  if (error == std::errc::result_out_of_range) {
    return std::string("takes a number within the range of a single-precision float");
  }
  // A decimal comma such as "1,5" stops the parse at the comma, so the end check refuses it with
  // the hint about ".".
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::string("takes a number, written with \".\" as the decimal point");
  }
  return value;
}

// What a cell asks the field to hold, or why it cannot.
Reading readCell(const db::PlayerField& field, std::string_view text, const db::ValueLists& lists) {
  Reading reading;
  // Text is kept exactly as written, untrimmed; only the checks below look at it.
  if (field.kind == db::FieldKind::Text) {
    reading = db::FieldValue(std::string(text));
  } else if (field.kind == db::FieldKind::Float32) {
    reading = readFloat(text);
  } else if (field.list) {
    reading = readListPosition(field, text, lists);
  } else if (const std::optional<int> number = wholeNumber(text)) {
    reading = db::FieldValue(*number);
  } else {
    reading = db::wholeNumberReason(field);
  }
  // Values that were read still face the field's own limits; a reading that is already a reason
  // passes through.
  if (const auto* value = std::get_if<db::FieldValue>(&reading)) {
    if (field.kind == db::FieldKind::Text) {
      if (auto refusal = controlCharacterReason(std::get<std::string>(*value))) return *refusal;
    }
    if (std::optional<std::string> refusal = db::refusalReason(field, *value)) return *refusal;
    // The name is trimmed for this test, so a name of only spaces is refused like an empty one.
    if (field.name == "realName" && db::trimSpaces(std::get<std::string>(*value)).empty()) {
      return std::string(
          "a player's name cannot be emptied: an empty name ends the team's list and hides the "
          "players after it");
    }
  }
  return reading;
}

// One field's value as a row intends it, with the row that gave it; asStored marks a cell that
// matched the stored value, which applied then leaves alone.
struct Intended {
  db::FieldValue value;
  int row = 0;
  bool asStored = false;
};

struct PlayerKey {
  int team = 0;
  int slot = 0;
  // The defaulted comparison orders by team, then slot, so the intended map is walked team by
  // team; planImport relies on this to keep changedTeams free of repeats.
  auto operator<=>(const PlayerKey&) const = default;
};

using IntendedFields = std::array<std::optional<Intended>, db::kPlayerFields.size()>;

// Holds the checks' shared state over one table: the field of each column, the team and slot
// columns, the decimal mark, and the problems and intended values found so far.
class Planner {
 public:
  Planner(const ImportTable& table, const LoadedTeams& loaded, const db::ValueLists& lists)
      : table_(table), loaded_(loaded), lists_(lists) {}

  // fields_ gets exactly one entry per column, so it stays indexed like table_.columns; later code
  // reads it with a cell's column index.
  void checkColumns() {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
      const ImportColumn& column = table_.columns[i];
      const db::PlayerField* field = db::findPlayerField(column.name);
      fields_.push_back(field);
      if (column.name == kTeamColumn) teamColumn_ = i;
      if (column.name == kSlotColumn) slotColumn_ = i;
      // Empty names are left out of the duplicate check, so several trailing separators raise no
      // problem.
      if (column.name.empty()) continue;  // spreadsheets may end the header with a separator
      if (!seen.insert(column.name).second) {
        fields_.back() = nullptr;  // its cells would only repeat the problem
        add(column.row, column.name, column.name, "the column appears more than once");
      } else if (field == nullptr && column.name != kTeamColumn && column.name != kSlotColumn) {
        add(column.row, column.name, column.name,
            "there is no such field; the columns are those export writes");
      }
    }
    // Missing team or slot columns matter only when there are rows to place; the problem is put on
    // the header's row, or row 1 without a header.
    if ((!teamColumn_ || !slotColumn_) && !table_.rows.empty()) {
      add(table_.columns.empty() ? 1 : table_.columns.front().row,
          !teamColumn_ ? kTeamColumn : kSlotColumn, "",
          "the input needs a team and a slot column to name each row's player");
    }
  }

  // A row whose player cannot be identified is still checked cell by cell, against nothing stored,
  // so its other problems are reported too.
  void checkRow(const ImportRow& row) {
    const std::optional<PlayerKey> player = playerOf(row);
    // The stored record and what the rows so far intend for it, when the row names a player.
    std::optional<db::Bytes<db::kRecordSize>> stored;
    IntendedFields* intended = nullptr;
    if (player) {
      // Team and slot are 1-based; playerOf has already checked both against the loaded teams, so
      // these indexes are in range.
      stored = db::encodePlayerRecord(loaded_[static_cast<std::size_t>(player->team - 1)]
                                             [static_cast<std::size_t>(player->slot - 1)]);
      // operator[] creates the player's entry on first use; an entry whose fields all stay empty
      // is skipped by planImport.
      intended = &intended_[*player];
    }
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (!row.cells[i]) continue;
      // A cell beyond the header, or under an empty header name, has no field to go to.
      if (i >= table_.columns.size() || table_.columns[i].name.empty()) {
        add(row.number, std::to_string(i + 1), *row.cells[i], "the header names no column here");
      } else if (fields_[i] != nullptr && !markRefused_.contains({row.number, i})) {
        const CellArrival arrival{table_.fromSheet,
                                  std::ranges::find(row.numberCells, i) != row.numberCells.end(),
                                  std::ranges::find(row.formulaCells, i) != row.formulaCells.end(),
                                  table_.writtenAsShown, decimalComma_};
        checkCell(row.number, *fields_[i], i, *row.cells[i], arrival, stored, intended);
      }
    }
  }

  // Spreadsheets that separate cells by semicolons write a decimal comma. Such a table whose
  // averages all have one is read with it; in one mixing both marks, the averages with the rarer
  // mark are refused, since either reading would change the others.
  void decideDecimalMark() {
    // Only semicolon-separated tables can carry a decimal comma; for the others decimalComma_
    // stays false.
    if (!table_.semicolonSeparated) return;
    struct Written {
      int row = 0;
      std::size_t column = 0;
      std::string_view text;
    };
    std::vector<Written> points;
    std::vector<Written> commas;
    for (const ImportRow& row : table_.rows) {
      for (std::size_t i = 0; i < row.cells.size() && i < fields_.size(); ++i) {
        if (!row.cells[i] || fields_[i] == nullptr || fields_[i]->kind != db::FieldKind::Float32) {
          continue;
        }
        if (const std::optional<char> mark = decimalMarkOf(*row.cells[i])) {
          (*mark == ',' ? commas : points).push_back({row.number, i, *row.cells[i]});
        }
      }
    }
    // Ties go to the comma: with 5 comma cells and 2 point cells, averages are read with a comma
    // and the 2 point cells are refused, each message citing the first comma cell.
    decimalComma_ = !commas.empty() && commas.size() >= points.size();
    // With only one mark present nothing is refused.
    if (commas.empty() || points.empty()) return;
    const std::vector<Written>& rarer = decimalComma_ ? points : commas;
    const Written& other = decimalComma_ ? commas.front() : points.front();
    const std::string reason =
        std::string("written with a decimal ") + (decimalComma_ ? "point" : "comma") +
        ", where other averages (row " + std::to_string(other.row) + ", column " +
        table_.columns[other.column].name + ", value \"" + std::string(other.text) +
        "\") have a decimal " + (decimalComma_ ? "comma" : "point") +
        "; write every average with the same mark";
    for (const Written& cell : rarer) {
      // Recording the cell lets checkRow skip it, so the cell raises this one problem only.
      markRefused_.insert({cell.row, cell.column});
      add(cell.row, table_.columns[cell.column].name, cell.text, reason);
    }
  }

  bool canIdentifyPlayers() const { return teamColumn_ && slotColumn_; }
  CellProblems& problems() { return problems_; }
  const std::map<PlayerKey, IntendedFields>& intended() const { return intended_; }

 private:
  // Every problem is counted, but only the first kShownProblems are kept as text.
  void add(int row, std::string_view column, std::string_view value, std::string_view reason) {
    if (problems_.shown.size() < kShownProblems) {
      problems_.shown.push_back(problem(row, column, value, reason));
    }
    ++problems_.count;
  }

  // An absent cell reads as empty, which wholeNumber refuses, so a missing team or slot is
  // reported like a bad one; both are reported before giving up.
  std::optional<PlayerKey> playerOf(const ImportRow& row) {
    const auto cell = [&row](std::size_t column) -> std::string_view {
      if (column >= row.cells.size() || !row.cells[column]) return {};
      return *row.cells[column];
    };
    const std::string_view teamText = cell(*teamColumn_);
    const std::string_view slotText = cell(*slotColumn_);
    const std::optional<int> team = wholeNumber(teamText);
    const std::optional<int> slot = wholeNumber(slotText);
    const bool teamValid = team && *team >= 1 && *team <= db::kTeamCount;
    if (!teamValid) add(row.number, kTeamColumn, teamText, "takes a team number from 1 to 17");
    if (!slot || *slot < 1 || *slot > db::kPlayerSlots) {
      add(row.number, kSlotColumn, slotText, "takes a slot number from 1 to 48");
      return std::nullopt;
    }
    if (!teamValid) return std::nullopt;
    // A slot past the team's loaded players is refused: for team 3 with 20 loaded players, slot 25
    // gives "team 3 has 20 loaded players; slot 25 holds none".
    const std::size_t count = loaded_[static_cast<std::size_t>(*team - 1)].size();
    if (static_cast<std::size_t>(*slot) > count) {
      add(row.number, kSlotColumn, slotText,
          "team " + std::to_string(*team) + " has " + std::to_string(count) +
              " loaded players; slot " + std::to_string(*slot) + " holds none");
      return std::nullopt;
    }
    return PlayerKey{*team, *slot};
  }

  // Decides one cell's intended value: unchanged when it matches the stored value, otherwise
  // judged, read and checked, then merged with what earlier rows gave the same player.
  void checkCell(int row, const db::PlayerField& field, std::size_t column, const std::string& text,
                 const CellArrival& arrival,
                 const std::optional<db::Bytes<db::kRecordSize>>& record,
                 IntendedFields* playerFields) {
    const std::string_view name = table_.columns[column].name;
    std::optional<Intended> intended;
    // A row naming no player is judged against nothing stored, for the problems of its own.
    const db::FieldValue stored =
        record ? db::readField(field, *record) : db::FieldValue(std::string());
    // The stored value is shown with raw numbers, so a cell exported from the same database
    // compares equal as text.
    const std::string storedText = record ? cellText(field, stored, kRawNumbers) : std::string();
    std::string edit;
    // Equal text first: the item's name is looked up only for a cell that differs.
    if (record && (text == storedText || text == itemName(field, stored, ItemNames(lists_)))) {
      intended = Intended{stored, row, true};
    } else {
      // judgeCell may refuse the cell, find it unchanged, or give the edited text that is read
      // below in its place.
      CellVerdict verdict = judgeCell(field, text, storedText, arrival);
      if (verdict.refusal) return add(row, name, text, *verdict.refusal);
      if (verdict.unchanged && record) intended = Intended{stored, row, true};
      edit = std::move(verdict.edit);
    }
    if (!intended) {
      // The edited text is read, but any refusal quotes the cell as written.
      Reading reading = readCell(field, edit, lists_);
      if (const auto* reason = std::get_if<std::string>(&reading)) {
        return add(row, name, text, "the field " + *reason);
      }
      intended = Intended{std::get<db::FieldValue>(reading), row, false};
    }
    // With no player identified, the checks above are all this cell gets.
    if (playerFields == nullptr) return;
    std::optional<Intended>& earlier =
        (*playerFields)[static_cast<std::size_t>(&field - db::kPlayerFields.data())];
    // Two rows giving the same player different values for a field are refused; a repeat of the
    // same value is accepted, and the first row stays recorded.
    if (earlier && !db::sameFieldValue(earlier->value, intended->value)) {
      return add(row, name, text,
                 "row " + std::to_string(earlier->row) + " gives the same player another value");
    }
    if (!earlier) earlier = intended;
  }

  const ImportTable& table_;
  const LoadedTeams& loaded_;
  const db::ValueLists& lists_;
  bool decimalComma_ = false;
  // Cells whose average was refused for its decimal mark.
  std::set<std::pair<int, std::size_t>> markRefused_;  // row and column
  // Parallel to table_.columns; null where a column names no field or repeats one.
  std::vector<const db::PlayerField*> fields_;
  // Unset until checkColumns finds the column; playerOf dereferences both, so it runs only after
  // canIdentifyPlayers.
  std::optional<std::size_t> teamColumn_;
  std::optional<std::size_t> slotColumn_;
  CellProblems problems_;
  std::map<PlayerKey, IntendedFields> intended_;
};

bool isSpoofField(const db::PlayerField& field) {
  return field.name == "spoofName" || field.name == "spoofFace" || field.name == "spoofBat";
}

bool sameRealFields(const db::PlayerRecord& a, const db::PlayerRecord& b) {
  return a.realName == b.realName && a.realFace == b.realFace && a.realBat == b.realBat;
}

// The player with the intended values written over the stored ones; values equal to the stored
// ones are not written, so their bytes stay as they are. Without `keepSpoof` the spoof fields are
// not taken from the input but follow the real ones when one of those changes; each spoof value
// that is therefore not written is noted.
db::PlayerRecord applied(const db::PlayerRecord& stored, const IntendedFields& fields,
                         bool keepSpoof, std::vector<std::string>& notes) {
  // Fields are written into the encoded record, so each is changed only within its own bytes.
  auto bytes = db::encodePlayerRecord(stored);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<Intended>& intended = fields[i];
    const db::PlayerField& field = db::kPlayerFields[i];
    // Cells that matched the stored value are never written, and neither are spoof cells unless
    // keepSpoof is given.
    if (!intended || intended->asStored || (!keepSpoof && isSpoofField(field))) continue;
    if (db::sameFieldValue(intended->value, db::readField(field, bytes))) continue;
    db::writeField(field, intended->value, bytes);
  }
  db::PlayerRecord result = db::decodePlayerRecord(bytes);
  if (keepSpoof) return result;
  // Spoof fields are repaired only when a real field changed; otherwise they keep their stored
  // values.
  if (!sameRealFields(result, stored)) tools::repairSpoofFields(result);
  const auto written = db::encodePlayerRecord(result);
  // A spoof cell whose value the result already holds is not noted; only those that came out
  // different are.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<Intended>& intended = fields[i];
    const db::PlayerField& field = db::kPlayerFields[i];
    if (!intended || intended->asStored || !isSpoofField(field)) continue;
    if (db::sameFieldValue(intended->value, db::readField(field, written))) continue;
    notes.push_back(problem(intended->row, field.name, changeText(field, intended->value),
                            "not written: the spoof fields follow the real ones; give "
                            "--keep-spoof to write them as given"));
  }
  return result;
}

// Appends one change per field whose bytes differ, in kPlayerFields order, with old and new values
// as text.
void addChanges(int team, int slot, const db::PlayerRecord& before, const db::PlayerRecord& after,
                std::vector<FieldChange>& changes) {
  const auto old = db::encodePlayerRecord(before);
  const auto now = db::encodePlayerRecord(after);
  for (const db::PlayerField& field : db::kPlayerFields) {
    const auto range = [&field](const auto& bytes) {
      return std::span(bytes).subspan(field.offset, field.width);
    };
    // Comparing the field's bytes, not its values, also lists a change where a value reads equal
    // but its bytes were rewritten.
    if (std::ranges::equal(range(old), range(now))) continue;
    changes.push_back({team, slot, field.name, changeText(field, db::readField(field, old)),
                       changeText(field, db::readField(field, now))});
  }
}

}  // namespace

// Adds a closing count of the unshown problems: with a count of 25 and 20 shown, it adds "… and 5
// more".
std::vector<std::string> problemLines(const CellProblems& problems) {
  std::vector<std::string> lines = problems.shown;
  if (problems.count > problems.shown.size()) {
    lines.push_back("\u2026 and " + std::to_string(problems.count - problems.shown.size()) +
                    " more");
  }
  return lines;
}

std::variant<ImportPlan, CellProblems> planImport(const ImportTable& table,
                                                  const LoadedTeams& loaded,
                                                  const db::ValueLists& lists, bool keepSpoof) {
  Planner planner(table, loaded, lists);
  planner.checkColumns();
  // An input with a header but no rows and no header problem changes nothing.
  if (table.rows.empty() && planner.problems().count == 0) return ImportPlan{loaded, {}, {}, {}};
  // Rows cannot be checked without both columns, since playerOf reads their positions; the column
  // problems are returned as they are.
  if (!planner.canIdentifyPlayers()) return std::move(planner.problems());
  // This must come before the rows, since checkRow reads decimalComma_ and markRefused_.
  planner.decideDecimalMark();
  for (const ImportRow& row : table.rows) planner.checkRow(row);
  // Any problem at all withholds the whole plan, so an import writes either every change or none.
  if (planner.problems().count > 0) return std::move(planner.problems());

  ImportPlan plan{loaded, {}, {}, {}};
  for (const auto& [player, fields] : planner.intended()) {
    // A player whose every cell is as stored keeps the record as read.
    if (std::ranges::all_of(fields, [](const auto& field) { return !field || field->asStored; })) {
      continue;
    }
    // The plan's teams start as the loaded ones, so indexing by team and slot finds the stored
    // record.
    auto& players = plan.teams[static_cast<std::size_t>(player.team - 1)];
    db::PlayerRecord& record = players[static_cast<std::size_t>(player.slot - 1)];
    const db::PlayerRecord before = record;
    record = applied(before, fields, keepSpoof, plan.notes);
    const std::size_t changesBefore = plan.changes.size();
    addChanges(player.team, player.slot, before, record, plan.changes);
    // A player whose result equals the stored record, for example when only spoof values were
    // given and dropped, adds no team to write.
    if (plan.changes.size() == changesBefore) continue;
    // The map visits players in team order, so checking the last entry keeps changedTeams
    // ascending and without repeats.
    if (plan.changedTeams.empty() || plan.changedTeams.back() != player.team) {
      plan.changedTeams.push_back(player.team);
    }
  }
  return plan;
}

}  // namespace zelbor::exchange
