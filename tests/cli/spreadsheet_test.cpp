/*
 * Runs the command-line tool in-process against a sample database file and checks its spreadsheet
 * paths: export to csv, json or xlsx, on standard output or into a file, and import of csv or xlsx
 * back into the database. The Spreadsheet fixture plants values a spreadsheet program would alter
 * in team 1's first player: formula-like names, a date with trailing spaces and a tiny float. It
 * writes that image to a temporary folder and keeps it, so each test can compare the file's bytes
 * with it. Exit statuses seen here are 0 for success, 1 for refusing the database as output or a
 * missing option, 2 for file-system failures and 4 for refused imports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "db/filesystem_path.h"
#include "db/player_fields.h"
#include "exchange/xlsx_reader.h"
#include "exchange/xlsx_writer.h"
#include "sample/sample_database.h"
#include "support/database_image.h"
#include "support/temp_file.h"

namespace zelbor::cli {

using namespace exchange;

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using zelbor::testing::playerAt;
using zelbor::testing::putPlayer;
using zelbor::testing::readFileBytes;
using zelbor::testing::TempDir;
using zelbor::testing::writeFileBytes;

// Exit status and everything the run printed to standard output and standard error.
struct CliRun {
  int status;
  std::string out, err;
};

// Runs the tool without a separate process, on the real file system, with relative paths resolved
// against the process's current folder; both streams are captured whole.
CliRun zelborDb(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = runCli(arguments, out, err,
                            {db::systemFileSystem(), db::pathOf(std::filesystem::current_path())});
  return {status, out.str(), err.str()};
}

template <std::size_t N>
void putText(db::Bytes<N>& field, std::string_view text) {
  // Zero-fills the whole field first, so no byte of the earlier value survives after a shorter
  // text.
  field.fill(0);
  std::copy(text.begin(), text.end(), field.begin());
}

void writeText(const std::string& path, std::string_view text) {
  writeFileBytes(path, std::vector<db::Byte>(text.begin(), text.end()));
}

std::string fileText(const std::string& path) {
  const auto bytes = readFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The sample database; team 1's first player holds what spreadsheets rewrite.
class Spreadsheet : public ::testing::Test {
 protected:
  // Each planted value is one a spreadsheet would change on a save: the names would be evaluated
  // as formulas, the date reformatted and trimmed, and the float shown rounded. The file starts
  // byte-for-byte equal to image.
  void SetUp() override {
    image = sample::makeSampleDatabase();
    db::PlayerRecord player = playerAt(image, 1, 1);
    putText(player.realName, "=SUM(A1:A3)");
    putText(player.spoofName, "=SUM(A1:A3)");
    putText(player.dateOfBirth, "12/09/1985  ");
    player.bowlingAverageODI = -2.184714e-15f;
    putPlayer(image, 1, 1, player);
    writeFileBytes(database, image);
  }

  // The database bytes as written in SetUp; every test compares the file against them.
  std::vector<db::Byte> image;
  TempDir folder;
  // Declared after folder, because members are initialised in declaration order and the path needs
  // the folder.
  std::string database = folder.file("TeamAndPlayerInfo.bag");
};
using ExportOutput = Spreadsheet;

TEST_F(ExportOutput, OutputFileHoldsWhatStandardOutputShowsAndIsReplacedWhole) {
  const std::string csv = folder.file("players.csv");
  // A 100000-byte file, larger than any export. If the output were written over it without
  // truncating, the trailing x bytes would make the comparison below fail.
  writeFileBytes(csv, std::vector<db::Byte>(100000, 'x'));
#ifndef _WIN32
  chmod(csv.c_str(), 0640);
#endif
  // Both formats go to the same file in turn, so the json run must also replace the csv run's
  // output whole.
  for (const char* format : {"csv", "json"}) {
    const CliRun shown = zelborDb({"export", database, "--format", format, "--names"});
    const CliRun written =
        zelborDb({"export", database, "--format", format, "--names", "--output", csv});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_THAT(written.out, IsEmpty());
    EXPECT_EQ(fileText(csv), shown.out) << format;
  }
#ifndef _WIN32
  struct stat status {};
  stat(csv.c_str(), &status);
  // The export replaces the file, but it must still end with the 0640 mode that was set before the
  // export.
  EXPECT_EQ(status.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
#endif
  // Only the database and players.csv remain, so writing the output left no temporary file in the
  // folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
      << "no temporary file is left behind";
}

TEST_F(ExportOutput, XlsxHoldsEveryPlayerUnderTheCsvHeader) {
  const std::string workbook = folder.file("players.xlsx");
  const CliRun run =
      zelborDb({"export", database, "--format", "xlsx", "--names", "--output", workbook});
  ASSERT_EQ(run.status, 0) << run.err;
  // The first sheet's first row is the header; each later row is one player, with the team in cell
  // 0 and the slot in cell 1, read back as text.
  const auto rows = readXlsxFirstSheet(fileText(workbook), db::Path::fromUtf8(workbook));
  ASSERT_TRUE(rows.ok()) << rows.error().message;

  std::istringstream csv(zelborDb({"export", database, "--format", "csv", "--names"}).out);
  std::string header;
  std::getline(csv, header);
  std::vector<std::string> columns;
  // Empty header cells become empty strings, so the joined header can be compared with the csv's
  // first line.
  for (const auto& cell : rows.value().front().cells) columns.push_back(cell.value_or(""));
  std::string joined;
  for (const auto& column : columns) joined += (joined.empty() ? "" : ",") + column;
  EXPECT_EQ(joined, header);
  std::size_t players = 0;
  for (std::string line; std::getline(csv, line);) ++players;
  // One header row plus one row for each csv data line.
  EXPECT_EQ(rows.value().size(), players + 1);
  EXPECT_EQ(rows.value()[1].cells[0], "1");
  EXPECT_EQ(rows.value()[1].cells[1], "1");
}

// POSIX's links and reasons; Windows' are in win32_export_output_test.cpp.
#ifndef _WIN32
TEST_F(ExportOutput, RefusalsLeaveEveryFileAsItWas) {
  // A file with no write bits; refusing it must leave its text intact.
  const std::string readOnly = folder.file("kept.csv");
  writeText(readOnly, "kept");
  chmod(readOnly.c_str(), 0444);
  const auto before = readFileBytes(database);
  // The database by other names; and a name the system cannot look up, so nobody can tell.
  const std::string hardLink = folder.file("hard link.bag");
  const std::string symbolicLink = folder.file("symbolic link.bag");
  std::filesystem::create_hard_link(database, hardLink);
  std::filesystem::create_symlink(database, symbolicLink);
  // A 300-character file name, for which the system reports File name too long, so the tool cannot
  // compare its identity with the database.
  const std::string tooLong = folder.file(std::string(300, 'x'));
  // Each refusal has an exit status and part of its message. Status 1 covers a missing --output
  // for xlsx and each name of the database, including one reached through a symbolic link with an
  // output spelled using /./. Status 2 covers the system failing to examine or write the output.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{"export", database, "--format", "xlsx"}, 1, "xlsx needs --output FILE."},
      {{"export", database, "--output", database}, 1, "is the database"},
      {{"export", database, "--output", hardLink}, 1, "is the database"},
      {{"export", symbolicLink, "--output",
        folder.path().string() + "/./" + std::filesystem::path(database).filename().string()},
       1,
       "is the database"},
      {{"export", database, "--output", tooLong},
       2,
       "Cannot examine \"" + tooLong + "\": File name too long.\nCannot tell whether \"" + tooLong +
           "\" is the database, so nothing "
           "was written."},
      {{"export", database, "--output", folder.file("missing/out.csv")},
       2,
       "Cannot write \"" + folder.file("missing/out.csv") + "\": No such file or directory."},
      {{"export", database, "--output", folder.path().string()}, 2, "Is a directory"},
      {{"export", database, "--output", readOnly},
       2,
       "Cannot write \"" + readOnly +
           "\": it is read-only (no write permission bits, a read-only mount or an immutable "
           "file)."},
  };
  for (const auto& c : cases) {
    const CliRun run = zelborDb(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }
  // After every refusal the database and the read-only file are unchanged.
  EXPECT_EQ(readFileBytes(database), before);
  EXPECT_EQ(fileText(readOnly), "kept");
}
#endif

TEST_F(Spreadsheet, XlsxExportImportsBackWithoutAChange) {
  // Runs once without and once with --names. Importing each workbook must report no change and
  // leave every byte as it was, the planted values included.
  for (const bool names : {false, true}) {
    const std::string workbook = folder.file("players.xlsx");
    std::vector<std::string> arguments = {"export", database,   "--format",
                                          "xlsx",   "--output", workbook};
    if (names) arguments.push_back("--names");
    ASSERT_EQ(zelborDb(arguments).status, 0);
    const CliRun run = zelborDb({"import", database, workbook});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0 fields of 0 players in 0 teams changed.\n");
    EXPECT_EQ(readFileBytes(database), image);
  }
}

TEST_F(Spreadsheet, AnEditedWorkbookChangesItsFieldsAndTheSpoofName) {
  SheetTable table;
  // Columns team and slot locate the player; the other three are fields to set.
  table.columns = {{"team"}, {"slot"}, {"realName", true}, {"bowlingAverageODI"}, {"role"}};
  // Row 1 gives team 1 slot 1 a new real name, the float it already holds and a role by its text.
  // Row 2's empty cells change nothing of slot 2.
  table.rows = {
      {1.0, 1.0, std::string("Édith Example"), -2.184714e-15, std::string("Wicket-keeper")},
      {1.0, 2.0, std::monostate{}, std::monostate{}, std::monostate{}}};
  const std::string workbook = folder.file("edited.xlsx");
  writeFileBytes(workbook, [&] {
    // Builds the workbook straight from the table through the exchange library's xlsx writer;
    // value() assumes the build succeeds.
    const std::string bytes = xlsxWorkbook(db::systemFileSystem(), table, "Players").value();
    return std::vector<db::Byte>(bytes.begin(), bytes.end());
  }());
  // Read before the import, as the base for the expected record.
  db::PlayerRecord player = playerAt(image, 1, 1);

  const CliRun run = zelborDb({"import", database, workbook});
  ASSERT_EQ(run.status, 0) << run.err;
  // Each changed field is reported as team, slot, field, old value and new value, tab-separated;
  // the old name is the planted formula text.
  EXPECT_THAT(run.out, HasSubstr("1\t1\trealName\t=SUM(A1:A3)\tÉdith Example\n"));
  // The workbook's UTF-8 É is stored as the single byte 0xC9. The literal is split because d is a
  // hex digit and would otherwise be swallowed into the escape. The spoof name takes the new real
  // name too.
  putText(player.realName,
          "\xC9"
          "dith Example");
  putText(player.spoofName,
          "\xC9"
          "dith Example");
  // Wicket-keeper is stored as role 4. The unchanged float adds nothing to the expected record.
  player.role = 4;
  std::vector<db::Byte> expected = image;
  putPlayer(expected, 1, 1, player);
  EXPECT_EQ(readFileBytes(database), expected);
}

TEST_F(Spreadsheet, CsvCellsASpreadsheetRewroteAreRefusedByRowAndColumn) {
  const std::string csv = folder.file("saved.csv");
  // A csv as a spreadsheet would save it; row numbers in the messages count the header as row 1.
  writeText(csv,
            "team,slot,realName,dateOfBirth,bowlingAverageODI\n"
            "1,1,2,12/09/85,-2.18E-15\n"
            "1,2,#NAME?,,\n");
  const CliRun refused = zelborDb({"import", database, csv});
  // Any refused cell refuses the whole file with status 4, and every refused cell is reported, not
  // just the first.
  EXPECT_EQ(refused.status, 4);
  EXPECT_THAT(refused.err,
              HasSubstr("row 2, column realName, value \"2\": the spreadsheet calculated"));
  EXPECT_THAT(refused.err,
              HasSubstr("row 2, column dateOfBirth, value \"12/09/85\": the spreadsheet rewrote"));
  EXPECT_THAT(refused.err,
              HasSubstr("row 3, column realName, value \"#NAME?\": a spreadsheet error"));
  // -2.18E-15 is the stored float rounded for display, and it is not refused.
  EXPECT_THAT(refused.err, Not(HasSubstr("bowlingAverageODI")));
  EXPECT_EQ(readFileBytes(database), image);

  // On its own, the rounded float imports as no change: it counts as the same value as
  // -2.184714e-15, and the file keeps its bytes.
  writeText(csv, "team,slot,bowlingAverageODI\n1,1,-2.18E-15\n");
  const CliRun rounded = zelborDb({"import", database, csv});
  EXPECT_EQ(rounded.status, 0) << rounded.err;
  EXPECT_EQ(rounded.out, "0 fields of 0 players in 0 teams changed.\n");
  EXPECT_EQ(readFileBytes(database), image);
}

TEST_F(Spreadsheet, ADamagedWorkbookIsRefusedNamingIt) {
  const std::string workbook = folder.file("broken.xlsx");
  // Begins with the two letters of a zip archive's signature but is not a zip archive, so the
  // workbook reader must fail.
  writeText(workbook, "PK not really");
  const CliRun run = zelborDb({"import", database, workbook});
  EXPECT_EQ(run.status, 4);
  // The message names the workbook, and the reader's reason follows the colon.
  EXPECT_THAT(run.err, HasSubstr("Cannot read \"" + workbook + "\" as an xlsx workbook: "));
  EXPECT_EQ(readFileBytes(database), image);
}

}  // namespace
}  // namespace zelbor::cli
