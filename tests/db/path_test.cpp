#include "db/path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>

#include "db/database.h"
#include "db/path_in_folder.h"
#include "support/database_image.h"
#include "support/temp_file.h"

namespace zelbor::db {
namespace {

// Text becomes a path only by saying which encoding it is in: a string, a pointer or a buffer
// filled at run time does not convert; a literal, which is source text, does.
static_assert(!std::is_convertible_v<std::string, Path>);
static_assert(!std::is_constructible_v<Path, std::string>);
static_assert(!std::is_convertible_v<const char*, Path>);
static_assert(!std::is_constructible_v<Path, char*>);
static_assert(!std::is_constructible_v<Path, char (&)[16]>);
static_assert(std::is_convertible_v<const char (&)[9], Path>);

TEST(PathTest, AFolderAndANameAreJoinedWithTheSystemsSeparator) {
  const struct {
    Path folder;
    const char* name;
    const char* posix;
    const char* windows;
  } cases[] = {
      {"folder", "name", "folder/name", "folder\\name"},
      {"folder/", "name", "folder/name", "folder\\name"},
      {"C:\\folder\\", "name", "C:\\folder\\/name", "C:\\folder\\name"},
      {"folder", "faces/12.jpg", "folder/faces/12.jpg", "folder\\faces\\12.jpg"},
      {"", "name", "name", "name"},
  };
  for (const auto& c : cases) {
#ifdef _WIN32
    EXPECT_EQ(pathInFolder(c.folder, c.name).utf8(), c.windows) << c.folder << " " << c.name;
#else
    EXPECT_EQ(pathInFolder(c.folder, c.name).utf8(), c.posix) << c.folder << " " << c.name;
#endif
  }
}

#ifndef _WIN32
// A name in another encoding than UTF-8 (Latin-1 here, as an old archive leaves it) is bytes the
// file system knows the file by: kept as they are, it still opens.
TEST(PathTest, ANameThatIsNotUtf8OpensAsTheSystemGaveIt) {
  const testing::TempDir dir;
  const std::string name = dir.path().native() + "/caf\xE9.bag";
  testing::writeFileBytes(std::filesystem::path(name), testing::blankDatabase());
  const Path path = Path::fromSystem(name);
  EXPECT_EQ(path.utf8(), name);
  const Result<Database> opened = Database::open(systemFileSystem(), path);
  EXPECT_TRUE(opened) << opened.error().message;
}
#endif

}  // namespace
}  // namespace zelbor::db
