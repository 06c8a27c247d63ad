#include "app/editor_command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "db/database.h"
#include "editor/program_options.h"
#include "support/database_image.h"
#include "support/temp_file.h"

namespace zelbor::testing {
namespace {

// The database argument is the file's name as the system gave it: a name that is not valid UTF-8
// (Latin-1 here, as an old archive leaves it) would not survive decoding into text and back.
TEST(EditorCommandLineTest, TheDatabaseArgumentKeepsTheBytesThatNameTheFile) {
  const TempDir dir;
  std::string name = dir.path().native() + "/caf\xE9.bag";
  writeFileBytes(std::filesystem::path(name), blankDatabase());
  std::string program = "zelbor-editor";
  char* arguments[] = {program.data(), name.data()};
  const editor::ProgramOptions options =
      editor::readProgramOptions(app::programArguments(2, arguments));
  ASSERT_EQ(options.answer, editor::ProgramOptions::Answer::Start);
  const db::Path path = app::databasePathFromArgument(options.databasePath);
  EXPECT_EQ(path, db::Path::fromSystem(name));
  const db::Result<db::Database> opened = db::Database::open(db::systemFileSystem(), path);
  EXPECT_TRUE(opened) << opened.error().message;
}

TEST(EditorCommandLineTest, WithoutADatabaseTheDialogIsToAsk) {
  std::string program = "zelbor-editor";
  char* arguments[] = {program.data()};
  const editor::ProgramOptions options =
      editor::readProgramOptions(app::programArguments(1, arguments));
  ASSERT_EQ(options.answer, editor::ProgramOptions::Answer::Start);
  EXPECT_TRUE(app::databasePathFromArgument(options.databasePath).empty());
}

}  // namespace
}  // namespace zelbor::testing
