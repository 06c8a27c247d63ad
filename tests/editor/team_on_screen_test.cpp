// The team on screen against a real file: what a save writes, and what the next save compares.
#include "editor/team_on_screen.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "sample/sample_database.h"
#include "support/database_image.h"
#include "support/temp_file.h"
#include "support/writes_without_backup.h"

namespace zelbor::testing {
namespace {

using editor::TeamOnScreen;

class TeamOnScreenTest : public ::testing::Test {
 protected:
  // Writes the image to `path_` and then opens it. A failed open throws with the database's
  // message, so the test stops with a reason.
  db::Database openImage(const std::vector<db::Byte>& image) {
    writeFileBytes(path_, image);
    auto database = db::Database::open(db::systemFileSystem(), db::Path::fromUtf8(path_));
    if (!database) throw std::runtime_error(database.error().message);
    return std::move(database).value();
  }
  // Static, because loading needs only the database; a failed load throws its message.
  static TeamOnScreen load(const db::Database& database, int team) {
    db::Result<TeamOnScreen> loaded = TeamOnScreen::LoadTeam(database, team);
    if (!loaded) throw std::runtime_error(loaded.error().message);
    return std::move(loaded).value();
  }

  TempDir dir_;
  // Declared after `dir_`, so it is initialised once the temporary directory exists.
  std::string path_ = dir_.file("TeamAndPlayerInfo.bag");
};

TEST_F(TeamOnScreenTest, AStoreWritesThePlayersBeforeTheFirstEmptySlotAndNothingAfter) {
  std::vector<db::Byte> image = blankDatabase(db::kMinimumFileSize + 100);
  putTeam(image, 3, 24);
  // An empty name in slot 21 ends team 3's players at 20, although the team header says 24.
  putPlayer(image, 3, 21, namedPlayer(""));  // players 22..24 stand after the gap
  const db::Database database = openImage(image);
  TeamOnScreen team = load(database, 3);
  // 20 players: the slots before the first empty one.
  ASSERT_EQ(team.playerCount(), 20);
  std::vector<db::PlayerRecord> players = team.players();
  // Indexes here start at 0, so `players[4]` and `players[19]` are slots 5 and 20 in `putPlayer`.
  players[4].battingAbilities = {1, 2, 3, 4};
  players[19].runsODI = -7;
  ASSERT_TRUE(team.StoreTeam(database, players, noBackup()));

  putPlayer(image, 3, 5, players[4]);
  putPlayer(image, 3, 20, players[19]);
  // The whole file must equal the image with only those two slots changed. The gap slot and slots
  // 22 to 24 stay exactly as they were.
  EXPECT_EQ(readFileBytes(path_), image);
  EXPECT_EQ(team.player(20).runsODI, -7) << "what was written is the team on screen";
  // A successful store clears the record of unstored edits.
  EXPECT_FALSE(team.storedEdits());
}

TEST_F(TeamOnScreenTest, StoringEveryTeamAsLoadedLeavesTheSampleUnchanged) {
  const std::vector<db::Byte> image = sample::makeSampleDatabase();
  const db::Database database = openImage(image);
  for (int team = 1; team <= db::kTeamCount; ++team) {
    TeamOnScreen shown = load(database, team);
    // Storing each of the `kTeamCount` teams unedited must write back the same bytes.
    ASSERT_TRUE(shown.StoreTeam(database, shown.players(), noBackup())) << team;
  }
  EXPECT_EQ(readFileBytes(path_), image);
}

TEST_F(TeamOnScreenTest, ATeamWithoutPlayersStoresNothingAndOpensNothing) {
  std::vector<db::Byte> image = blankDatabase();
  putTeam(image, 1, 3);
  const db::Database database = openImage(image);
  TeamOnScreen empty = load(database, 4);
  EXPECT_EQ(empty.playerCount(), 0);
  // With the file removed, success and the file's continued absence show that storing no players
  // neither opens nor creates it.
  std::filesystem::remove(path_);
  EXPECT_TRUE(empty.StoreTeam(database, {}, noBackup()));
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(TeamOnScreenTest, WhatASaveWroteIsWhatTheNextSaveComparesTheFileWith) {
  std::vector<db::Byte> image = blankDatabase();
  putTeam(image, 2, 5);
  const db::Database database = openImage(image);
  TeamOnScreen team = load(database, 2);
  std::vector<db::PlayerRecord> players = team.players();
  players[0].runsODI = 1234;
  // `storePlayer` changes only the team on screen; `storedEdits` reports it until `StoreTeam`
  // writes.
  team.storePlayer(1, players[0]);
  EXPECT_TRUE(team.storedEdits());
  ASSERT_TRUE(team.StoreTeam(database, players, noBackup()));
  players[1].runsODI = 99;
  // The second store is accepted because it is compared with the bytes the first store wrote, not
  // with those first loaded.
  ASSERT_TRUE(team.StoreTeam(database, players, noBackup()))
      << "our own write is no other program's";
  putPlayer(image, 2, 1, players[0]);
  putPlayer(image, 2, 2, players[1]);
  EXPECT_EQ(readFileBytes(path_), image);

  // Another program changes a slot after the players: the area is no longer what was written.
  std::vector<db::Byte> changed = image;
  // Slot 7 lies beyond team 2's five players, yet it is inside the area compared.
  putPlayer(changed, 2, 7, namedPlayer("Written Elsewhere"));
  writeFileBytes(path_, changed);
  players[2].runsODI = 5;
  const db::WriteOutcome refused = team.StoreTeam(database, players, noBackup());
  EXPECT_EQ(refused.failure, db::WriteFailure::TeamChangedOnDisk);
  // The refusal writes nothing, and the other program's bytes remain.
  EXPECT_EQ(readFileBytes(path_), changed);
  EXPECT_EQ(team.player(3).runsODI, playerAt(image, 2, 3).runsODI)
      << "the refused store keeps the team";

  // Loading again takes the current file as the base, so the next store succeeds and keeps the
  // other program's slot 7.
  team = load(database, 2);
  ASSERT_TRUE(team.StoreTeam(database, players, noBackup())) << "a team loaded again is written";
  putPlayer(changed, 2, 3, players[2]);
  EXPECT_EQ(readFileBytes(path_), changed);
}

}  // namespace
}  // namespace zelbor::testing
