/*
 * Checks the command line's wording helpers. Every sampled constant and formatted message must be
 * a non-empty single line. The messages that carry counts must pick singular or plural nouns and
 * verbs to match their numbers.
 */
#include "cli/command_line_wording.h"

#include <gtest/gtest.h>

namespace zelbor::cli::wording {
namespace {

// The command line ends each text with its own line end: a text holding one would print a blank
// or a split line on the error output.
TEST(CommandLineWording, EachTextIsOneLineForItsCallerToEnd) {
  // Samples of the constants and the formatters, with arguments that set each formatter's flags
  // and give plural counts, so both branches of the wording appear among them.
  const std::string texts[] = {
      kOutputFailure,
      kStandardInputUnreadable,
      kWriteWithoutBackupHint,
      kLaterStepFailed,
      kImportAgain,
      kByteOrderMarkCsvOnly,
      kXlsxNeedsOutput,
      unexpectedError("bad_alloc"),
      noBackupsYet("a.bag", "/backups"),
      formatNotTold("csv, json", "in.txt"),
      cannotImport("in.xlsx", "this build reads no xlsx"),
      readAs("-", true, "Windows-1252"),
      notCarried("p.json", 2),
      invalidCells(2, "in.csv"),
      importSummary(2, 1, 1, true),
      slotNotLoaded(3, 5, 9, true),
  };
  for (const std::string& text : texts) {
    // An empty text would print a bare line end, which is the blank line this test forbids.
    EXPECT_FALSE(text.empty());
    // find_first_of catches a carriage return as well as a line feed anywhere in the text;
    // streaming the text into the failure shows which sample broke.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
  }
}

TEST(CommandLineWording, CountsAgreeWithTheirNouns) {
  // With counts of 1 the nouns stay singular and the false flag gives "changed"; with 3, 2, 2 and
  // true the nouns take an s and the verb becomes "would change".
  EXPECT_EQ(importSummary(1, 1, 1, false), "1 field of 1 player in 1 team changed.");
  EXPECT_EQ(importSummary(3, 2, 2, true), "3 fields of 2 players in 2 teams would change.");
  // Count 1 gives "cell ... is"; count 4 gives "cells ... are", so noun and verb agree together.
  EXPECT_EQ(invalidCells(1, "in.csv"), "Nothing was written: 1 cell of in.csv is invalid.");
  EXPECT_EQ(invalidCells(4, "in.csv"), "Nothing was written: 4 cells of in.csv are invalid.");
  EXPECT_EQ(notCarried("p.json", 1),
            "p.json: the 1 difference listed as beyond a patch (team names, player counts, lineups, "
            "other bytes) is not imported.");
  // When the second argument is true, "-" is shown as "The standard input" rather than as a file
  // name.
  EXPECT_EQ(readAs("-", true, "UTF-8"), "The standard input: read as UTF-8.");
  EXPECT_EQ(readAs("in.csv", false, "UTF-8"), "in.csv: read as UTF-8.");
}

}  // namespace
}  // namespace zelbor::cli::wording
