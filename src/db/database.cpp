/*
 * Reads a player database by fixed offsets and checks that the file has not changed since it was
 * opened. open() refuses a file that is too short and keeps its FileStatus as opened_, and
 * changeSinceOpened later compares a new status against it. Each read opens the file anew.
 * decodeTeamPlayers and withPlayers turn a 48-slot player area into records and back.
 */
#include "database.h"

#include "team_name.h"

namespace zelbor::db {
namespace {

// The file is closed even when the read failed. The read's error wins over the close's, so a close
// failure is reported only after a successful read.
Result<void> closeAfter(Result<void> outcome, File& file) {
  Result<void> closed = file.close();
  if (!outcome) return outcome;
  return closed;
}

}  // namespace

std::optional<std::string> Database::changeSinceOpened(const FileStatus& now,
                                                       const std::string& since) const {
  // Identity is checked before size, so a replaced file is reported as replaced even when its size
  // also differs.
  if (!now.sameFileAs(opened_)) return "another file has taken its place " + since;
  if (now.size != opened_.size) {
    return "its size changed from " + std::to_string(opened_.size) + " to " +
           std::to_string(now.size) + " bytes " + since;
  }
  return std::nullopt;
}

Result<Database> Database::open(FileSystem& fileSystem, Path path) {
  auto file = fileSystem.openExisting(path, OpenMode::ReadOnly);
  if (!file) return file.error();
  const Result<FileStatus> status = file.value()->status();
  // The file is closed before either result is judged. When status() failed, its error is returned
  // rather than the close's.
  if (Result<void> closed = file.value()->close(); status && !closed) return closed.error();
  if (!status) return status.error();
  if (status.value().size < kMinimumFileSize) {
    return FileError{path, "\"" + path.utf8() + "\" is " + std::to_string(status.value().size) +
                               " bytes long; a player database needs at least " +
                               std::to_string(kMinimumFileSize) + " bytes."};
  }
  // The status kept here is the baseline that changeSinceOpened compares against.
  return Database(fileSystem, std::move(path), status.value());
}

Result<void> Database::readAt(std::uint64_t offset, std::span<Byte> into) const {
  // No handle is held between calls: each read opens, reads and closes on its own.
  auto file = fileSystem_->openExisting(databasePath_, OpenMode::ReadOnly);
  if (!file) return file.error();
  return closeAfter(file.value()->readAt(offset, into), *file.value());
}

Result<std::array<std::string, kTeamCount>> Database::readTeamNames() const {
  auto file = fileSystem_->openExisting(databasePath_, OpenMode::ReadOnly);
  if (!file) return file.error();
  std::array<std::string, kTeamCount> names;
  // Teams are numbered from 1, so team t's name goes to names[t - 1].
  for (int team = 1; team <= kTeamCount; ++team) {
    std::array<Byte, kTeamNameSize> bytes{};
    Result<void> read =
        file.value()->readAt(static_cast<std::uint64_t>(teamPositions(team)), bytes);
    if (!read) return read.error();
    names[team - 1] = teamDisplayName(bytes);
  }
  if (Result<void> closed = file.value()->close(); !closed) return closed.error();
  return names;
}

std::vector<PlayerRecord> decodeTeamPlayers(std::span<const Byte, kPlayerAreaSize> area) {
  std::vector<PlayerRecord> players;
  players.reserve(kPlayerSlots);
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    PlayerRecord record = decodePlayerRecord(area.subspan(slot * kRecordSize).first<kRecordSize>());
    // The first empty slot ends the list. With slots 0–4 filled, 5 empty and 6 filled, five
    // players are returned.
    if (isEmptySlot(record)) break;
    players.push_back(record);
  }
  return players;
}

std::vector<Byte> withPlayers(std::vector<Byte> area, std::span<const PlayerRecord> players) {
  // Slots from players.size() onward keep the bytes the area arrived with.
  for (std::size_t i = 0; i < players.size(); ++i) {
    encodePlayerRecord(players[i],
                       std::span<Byte>(area).subspan(i * kRecordSize).first<kRecordSize>());
  }
  return area;
}

Result<std::vector<Byte>> Database::readPlayerArea(int team) const {
  std::vector<Byte> area(kPlayerAreaSize);
  if (Result<void> read = readAt(playerAreaStart(team), area); !read) return read.error();
  return area;
}

Result<std::vector<PlayerRecord>> Database::readTeamPlayers(int team) const {
  Result<std::vector<Byte>> area = readPlayerArea(team);
  if (!area) return area.error();
  // The fixed-extent span needs exactly kPlayerAreaSize bytes, which readPlayerArea allocates.
  return decodeTeamPlayers(std::span<const Byte, kPlayerAreaSize>(area.value()));
}

Result<LineupArea> Database::readLineupArea(int team) const {
  LineupArea area{};
  if (Result<void> read = readAt(lineupAreaStart(team), area); !read) return read.error();
  return area;
}

}  // namespace zelbor::db
