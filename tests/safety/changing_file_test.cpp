// The database changing or refusing under the editor: shortened, replaced, made immutable, or on
// a read-only mount. The editor says so with the file's name and never writes into such a file.
#include <gmock/gmock.h>

#include <filesystem>

#include "editor/messages.h"
#include "support/editor_fixture.h"
#include "support/process.h"

namespace zelbor::testing {
namespace {

using ::testing::HasSubstr;

// Adds to the editor fixture the setting and clearing of the immutable flag on the database file.
class ChangingFileTest : public EditorFixture {
 protected:
  ~ChangingFileTest() override {
    // Cleared only if this test set it; otherwise the temporary directory could not remove the
    // file.
    if (immutable_) runCommand("chattr -i " + shellQuoted(databasePath));
  }

  bool makeImmutable() {
    // Setting the flag usually needs privilege, so failure is reported and the tests that need it
    // are skipped.
    immutable_ = runCommand("chattr +i " + shellQuoted(databasePath)).exitCode == 0;
    return immutable_;
  }

  void editAndSave() {
    view.type(editor::TextBox::txtRealName, "Never Written");
    editor.mnuSave_Click();
  }

  bool immutable_ = false;
};

TEST_F(ChangingFileTest, AShortenedFileIsNeitherWrittenNorExtended) {
  startOrFail();
  // Cuts the file to 200000 bytes after start-up; the save must notice the changed size.
  std::filesystem::resize_file(databasePath, 200000);
  const auto shortened = fileBytes();
  editAndSave();
  EXPECT_THAT(messageTexts().back(), HasSubstr(databasePath));
  EXPECT_THAT(messageTexts().back(), HasSubstr("size changed"));
  // The file keeps its shortened bytes, so the save neither wrote nor padded it back.
  EXPECT_EQ(fileBytes(), shortened);
}

TEST_F(ChangingFileTest, AFileReplacedUnderTheSameNameIsNotWritten) {
  startOrFail();
  const std::vector<db::Byte> replacement = standardImage();
  writeFileBytes(dir.file("replacement.bag"), replacement);
  // The replacement holds the same bytes the editor opened, so the save is refused because a
  // different file now has the name, not because the content differs.
  std::filesystem::rename(dir.file("replacement.bag"), databasePath);
  editAndSave();
  EXPECT_THAT(messageTexts().back(), HasSubstr("another file has taken its place"));
  EXPECT_EQ(fileBytes(), replacement);
}

// Another program (one taking no lock) changes team 1 while the editor shows it: the save writes
// nothing, names the team, and the user either reloads it or keeps the edits on screen.
TEST_F(ChangingFileTest, ASaveAfterAnotherProgramChangedTheTeamWritesNothing) {
  // Each choice gets a fresh start, so the second pass does not see the first pass's edits.
  for (const auto choice :
       {editor::TeamChangedChoice::KeepEdits, editor::TeamChangedChoice::ReloadTeam}) {
    SCOPED_TRACE(choice == editor::TeamChangedChoice::KeepEdits ? "keep edits" : "reload");
    startOrFail();
    pickPlayer(1);
    std::vector<db::Byte> changed = standardImage();
    // Player 2 of team 1 is renamed in the file, behind the editor's back.
    putPlayer(changed, 1, 2, namedPlayer("Changed Elsewhere", 9));
    writeFileBytes(databasePath, changed);
    prompts.teamChangedChoices = {choice};
    const std::size_t messagesBefore = prompts.messages.size();

    editAndSave();
    ASSERT_EQ(prompts.teamChangedQuestions.size(), 1u);
    EXPECT_THAT(prompts.teamChangedQuestions.back(),
                HasSubstr("team 1's players in the file were changed by another program"));
    EXPECT_THAT(prompts.teamChangedQuestions.back(), HasSubstr(databasePath));
    EXPECT_THAT(prompts.teamChangedQuestions.back(), HasSubstr("Nothing was written."));
    // The team-changed question stands in place of a separate error message.
    EXPECT_EQ(prompts.messages.size(), messagesBefore) << "the question is the only message";
    EXPECT_EQ(fileBytes(), changed);
    // The player list selection is the same after either answer.
    EXPECT_EQ(view.selectedIndex(editor::ListControl::lstPlayers), 1);
    if (choice == editor::TeamChangedChoice::KeepEdits) {
      EXPECT_EQ(view.text(editor::TextBox::txtRealName), "Never Written");
    } else {
      EXPECT_EQ(view.text(editor::TextBox::txtRealName), "Changed Elsewhere");
      view.type(editor::TextBox::txtRealName, "Saved After Reload");
      editor.mnuSave_Click();
      putPlayer(changed, 1, 2, namedPlayer("Saved After Reload", 9));
      // The expected bytes are the other program's file with only player 2 renamed again, so the
      // reload made the new file the base for the next save.
      EXPECT_EQ(fileBytes(), changed) << "after the reload the team saves again";
    }
    // The `prompts` record lasts across passes, so each pass's question count starts again at
    // zero.
    prompts.teamChangedQuestions.clear();
  }
}

TEST_F(ChangingFileTest, ASaveWhileAnotherOfOurProgramsWritesWaitsThenWritesNothing) {
  startOrFail();
  auto other = db::systemFileSystem().openExisting(db::Path::fromUtf8(databasePath),
                                                   db::OpenMode::ReadWrite);
  ASSERT_TRUE(other);
  // A second handle takes the file's lock and keeps it, so the editor's save finds the file
  // locked.
  ASSERT_TRUE(other.value()->tryLock().value());
  editAndSave();
  EXPECT_EQ(messageTexts().back(), "Saving did not write the file. Cannot write \"" + databasePath +
                                       "\": another program is writing it. Nothing was written.");
  EXPECT_EQ(fileBytes(), standardImage());
}

TEST_F(ChangingFileTest, AnImmutableFileIsRefusedAtStart) {
  writeFileBytes(databasePath, standardImage());
  if (!makeImmutable()) GTEST_SKIP() << "chattr +i is not permitted here";
  EXPECT_EQ(editor.InitialiseEditor(db::Path::fromUtf8(databasePath)),
            editor::StartupOutcome::Failed);
  // Start-up fails with `kReadOnly` as its only message.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{std::string(editor::messages::kReadOnly)});
}

TEST_F(ChangingFileTest, AFileMadeImmutableAfterStartUpGivesAnErrorAtSave) {
  startOrFail();
  if (!makeImmutable()) GTEST_SKIP() << "chattr +i is not permitted here";
  editAndSave();
  EXPECT_THAT(messageTexts().back(), HasSubstr(databasePath));
  // The system's own error text reaches the message, together with the file's name.
  EXPECT_THAT(messageTexts().back(), HasSubstr("Operation not permitted"));
  EXPECT_EQ(fileBytes(), standardImage());
}

TEST_F(ChangingFileTest, AFileOnAReadOnlyMountIsRefusedAtStart) {
  // A mount namespace of its own keeps the host's mounts as they are.
  const std::string mountPoint = dir.file("mount");
  std::filesystem::create_directory(mountPoint);
  writeFileBytes(databasePath, standardImage());
  const std::string mounted = mountPoint + "/TeamAndPlayerInfo.bag";
  // Mounts a tmpfs and copies the database into it, then remounts it read-only. It then runs the
  // probe on the copy with the current directory and "save".
  const std::string script = "mount -t tmpfs none " + shellQuoted(mountPoint) + " && cp " +
                             shellQuoted(databasePath) + " " + shellQuoted(mounted) +
                             " && mount -o remount,ro " + shellQuoted(mountPoint) + " && " +
                             shellQuoted(ZELBOR_EDITOR_PROBE) + " " + shellQuoted(mounted) + " " +
                             shellQuoted(std::filesystem::current_path().string()) + " save";
  const ProcessResult run = runCommand("unshare -m sh -c " + shellQuoted(script));
  // Matching without the first letter catches either capitalisation of the two refusals.
  if (run.output.find("ermission denied") != std::string::npos ||
      run.output.find("peration not permitted") != std::string::npos) {
    GTEST_SKIP() << "mounting is not permitted here: " << run.output;
  }
  // The probe must exit with status 2 and print the read-only message.
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_THAT(run.output, HasSubstr(std::string(editor::messages::kReadOnly)));
}

}  // namespace
}  // namespace zelbor::testing
