/*
 * Adds the teams subcommand, which reads the team names once and then walks every team with
 * db::readEachTeam, printing the team number, its player count and its name.
 */
#include <memory>

#include "commands.h"
#include "exchange/text_output.h"

namespace zelbor::cli {

// The tables and texts the command line shares with the window.
using namespace exchange;

namespace {

ExitStatus listTeams(const CommandContext& context, const db::Path& path) {
  std::optional<db::Database> database = openDatabase(context, path);
  if (!database) return ExitStatus::FileError;
  // Read before the walk so that each row can take its name inside the callback.
  const auto names = database->readTeamNames();
  if (!names) return reportFileError(context, names.error());
  const db::WalkOutcome walk =
      db::readEachTeam(*database, [&](int team, std::span<const db::PlayerRecord> players) {
        writeRow(context.out, {std::to_string(team), std::to_string(players.size()),
                               names.value()[static_cast<std::size_t>(team - 1)]});
      });
  return walk.ok() ? ExitStatus::Success : reportWalkError(context, walk);
}

}  // namespace

Command addTeamsCommand(CLI::App& app, const CommandContext& context) {
  CLI::App* parser = app.add_subcommand(
      "teams", "List the 17 teams: team, number of players, name as the team list shows it");
  auto path = std::make_shared<db::Path>();
  addFileArgument(*parser, *path);
  return {parser, [&context, path] { return listTeams(context, *path); }};
}

}  // namespace zelbor::cli
