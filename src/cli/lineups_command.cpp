/*
 * Adds the lineups subcommand, which reads one team's players and its lineup area.
 * tools::lineupLines turns them into an ordered list of player names for each lineup, and one row
 * is printed per entry. --team is required, so listLineups always finds a value in options.team.
 */
#include <memory>

#include "commands.h"
#include "exchange/text_output.h"
#include "tools/lineups.h"

namespace zelbor::cli {

// The tables and texts the command line shares with the window.
using namespace exchange;

namespace {

struct LineupsOptions {
  db::Path path;
  std::optional<int> team;
};

ExitStatus listLineups(const CommandContext& context, const LineupsOptions& options) {
  std::optional<db::Database> database = openDatabase(context, options.path);
  if (!database) return ExitStatus::FileError;
  const db::Result<std::vector<db::PlayerRecord>> players =
      database->readTeamPlayers(*options.team);
  if (!players) return reportFileError(context, players.error());
  const db::Result<db::LineupArea> area = database->readLineupArea(*options.team);
  if (!area) return reportFileError(context, area.error());
  const auto lines = tools::lineupLines(area.value(), players.value());
  // The outer index picks both the lineup's lines and its caption in tools::kLineupSlots.
  for (std::size_t lineup = 0; lineup < lines.size(); ++lineup) {
    for (std::size_t entry = 0; entry < lines[lineup].size(); ++entry) {
      // Entries are numbered from 1; the second entry of the first lineup prints kLineupSlots[0]'s
      // caption, "2" and a name.
      writeRow(context.out, {tools::kLineupSlots[lineup].caption, std::to_string(entry + 1),
                             lines[lineup][entry]});
    }
  }
  return ExitStatus::Success;
}

}  // namespace

Command addLineupsCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser = app.add_subcommand(
      "lineups", "List a team's four stored lineups: lineup, entry, player name");
  auto options = std::make_shared<LineupsOptions>();
  addFileArgument(*parser, options->path);
  addTeamOption(*parser, options->team, "The team, 1..17")->required();
  return {parser, [&context, options] { return listLineups(context, *options); }};
}

}  // namespace zelbor::cli
