/*
 * Restores a database from a backup copy. planRestore reads both files whole, requires equal
 * lengths and records each requested team's player area that differs. applyRestore then hands
 * those teams to the database's rewriteAreas. For each team, its callback records the area found
 * on disk under the lock into the plan and supplies the copy's area. A plan must therefore be
 * applied while its `writes` and `current` still come from one planRestore.
 */
#include "restore.h"

#include <algorithm>

#include "whole_file.h"

namespace zelbor::db {
namespace {

// Far beyond any real database; a larger file is not a copy of one.
constexpr std::uint64_t kDatabaseSizeLimit = 64 * 1024 * 1024;

// Copies one team's player area out of a whole-file image. The image must hold the whole area: it
// spans kPlayerAreaSize bytes from playerAreaStart(team).
std::vector<Byte> areaOf(std::span<const Byte> image, int team) {
  const auto start = image.begin() + static_cast<std::ptrdiff_t>(playerAreaStart(team));
  return {start, start + kPlayerAreaSize};
}

}  // namespace

Result<std::vector<Byte>> readDatabaseImage(FileSystem& fileSystem, const Path& path) {
  return readWholeFile(fileSystem, path, kDatabaseSizeLimit, "a player database");
}

Result<std::vector<Byte>> readDatabaseCopy(FileSystem& fileSystem, const Path& path,
                                           std::uint64_t expectedSize) {
  Result<std::vector<Byte>> bytes = readDatabaseImage(fileSystem, path);
  if (!bytes) return bytes.error();
  // A copy of another length cannot share this database's layout, so it is refused before any area
  // is compared.
  if (bytes.value().size() != expectedSize) {
    return FileError{path, "Cannot restore from \"" + path.utf8() + "\": it is " +
                               std::to_string(bytes.value().size()) +
                               " bytes long, and the database " + std::to_string(expectedSize) +
                               "; a copy of this database has its length."};
  }
  return bytes;
}

Result<RestorePlan> planRestore(FileSystem& fileSystem, const Database& database,
                                const Path& copyPath, std::span<const int> teams) {
  Result<std::vector<Byte>> current = readDatabaseImage(fileSystem, database.databasePath());
  if (!current) return current.error();
  Result<std::vector<Byte>> copy = readDatabaseCopy(fileSystem, copyPath, current.value().size());
  if (!copy) return copy.error();
  // The copy has the database's length, so every area that fits the database also fits the copy.
  RestorePlan plan{std::move(current).value(), std::move(copy).value(), {}};
  for (int team = 1; team <= kTeamCount; ++team) {
    // Teams are taken in order 1 to kTeamCount. Numbers in `teams` outside that range never match,
    // and a repeated number still gives one write.
    if (!teams.empty() && std::ranges::find(teams, team) == teams.end()) continue;
    std::vector<Byte> now = areaOf(plan.current, team);
    std::vector<Byte> wanted = areaOf(plan.copy, team);
    // Only differing areas are written, each carrying the area as read now and the copy's area.
    if (now != wanted) plan.writes.push_back({team, std::move(now), std::move(wanted), {}});
  }
  return plan;
}

// `teams` lists the plan's teams in the order of plan.writes, so a team's position in it is also
// its write's index.
WriteOutcome applyRestore(const Database& database, RestorePlan& plan, const WritePolicy& policy) {
  std::vector<int> teams;
  for (const TeamAreaWrite& write : plan.writes) teams.push_back(write.team);
  return database.rewriteAreas(
      teams,
      [&plan, &teams](int team, std::span<const Byte> onDisk) {
        TeamAreaWrite& write =
            plan.writes[static_cast<std::size_t>(std::ranges::find(teams, team) - teams.begin())];
        write.loaded.assign(onDisk.begin(), onDisk.end());
        // Patches `current` with what was on disk under the lock, so the plan afterwards shows the
        // file as it was before this write.
        std::ranges::copy(
            onDisk, plan.current.begin() + static_cast<std::ptrdiff_t>(playerAreaStart(team)));
        return write.wanted;
      },
      policy);
}

}  // namespace zelbor::db
