#include "editor/messages.h"

#include <gtest/gtest.h>

namespace zelbor::editor::messages {
namespace {

// Both toolkits' message boxes show the texts as they stand and break lines on a line feed; a
// carriage return would be shown by one of them as a character of its own.
TEST(WindowWording, LinesBreakOnLineFeedsOnly) {
  const std::string texts[] = {
      about("1.2.3", "/opt/zelbor"),
      batchConfirmation(kBatchAllQuestion),
      changedTeamQuestion("Cannot write \"a.bag\": team 1 changed."),
      mergeConflictQuestion("1 (Alpha)", mergeConflictLine(3, "Ann", "Timing", "\"50\"", "\"70\"")),
      noBrowser("https://example.org/?q=Ann"),
      writeWithoutBackupQuestion("Cannot make a backup: the disk is full."),
  };
  for (const std::string& text : texts) {
    EXPECT_NE(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
  }
  // Two line breaks between the question and the warning, as designed.
  EXPECT_EQ(batchConfirmation(kBatchCurrentQuestion),
            "Do you want to batch process current the team's players' abilities now?\n\n"
            "If this has been done already your game is likely to end up a bit silly");
}

TEST(WindowWording, CountsAgreeWithTheirNouns) {
  EXPECT_EQ(imported("a.csv", 1), "\"a.csv\" was imported: 1 field changed.");
  EXPECT_EQ(imported("a.csv", 3), "\"a.csv\" was imported: 3 fields changed.");
  EXPECT_EQ(patchSaved(1, "p.json"), "The 1 difference was saved as a patch to \"p.json\".");
  EXPECT_EQ(patchSaved(2, "p.json"), "The 2 differences were saved as a patch to \"p.json\".");
  EXPECT_EQ(differencesTitle(1, "a.bag", "b.bag"), "1 difference between \"a.bag\" and \"b.bag\"");
}

}  // namespace
}  // namespace zelbor::editor::messages
