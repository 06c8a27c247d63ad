#include "db/refusals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zelbor::db {
namespace {

using ::testing::HasSubstr;

// Each refusal the core decides names its file, reads as one line wherever it is shown, and
// carries its kind, by which a front end words it its own way or acts on it.
TEST(Refusals, EachNamesItsFileOnOneLineAndCarriesItsKind) {
  const Path file("/home/Zo\xC3\xAB/Team And Player.bag");
  const struct {
    FileError error;
    FileErrorKind kind;
  } cases[] = {
      {readOnlyRefusal(file), FileErrorKind::ReadOnly},
      {readOnlyFolderRefusal(file), FileErrorKind::ReadOnly},
      {databaseAsOutput(file, Path("/elsewhere/link.bag")), FileErrorKind::IsTheDatabase},
      {anotherWriterRefusal(file), FileErrorKind::AnotherWriter},
      {teamChangedRefusal(file, 12), FileErrorKind::TeamChangedOnDisk},
      {noBackupRefusal(file, Path("/home/backups")), FileErrorKind::NoBackup},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.kind, c.kind) << c.error.message;
    EXPECT_EQ(c.error.path, file);
    EXPECT_THAT(c.error.message, HasSubstr("\"" + file.utf8() + "\""));
    EXPECT_EQ(c.error.message.find_first_of("\r\n"), std::string::npos) << c.error.message;
  }
  EXPECT_THAT(cases[2].error.message, HasSubstr("database \"/elsewhere/link.bag\""));
  EXPECT_THAT(cases[4].error.message, HasSubstr("team 12's players"));
  EXPECT_THAT(cases[5].error.message, HasSubstr("\"/home/backups\""));
}

// A read-only refusal names the marks that make a file or folder read-only where it runs.
TEST(Refusals, ReadOnlyNamesThisSystemsMarks) {
  const Path file("/home/Team.bag");
#ifdef _WIN32
  EXPECT_THAT(readOnlyRefusal(file).message, HasSubstr("(its read-only attribute is set)."));
  EXPECT_THAT(readOnlyFolderRefusal(file).message, HasSubstr("(its read-only attribute is set)."));
#else
  EXPECT_THAT(readOnlyRefusal(file).message,
              HasSubstr("(no write permission bits, a read-only mount or an immutable file)."));
  EXPECT_THAT(readOnlyFolderRefusal(file).message,
              HasSubstr("(no write permission bits or a read-only mount)."));
#endif
}

}  // namespace
}  // namespace zelbor::db
