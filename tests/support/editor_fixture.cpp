/*
 * Sets up an editor on files under one folder: the constructor wires the fake view, prompts,
 * dialog and browser into the editor and gives it a program folder, a settings file and a backup
 * folder under dir. The program folder gets copies of the list files. start writes an image to the
 * database path and only then initialises the editor on it. pickTeam and pickPlayer set a
 * selection and call the click handler, as a user's click would.
 */
#include "editor_fixture.h"

#include <filesystem>

#include "db/filesystem_path.h"
#include "db/list_files.h"

namespace zelbor::testing {

EditorHarness::EditorHarness(const std::filesystem::path& base)
    : dir(base),
      programFolder(dir.file("program")),
      databasePath(dir.file("TeamAndPlayerInfo.bag")),
      fileSystem(db::systemFileSystem()),
      editor(view, prompts, fileDialog, browser, fileSystem,
             {db::Path::fromUtf8(programFolder),
              {},
              ".",
              [this]() -> db::Result<db::BackupFolder> {
                // The lambda runs each time the editor asks, so the folders are read from dir
                // then, not at construction.
                return db::BackupFolder{{db::Path::fromUtf8(dir.file("state"))},
                                        {db::Path::fromUtf8(backupFolder())}};
              },
              db::Path::fromUtf8(dir.file("editor.conf"))}) {
  // The tests run beside the built program, where the list files lie.
  const std::filesystem::path folder = db::filesystemPath(db::Path::fromUtf8(programFolder));
  // create_directory throws if it cannot make the folder; one that already exists is no error.
  std::filesystem::create_directory(folder);
  for (const std::string_view name : db::kListFileNames) {
    const std::filesystem::path file = db::filesystemPath(db::Path::fromUtf8(std::string(name)));
    // Each source is read relative to the working directory, and copy_file throws if the copy
    // already exists, so each harness needs a fresh program folder.
    std::filesystem::copy_file(file, folder / file);
  }
}

std::vector<db::Byte> EditorHarness::standardImage() {
  std::vector<db::Byte> image = blankDatabase();
  for (int team = 1; team <= db::kTeamCount; ++team) {
    putTeamName(image, team, "Team " + std::to_string(team));
    // Team 3 gets no players, team 1 six, team 2 three and every other team two; team 4's are put
    // with the name "T4 Player".
    if (team != 3)
      putTeam(image, team,
              team == 1   ? 6
              : team == 2 ? 3
                          : 2,
              "T" + std::to_string(team) + " Player");
  }
  return image;
}

editor::StartupOutcome EditorHarness::start(const std::vector<db::Byte>& image) {
  writeFileBytes(databasePath, image);
  return editor.InitialiseEditor(db::Path::fromUtf8(databasePath));
}

void EditorHarness::startOrFail(const std::vector<db::Byte>& image) {
  // A failed start shows the editor's messages.
  ASSERT_EQ(start(image), editor::StartupOutcome::Ready)
      << ::testing::PrintToString(messageTexts());
}

void EditorHarness::pickTeam(int index) {
  // The selection is set in the map directly, so no range check applies, and then the click
  // handler runs.
  view.selections[editor::ListControl::cboTeams] = index;
  editor.cboTeams_Click();
}

void EditorHarness::pickPlayer(int index) {
  view.selections[editor::ListControl::lstPlayers] = index;
  editor.lstPlayers_Click();
}

std::vector<std::string> EditorHarness::messageTexts() const {
  std::vector<std::string> texts;
  for (const auto& [text, icon] : prompts.messages) texts.push_back(text);
  return texts;
}

}  // namespace zelbor::testing
