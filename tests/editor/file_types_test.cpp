/*
 * Tests the helpers that describe file types for dialogs: the default extension taken from a
 * type's first pattern, the shown text joining the patterns with a given separator, and a list
 * completed with an "All files" entry.
 */
#include "editor/file_types.h"

#include <gtest/gtest.h>

namespace zelbor::editor {
namespace {

TEST(FileTypes, ANameTypedWithoutAnExtensionTakesThatOfTheTypesFirstPattern) {
  const struct {
    FileType type;
    std::string extension;
  } cases[] = {
      {{"JSON", {"*.json"}}, "json"},
      {{"Players' tables", {"*.xlsx", "*.csv", "*.json"}}, "xlsx"},
      {{"All files", {"*"}}, ""},
      {{"All files", {"*.*"}}, ""},
      {{"Database", {"*TeamAndPlayerInfo.bag"}}, ""},
      {{"Backups", {"*.bag.*"}}, ""},
      {{"Nothing", {}}, ""},
  };
  for (const auto& c : cases) {
    // Only a first pattern of the form "*.ext" yields an extension; the catch-alls, the
    // suffix-only and two-dot patterns, and an empty list all give none.
    EXPECT_EQ(defaultExtension(c.type), c.extension) << joinedPatterns(c.type, " ");
  }
}

TEST(FileTypes, ATypeIsShownWithItsPatternsAndEveryListEndsWithAllFiles) {
  const FileType tables{"Tables", {"*.csv", "*.json"}};
  EXPECT_EQ(shownType(tables, ";"), "Tables (*.csv;*.json)");
  EXPECT_EQ(shownType(tables, " "), "Tables (*.csv *.json)");
  const FileTypes types = withAllFiles({tables});
  ASSERT_EQ(types.size(), 2U);
  EXPECT_EQ(types[1].description, "All files");
  EXPECT_EQ(types[1].patterns, std::vector<std::string>{std::string(kAllFilesPattern)});
}

}  // namespace
}  // namespace zelbor::editor
