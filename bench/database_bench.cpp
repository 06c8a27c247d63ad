// The database operations against a raw loop of the same system calls on the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "batch/ability_scaling.h"
#include "db/backups.h"
#include "db/team_walk.h"
#include "sample_file.h"
#include "support/writes_without_backup.h"
#include "tools/file_hash.h"
#include "tools/spoof_repair.h"

namespace {

using namespace zelbor;

const std::string& samplePath() {
  return bench::sampleDatabaseFile();
}

db::Database openSample() {
  return db::Database::open(db::systemFileSystem(), db::Path::fromUtf8(samplePath())).value();
}

// Counts each team's players once, before timing, so the raw rewrite floor writes exactly the
// bytes of the records each team holds.
std::array<int, db::kTeamCount> playerCounts() {
  db::Database database = openSample();
  std::array<int, db::kTeamCount> counts{};
  for (int team = 1; team <= db::kTeamCount; ++team) {
    counts[team - 1] = static_cast<int>(database.readTeamPlayers(team).value().size());
  }
  return counts;
}

// Opens and closes the file on every call, so the floor pays one open, one pread of the whole
// player area and one close per team, as the report's notes describe.
void rawRead(int team, std::vector<db::Byte>& area) {
  const int fd = ::open(samplePath().c_str(), O_RDONLY | O_CLOEXEC);
  if (::pread(fd, area.data(), area.size(), static_cast<off_t>(db::playerAreaStart(team))) < 0)
    std::abort();
  ::close(fd);
}

// The read floor: every team's player area read raw, with no parsing, against which
// LoadTeamAllTeams and FileHash are measured.
void FloorReadAllTeams(benchmark::State& state) {
  std::vector<db::Byte> area(db::kPlayerAreaSize);
  for (auto _ : state) {
    for (int team = 1; team <= db::kTeamCount; ++team) rawRead(team, area);
    benchmark::DoNotOptimize(area.data());
  }
}

// The rewrite floor: each team's records read and written back unchanged, then flushed, so the
// file stays as it was while paying the write and sync of a real rewrite.
void FloorRewriteAllTeams(benchmark::State& state) {
  const auto counts = playerCounts();
  std::vector<db::Byte> area(db::kPlayerAreaSize);
  for (auto _ : state) {
    for (int team = 1; team <= db::kTeamCount; ++team) {
      rawRead(team, area);
      const int fd = ::open(samplePath().c_str(), O_RDWR | O_CLOEXEC);
      // The fstat keeps the per-team call list the report's notes give for the rewrite floor; its
      // result is not used.
      struct stat status {};
      ::fstat(fd, &status);
      // Only the bytes of the team's stored records are written, not the whole area: a team of 30
      // players writes 30 records' worth.
      const auto size = static_cast<std::size_t>(counts[team - 1]) * db::kRecordSize;
      if (::pwrite(fd, area.data(), size, static_cast<off_t>(db::playerAreaStart(team))) < 0)
        std::abort();
      ::fdatasync(fd);
      ::close(fd);
    }
  }
}

// Loads every team through the Database API on one open database, the row compared with
// FloorReadAllTeams.
void LoadTeamAllTeams(benchmark::State& state) {
  db::Database database = openSample();
  for (auto _ : state) {
    for (int team = 1; team <= db::kTeamCount; ++team) {
      const auto players = database.readTeamPlayers(team);
      if (!players) state.SkipWithError("load failed");
      benchmark::DoNotOptimize(players.value().data());
    }
  }
}

// Walks every team, summing the players' abilities into totals and hashing them, so the row covers
// reading plus the hash work.
void FileHash(benchmark::State& state) {
  db::Database database = openSample();
  for (auto _ : state) {
    tools::AbilityTotals totals;
    const auto outcome = db::readEachTeam(
        database, [&](int, std::span<const db::PlayerRecord> players) { totals.add(players); });
    if (!outcome.ok()) state.SkipWithError("walk failed");
    benchmark::DoNotOptimize(tools::hashString(totals));
  }
}

void BatchAllTeams(benchmark::State& state) {
  db::Database database = openSample();
  batch::BatchFactors factors;
  // Every batting factor set to 0.8 gives the scaling real work on every player.
  factors.batting.fill(0.8f);
  for (auto _ : state) {
    // Without a backup the row measures the read, scale and write of each team alone, the row the
    // backup variant is set against.
    const auto outcome = db::rewriteEachTeam(
        database,
        [&](int, std::span<db::PlayerRecord> players) { batch::scalePlayers(players, factors); },
        zelbor::testing::noBackup());
    if (!outcome.ok()) state.SkipWithError("walk failed");
  }
}

// The batch with the backup every write operation takes first, into a folder of its own in the
// temporary folder, pruned after each write as the commands do.
void BatchAllTeamsWithBackup(benchmark::State& state) {
  db::Database database = openSample();
  const std::string folder =
      (std::filesystem::temp_directory_path() / "zelbor-bench-state").string();
  // Starting from an empty folder keeps backups left by an earlier run from changing how many the
  // prune removes.
  std::filesystem::remove_all(folder);
  db::Backups backups(db::systemFileSystem(), {{db::Path::fromUtf8(folder)}, {db::Path::fromUtf8(folder + "/backups")}});
  db::BackupRun run;
  // The folder as a long run leaves it: each backup pushes one of the run's out.
  const auto file = db::systemFileSystem().openExisting(db::Path::fromUtf8(samplePath()), db::OpenMode::ReadOnly);
  for (std::size_t taken = 0; taken <= db::kNewestKept; ++taken) {
    if (!backups.take(*file.value(), db::Path::fromUtf8(samplePath()), run, db::BackupOperation::Batch, {}))
      state.SkipWithError("backup failed");
  }
  batch::BatchFactors factors;
  factors.batting.fill(0.8f);
  for (auto _ : state) {
    const auto outcome = db::rewriteEachTeam(
        database,
        [&](int, std::span<db::PlayerRecord> players) { batch::scalePlayers(players, factors); },
        backups.before(db::Path::fromUtf8(samplePath()), run, db::BackupOperation::Batch));
    // Pruning after each write keeps the folder at the size the filling loop left, so every
    // iteration does the same work.
    if (!outcome.ok() || !backups.prune(db::Path::fromUtf8(samplePath()))) state.SkipWithError("walk failed");
  }
  std::filesystem::remove_all(folder);
}

// The least a backup can cost: a copy of the database written and flushed, renamed into place and
// its folder flushed, the copy before it gone. `reuse`: written over the copy before it (moved
// aside first), as a backup is over the one the retention drops; else a new file, that one removed.
void floorCopy(benchmark::State& state, bool reuse) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / "zelbor-bench-copies").string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // A first copy named "0" gives the first iteration a previous file to write over or remove.
  std::string previous = folder + "/0";
  std::filesystem::copy_file(samplePath(), previous);
  // The database is read once here, so the loop times only the write side of a backup.
  std::vector<db::Byte> bytes(std::filesystem::file_size(previous));
  const int database = ::open(samplePath().c_str(), O_RDONLY | O_CLOEXEC);
  if (::pread(database, bytes.data(), bytes.size(), 0) < 0) std::abort();
  ::close(database);
  for (int copy = 1; auto _ : state) {
    const std::string name = folder + "/" + std::to_string(copy++);
    const std::string temporary = name + ".tmp";
    // With reuse the previous copy becomes the temporary file, so the write goes over an existing
    // file of the same size and needs no create.
    if (reuse && ::rename(previous.c_str(), temporary.c_str()) != 0) std::abort();
    // O_CREAT with O_EXCL only for a new copy; with reuse the file must already exist, having just
    // been renamed.
    const int file =
        ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC | (reuse ? 0 : O_CREAT | O_EXCL), 0600);
    if (::pwrite(file, bytes.data(), bytes.size(), 0) < 0 || ::fdatasync(file) != 0) std::abort();
    ::close(file);
    // The rename and the folder fsync after it make the new name durable, as a real backup's
    // rename is.
    if (::rename(temporary.c_str(), name.c_str()) != 0) std::abort();
    const int entries = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::fsync(entries) != 0) std::abort();
    ::close(entries);
    // With reuse the previous copy was moved aside, so only a new copy has an old one left to
    // remove.
    if (!reuse) ::unlink(previous.c_str());
    previous = name;
  }
  std::filesystem::remove_all(folder);
}

void FloorNewCopy(benchmark::State& state) {
  floorCopy(state, false);
}

void FloorCopyOverOld(benchmark::State& state) {
  floorCopy(state, true);
}

// Runs the spoof repair on every record of every team and writes each team back, with no backup,
// against the rewrite floor.
void SpoofRepair(benchmark::State& state) {
  db::Database database = openSample();
  for (auto _ : state) {
    const auto outcome = db::rewriteEachTeam(
        database,
        [](int, std::span<db::PlayerRecord> players) {
          for (db::PlayerRecord& player : players) tools::repairSpoofFields(player);
        },
        zelbor::testing::noBackup());
    if (!outcome.ok()) state.SkipWithError("walk failed");
  }
}

// Rows run in this order, each floor before the rows measured against it.
BENCHMARK(FloorReadAllTeams)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadTeamAllTeams)->Unit(benchmark::kMicrosecond);
BENCHMARK(FileHash)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorRewriteAllTeams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BatchAllTeams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BatchAllTeamsWithBackup)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorNewCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorCopyOverOld)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpoofRepair)->Unit(benchmark::kMicrosecond);

}  // namespace
