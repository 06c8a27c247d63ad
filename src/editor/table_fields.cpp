/*
 * Turns player-field differences into table rows that use the main window's captions and value
 * texts. fieldCaption finds a field's caption through the list of controls, and shownValue renders
 * a value with optional list item names. fieldChange and differenceChange combine the two, reading
 * values from decoded records or from raw database images.
 */
#include "table_fields.h"

#include <algorithm>
#include <utility>

#include "controls.h"
#include "db/layout.h"
#include "db/text_codec.h"
#include "player_form.h"

namespace zelbor::editor {
namespace {

db::FieldValue valueIn(const db::PlayerField& field, const db::PlayerRecord& record) {
  // Re-encodes the whole record into its file bytes so that the field can be read at its offset
  // like any other field.
  const db::Bytes<db::kRecordSize> bytes = db::encodePlayerRecord(record);
  return db::readField(field, db::RecordBytes(bytes.data(), db::kRecordSize));
}

db::PlayerRecord recordIn(std::span<const db::Byte> image, int team, int slot) {
  // The image must hold at least kRecordSize bytes from the slot's start.
  const auto start = static_cast<std::size_t>(db::slotStart(team, slot));
  return db::decodePlayerRecord(db::RecordBytes(image.data() + start, db::kRecordSize));
}

}  // namespace

std::string fieldCaption(const db::PlayerField& field) {
  for (const ControlField& shown : controlFields()) {
    // Matches by address, so the field must be an entry of the shared field table, not a copy of
    // one.
    if (shown.field != &field) continue;
    return std::visit([](auto control) { return std::string(caption(control)); }, shown.control);
  }
  // The fields no box stores: the averages are shown beside the statistics, and the spoof
  // fields follow the real ones.
  if (field.name == "battingAverageODI") return caption(TextBox::txtBatAvge);
  if (field.name == "bowlingAverageODI") return caption(TextBox::txtBowlAvge);
  for (const auto& [spoof, real] : {std::pair{"spoofName", "realName"},
                                    std::pair{"spoofFace", "realFace"},
                                    std::pair{"spoofBat", "realBat"}}) {
    // Recurses on the real field, so spoofName yields "Spoof " followed by realName's caption.
    if (field.name == spoof) return "Spoof " + fieldCaption(db::playerField(real));
  }
  // Any other field falls back to its internal name.
  return std::string(field.name);
}

std::string shownValue(const db::PlayerField& field, const db::FieldValue& value,
                       exchange::ItemNames names) {
  if (const auto* text = std::get_if<std::string>(&value)) return db::trimSpaces(*text);
  // Where the names are missing or the list has no such item, changeText shows the number.
  if (field.list && names) {
    if (auto item = names->get()[*field.list].itemText(std::get<int>(value))) return *item;
  }
  return exchange::changeText(field, value);
}

exchange::ItemNames itemNames(const db::Result<db::ValueLists>& lists) {
  // A failed read gives kRawNumbers; otherwise the result refers into lists, which must outlive
  // it.
  if (!lists) return exchange::kRawNumbers;
  return std::cref(lists.value());
}

FieldChange fieldChange(const std::string& team, int slot, const db::PlayerField& field,
                        const db::PlayerRecord& before, const db::PlayerRecord& after,
                        exchange::ItemNames names) {
  return {team,
          slot,
          db::trimSpaces(db::decodeUpToNul(before.realName)),
          fieldCaption(field),
          shownValue(field, valueIn(field, before), names),
          shownValue(field, valueIn(field, after), names)};
}

FieldChange differenceChange(const exchange::Difference& difference, const std::string& team,
                             std::span<const db::Byte> a, std::span<const db::Byte> b,
                             exchange::ItemNames names) {
  // A player field needs its team and slot to find the records in both images, while other
  // differences keep the comparison's own texts, with slot 0 when there is none.
  if (difference.playerField != nullptr && difference.team && difference.slot) {
    const int teamNumber = *difference.team;
    const int slot = *difference.slot;
    return fieldChange(team, slot, *difference.playerField, recordIn(a, teamNumber, slot),
                       recordIn(b, teamNumber, slot), names);
  }
  return {team, difference.slot.value_or(0), {}, difference.field, difference.a, difference.b};
}

}  // namespace zelbor::editor
