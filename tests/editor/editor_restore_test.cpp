/*
 * Checks restoring backups, both from the editor's Restore menu and from the command line. Each
 * save writes a backup first. The chooser gets the backups listed newest first, then the
 * differences between the picked one and the file, and applying writes the backup back, after
 * backing the file up as a restore. The first backup of a run of saves holds the file as it was
 * before the run and is kept however many saves follow, while only the newest others are kept.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "cli/cli.h"
#include "db/filesystem_path.h"
#include "db/text_codec.h"
#include "support/editor_fixture.h"

namespace zelbor::testing {
namespace {

using editor::BackupListing;
using editor::FieldChange;
using editor::SaveChoice;
using editor::TextBox;
using ::testing::HasSubstr;
using Image = std::vector<db::Byte>;

// Picks a listed backup and answers the differences; keeps what it was shown.
class FakeChooser final : public editor::BackupChooser {
 public:
  // Keeps the listing for the test and answers with pick, an index into it counted from the
  // newest.
  std::optional<int> chooseBackup(const db::Path&,
                                  const std::vector<BackupListing>& backups) override {
    listed = backups;
    return pick;
  }
  // Keeps the differences shown. Apply false acts as Cancel and true as Apply.
  bool confirmRestore(const BackupListing&, const std::vector<FieldChange>& shown) override {
    changes = shown;
    return apply;
  }

  std::optional<int> pick = 0;
  bool apply = true;
  std::vector<BackupListing> listed;
  std::vector<FieldChange> changes;
};

TEST(EditorRestore, TheChosenBackupShowsItsChangesAndApplyWritesItBackAndShowsIt) {
  EditorHarness h;
  h.startOrFail();
  const Image original = h.fileBytes();
  h.view.type(TextBox::txtRealName, "Saved Name");
  h.editor.mnuSave_Click();
  // The file after the save. The next edit is never saved, so the restore must deal with it first.
  const Image saved = h.fileBytes();
  h.view.type(TextBox::txtRealName, "Never Saved");

  FakeChooser chooser;
  chooser.apply = false;
  // The restore asks about unsaved edits before listing anything; Discard drops the never-saved
  // name.
  h.prompts.saveChoices = {SaveChoice::Discard};
  h.editor.mnuRestore_Click(chooser);
  ASSERT_EQ(h.prompts.questions.size(), 2u) << "the save, then the unsaved edits";
  ASSERT_EQ(chooser.listed.size(), 1u);
  EXPECT_EQ(chooser.listed[0].operation, "save");
  // The only backup was made by the save and differs from the file in one player.
  EXPECT_EQ(chooser.listed[0].differingPlayers, 1);
  ASSERT_FALSE(chooser.changes.empty());
  // The first change is the name in slot 1 of team 1: now is the file's value and after is the
  // backup's.
  const FieldChange& name = chooser.changes[0];
  EXPECT_THAT(name.team, HasSubstr("1 ("));
  EXPECT_EQ(name.slot, 1);
  EXPECT_EQ(name.player, "Saved Name");
  EXPECT_EQ(name.field, "Name");
  EXPECT_EQ(name.now, "Saved Name");
  EXPECT_EQ(h.fileBytes(), saved) << "Cancel writes nothing";

  chooser.apply = true;
  h.editor.mnuRestore_Click(chooser);
  EXPECT_EQ(h.fileBytes(), original);
  // Applying reloads the window and memory from the file, so the backup's name is shown and held,
  // with no unsaved edits.
  EXPECT_NE(h.view.text(TextBox::txtRealName), "Saved Name") << "the window shows the file";
  EXPECT_EQ(db::decodeUpToNul(h.memoryPlayer(1).realName), name.after);
  EXPECT_FALSE(h.editor.hasUnsavedEdits());

  // The restore was backed up first, so it can be undone in turn.
  chooser.apply = true;
  h.editor.mnuRestore_Click(chooser);
  // The restore's own backup is listed newest; applying it brings the saved file back.
  EXPECT_EQ(chooser.listed.at(0).operation, "restore");
  EXPECT_EQ(h.fileBytes(), saved);
}

// Three saves of one run: the newest backup undoes the last save alone, the run's first gives
// the file as it was before the run; in the window and through zelbor-db restore alike.
class ThreeSaves : public ::testing::Test {
 protected:
  // Opens the standard database and saves three names in turn, keeping the file's bytes before the
  // run and after each save.
  ThreeSaves() {
    h.startOrFail();
    images.push_back(h.fileBytes());
    for (const char* name : {"First Save", "Second Save", "Third Save"}) {
      h.view.type(TextBox::txtRealName, name);
      h.editor.mnuSave_Click();
      images.push_back(h.fileBytes());
    }
  }

  EditorHarness h;
  // The file before the run, then after each save.
  std::vector<Image> images;
};

TEST_F(ThreeSaves, EachSaveIsNamedAndUndoneOnItsOwn) {
  FakeChooser chooser;
  chooser.apply = false;
  // With apply false, the restore only reads the listing.
  h.editor.mnuRestore_Click(chooser);
  ASSERT_EQ(chooser.listed.size(), 3u);
  for (const BackupListing& listing : chooser.listed) EXPECT_EQ(listing.operation, "save");
  // The newest save's description gives its place in the run and the run's start time, which is
  // the oldest listing's time.
  EXPECT_THAT(chooser.listed[0].description,
              ::testing::StartsWith("save of team 1 (Team 1): Third Save; write 3 of the run that "
                                    "began writing at " +
                                    chooser.listed[2].when));
  EXPECT_THAT(chooser.listed[1].description,
              ::testing::StartsWith("save of team 1 (Team 1): Second Save; write 2 of the run"));
  EXPECT_EQ(chooser.listed[2].description,
            "save of team 1 (Team 1): First Save; first write of its run: the file as it was "
            "before the run");
  // Only the run's first backup is marked as holding the file before the run.
  EXPECT_TRUE(chooser.listed[2].beforeRun);
  EXPECT_FALSE(chooser.listed[0].beforeRun);

  chooser.apply = true;
  chooser.pick = 0;
  // Pick 0 undoes the third save alone, giving the file after the second.
  h.editor.mnuRestore_Click(chooser);
  EXPECT_EQ(h.fileBytes(), images[2]) << "the last save undone";
  // The restore's own backup is now the newest; the run's first is the oldest.
  chooser.pick = 3;
  // Index 3 is now the run's first backup, one place further down behind the restore's own.
  h.editor.mnuRestore_Click(chooser);
  ASSERT_EQ(chooser.listed.size(), 4u);
  EXPECT_EQ(chooser.listed[0].operation, "restore");
  EXPECT_EQ(h.fileBytes(), images[0]) << "the file as it was before the run";
}

TEST_F(ThreeSaves, TheCommandLineRestoresTheSameBackups) {
  // Runs the restore command on the same database with the harness's file system and program
  // folder, and prints its error output if it fails.
  const auto restore = [this](const std::string& backup) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runCli({"restore", h.databasePath, backup}, out, err,
                                   {h.fileSystem, db::Path::fromUtf8(h.programFolder)});
    EXPECT_EQ(status, 0) << err.str();
  };
  FakeChooser chooser;
  chooser.apply = false;
  h.editor.mnuRestore_Click(chooser);
  ASSERT_EQ(chooser.listed.size(), 3u);
  std::vector<std::string> backups;
  // Backups lie one folder below the backup folder. Sorted by path they come oldest first, since
  // backups[2] undoes the last save and backups[0] gives the file before the run.
  for (const auto& folder : std::filesystem::directory_iterator(h.backupFolder())) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".bak") backups.push_back(entry.path().string());
    }
  }
  std::sort(backups.begin(), backups.end());
  ASSERT_EQ(backups.size(), 3u);
  restore(backups[2]);
  EXPECT_EQ(h.fileBytes(), images[2]) << "the last save undone";
  restore(backups[0]);
  EXPECT_EQ(h.fileBytes(), images[0]) << "the file as it was before the run";
}

// However long a run of saves, the file as it was before it stays restorable.
TEST(EditorRestore, TwoHundredSavesKeepTheFileBeforeTheRun) {
  // Where /dev/shm exists the harness's files go there; otherwise an empty base is passed.
  EditorHarness h(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
  h.startOrFail();
  const Image original = h.fileBytes();
  for (int save = 1; save <= 200; ++save) {
    h.view.type(TextBox::txtRealName, "Save " + std::to_string(save));
    h.editor.mnuSave_Click();
  }
  // No message means every save went through; otherwise the first message is printed.
  ASSERT_TRUE(h.prompts.messages.empty()) << h.messageTexts().at(0);
  FakeChooser chooser;
  // Picks the last listing, the run's first backup, which follows the kNewestKept newest ones.
  chooser.pick = static_cast<int>(db::kNewestKept);
  h.editor.mnuRestore_Click(chooser);
  ASSERT_EQ(chooser.listed.size(), db::kNewestKept + 1) << "the newest and the run's first";
  EXPECT_TRUE(chooser.listed.back().beforeRun);
  EXPECT_THAT(chooser.listed.front().description, HasSubstr("Save 200; write 200 of the run"));
  EXPECT_EQ(h.fileBytes(), original);
}

TEST(EditorRestore, WithoutBackupsTheUserIsToldAndNothingIsAsked) {
  EditorHarness h;
  h.startOrFail();
  const Image original = h.fileBytes();
  FakeChooser chooser;
  // With no backup the chooser is never called, and a single message names the database.
  h.editor.mnuRestore_Click(chooser);
  EXPECT_TRUE(chooser.listed.empty());
  ASSERT_EQ(h.messageTexts().size(), 1u);
  EXPECT_THAT(h.messageTexts()[0], HasSubstr("There is no backup of \"" + h.databasePath));
  EXPECT_EQ(h.fileBytes(), original);
}

}  // namespace
}  // namespace zelbor::testing
