/*
 * Adds the show subcommand, which prints every interpreted field of one player as field, value
 * rows. showPlayer reads the team's raw player area and decodes the loaded players. A slot past
 * them is refused with a message that says whether that stored slot is empty. Only then are the
 * value lists loaded and the player printed, with printPlayer joining consecutive fields that
 * share a recordName onto one line.
 */
#include <memory>

#include "commands.h"
#include "exchange/field_cells.h"
#include "exchange/text_output.h"

namespace zelbor::cli {

// The tables and texts the command line shares with the window.
using namespace exchange;

namespace {

struct ShowOptions {
  db::Path path;
  std::optional<int> team;
  // The default of 0 never reaches showPlayer, since --slot is required and limited to
  // 1..kPlayerSlots.
  int slot = 0;
  db::Path listFolder;
};

std::string shownValue(const db::PlayerField& field, const db::FieldValue& value,
                       const db::ValueLists& lists) {
  // Floats are tested first, since std::get<int> below would throw on a float value.
  if (const auto* average = std::get_if<float>(&value)) return shortestText(*average);
  // A field with a list shows its value through that list; any other field falls back to its
  // raw-number cell.
  if (field.list) return db::describeValue(lists[*field.list], std::get<int>(value));
  return cellText(field, value, kRawNumbers);
}

// One line per record field; an array's elements share its line, separated by spaces.
void printPlayer(std::ostream& out, const db::PlayerRecord& player, const db::ValueLists& lists) {
  const auto record = db::encodePlayerRecord(player);
  std::string_view name;
  std::string line;
  for (const db::PlayerField& field : db::kPlayerFields) {
    // A row is written when the record name changes. The empty check skips the first field, which
    // has no line yet, and the grouping relies on an array's fields being adjacent in
    // kPlayerFields.
    if (field.recordName != name && !name.empty()) writeRow(out, {name, line});
    const std::string shown = shownValue(field, db::readField(field, record), lists);
    // For example, three fields named x holding 1, 2 and 3 build the line "1 2 3".
    line = field.recordName == name ? line + " " + shown : shown;
    name = field.recordName;
  }
  // The last group has no following field to trigger its row, so it is written after the loop.
  writeRow(out, {name, line});
}

ExitStatus showPlayer(const CommandContext& context, const ShowOptions& options) {
  std::optional<db::Database> database = openDatabase(context, options.path);
  if (!database) return ExitStatus::FileError;
  const db::Result<std::vector<db::Byte>> area = database->readPlayerArea(*options.team);
  if (!area) return reportFileError(context, area.error());
  const std::vector<db::PlayerRecord> players =
      db::decodeTeamPlayers(std::span<const db::Byte, db::kPlayerAreaSize>(area.value()));
  const int playerCount = static_cast<int>(players.size());
  // Slots are 1-based, so with 10 loaded players --slot 10 is shown and --slot 11 is refused.
  if (options.slot > playerCount) {
    // A named slot after the first empty one is stored but never loaded, by the game or by us.
    const db::PlayerRecord stored = db::decodePlayerRecord(
        std::span<const db::Byte>(area.value())
            .subspan(static_cast<std::size_t>(options.slot - 1) * db::kRecordSize)
            .first<db::kRecordSize>());
    context.err << wording::slotNotLoaded(*options.team, playerCount, options.slot,
                                          db::isEmptySlot(stored))
                << "\n";
    return ExitStatus::UsageError;
  }
  // The lists are loaded after the slot check, so a refused slot never needs them.
  const db::Result<db::ValueLists> lists =
      db::ValueLists::load(context.fileSystem, options.listFolder);
  if (!lists) return reportFileError(context, lists.error());
  // The check above keeps slot - 1 below the player count.
  printPlayer(context.out, players.at(static_cast<std::size_t>(options.slot - 1)), lists.value());
  return ExitStatus::Success;
}

}  // namespace

Command addShowCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser =
      app.add_subcommand("show", "Print every interpreted field of one player: field, value");
  auto options = std::make_shared<ShowOptions>();
  addFileArgument(*parser, options->path);
  addTeamOption(*parser, options->team, "The player's team, 1..17")->required();
  parser->add_option("--slot", options->slot, "The player's slot, 1..48")
      ->required()
      ->transform(wholeNumberIn(1, db::kPlayerSlots));
  addListsOption(*parser, options->listFolder, context);
  return {parser, [&context, options] { return showPlayer(context, *options); }};
}

}  // namespace zelbor::cli
