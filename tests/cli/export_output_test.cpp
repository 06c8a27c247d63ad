// export --output through the file system seam: every call of the replacement (and of the xlsx
// workbook's work file) failing in turn, the entries written in place rather than replaced, and
// links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "db/filesystem_path.h"
#include "exchange/table_format.h"
#include "support/database_image.h"
#include "support/faulty_file_system.h"
#include "support/temp_file.h"

#include <cstdlib>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>

#include <fstream>
#include <future>
#endif

namespace zelbor::cli {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using zelbor::testing::Fault;
using zelbor::testing::FaultyFileSystem;
using zelbor::testing::FileCall;
using zelbor::testing::readFileBytes;
using zelbor::testing::TempDir;
using zelbor::testing::writeFileBytes;

using Image = std::vector<db::Byte>;

// The system's temporary folder, where the xlsx library's work file goes, moved to `folder` for
// the test's time: TMPDIR, or TMP, which GetTempPath reads first.
class TemporaryFolderAt {
 public:
  // The old value is saved before the variable is overwritten, so the destructor can put it back.
  explicit TemporaryFolderAt(const std::filesystem::path& folder) {
    if (const char* old = std::getenv(kVariable)) old_ = old;
    set(folder.string());
  }
  // The destructor restores the saved value, or removes the variable if it was unset at
  // construction; _putenv_s with an empty value removes it on Windows.
  ~TemporaryFolderAt() {
    if (old_) {
      set(*old_);
    } else {
#ifdef _WIN32
      _putenv_s(kVariable, "");
#else
      unsetenv(kVariable);
#endif
    }
  }
  // Copying is deleted because each copy's destructor would restore the variable, and a later
  // restore could undo an earlier one.
  TemporaryFolderAt(const TemporaryFolderAt&) = delete;
  TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

 private:
#ifdef _WIN32
  static constexpr const char* kVariable = "TMP";
  static void set(const std::string& value) { _putenv_s(kVariable, value.c_str()); }
#else
  static constexpr const char* kVariable = "TMPDIR";
  static void set(const std::string& value) { setenv(kVariable, value.c_str(), 1); }
#endif
  // Left empty when the variable was unset at construction.
  std::optional<std::string> old_;
};

// The fixture starts each test with a database file and an old output of 5000 'o' bytes. An export
// that fails before replacing the output must leave exactly those bytes.
class ExportOutputTest : public ::testing::Test {
 protected:
  ExportOutputTest() {
    zelbor::testing::putTeam(database_, 2, 4, "Output");
    writeFileBytes(databasePath_, database_);
    writeFileBytes(output_, oldOutput_);
    std::filesystem::create_directory(workFolder_);
  }

  struct Outcome {
    int status;
    std::string out, err;
  };

  // Runs export of the fixture's database to `output` through the given file system seam,
  // capturing the exit status and both streams.
  Outcome run(db::FileSystem& fileSystem, const std::string& output,
              const std::string& format = "csv") {
    std::ostringstream out, err;
    const int status =
        runCli({"export", databasePath_, "--format", format, "--output", output}, out, err,
               {fileSystem, db::pathOf(dir_.path())});
    return {status, out.str(), err.str()};
  }

  // The folder's entries; a temporary file left only when removing it failed too is passed over.
  std::vector<std::string> entries(bool temporaryFilesToo = true) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      // With temporaryFilesToo false, names ending in .tmp are skipped, so a leftover whose
      // removal also failed doesn't count.
      if (temporaryFilesToo || entry.path().extension() != ".tmp")
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the comparison with an earlier listing independent of the directory's
    // iteration order.
    std::ranges::sort(names);
    return names;
  }

  // dir_ is declared first because the later members build their paths from it, and members
  // initialise in declaration order.
  TempDir dir_;
  Image database_ = zelbor::testing::blankDatabase();
  std::string databasePath_ = dir_.file("TeamAndPlayerInfo.bag");
  std::string output_ = dir_.file("players.out");
  // 5000 'o' bytes, which differ from any export's output, so the test can tell old from new.
  Image oldOutput_ = Image(5000, 'o');
  // The temporary folder, apart from the output's.
  std::filesystem::path workFolder_ = dir_.path() / "temporary";
  // Declared after workFolder_, so the temporary folder moves to an already-initialised path. It
  // is restored before dir_ is destroyed, since members are destroyed in reverse order.
  TemporaryFolderAt temporaryFolder_{workFolder_};
};

// The writers of every format this build has; an xlsx workbook is first built in a work file.
class EveryFormatTest : public ExportOutputTest,
                        public ::testing::WithParamInterface<std::string> {
 protected:
  bool workbook() const { return GetParam() == "xlsx"; }
  // The work files left in the temporary folder.
  std::size_t workFiles() const {
    // Counts every entry in the temporary folder. Each one is a work file left by the xlsx writer,
    // because nothing else is put there.
    const auto entries = std::filesystem::directory_iterator(workFolder_);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
  }
};

TEST_P(EveryFormatTest, EveryFailingCallLeavesTheOutputOldOrNewAndIsReported) {
  // A run with no faults records the full sequence of file calls, which the loop below then fails
  // one by one.
  FaultyFileSystem clean(db::systemFileSystem());
  ASSERT_EQ(run(clean, output_, GetParam()).status, 0);
  const Image newOutput = readFileBytes(output_);
  ASSERT_NE(newOutput, oldOutput_);
  const std::vector<FileCall> calls = clean.calls();
  const auto rename = std::ranges::find(calls, FileCall::Rename);
  ASSERT_NE(rename, calls.end());
  // renameCall is 1-based, like the call numbers the rule receives. If Rename is the 9th call,
  // failing any of calls 1 to 9 must leave the old file.
  const int renameCall = static_cast<int>(rename - calls.begin()) + 1;
  std::vector<FileCall> steps = {FileCall::SameFile, FileCall::Examine, FileCall::Create,
                                 FileCall::Write,    FileCall::Sync,    FileCall::Close,
                                 FileCall::SyncFolder};
  // Each listed kind must appear in the clean run, so that failing calls in turn covers every step
  // of the replacement.
  for (const FileCall call : steps) {
    EXPECT_NE(std::ranges::find(calls, call), calls.end()) << "the loop reaches every step";
  }
  if (workbook()) {
    // The work file, made before the output's temporary file, is read back and removed.
    const auto madeWorkFile = std::ranges::find(calls, FileCall::Create);
    for (const FileCall call : {FileCall::Read, FileCall::Remove}) {
      EXPECT_NE(std::find(madeWorkFile, calls.end(), call), calls.end())
          << "the work file goes through the file system";
    }
  }
  EXPECT_EQ(workFiles(), 0u);
  const std::vector<std::string> before = entries();

  // fails(k, onwards) builds a rule that fails call k alone or, with onwards, call k and every
  // later one. For k = 3 with onwards, calls 3, 4, 5 and so on fail.
  const auto fails = [](int k, bool onwards) {
    return [k, onwards](int call, FileCall) {
      return call == k || (onwards && call > k) ? Fault::Fail : Fault::None;
    };
  };
  for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
    for (const bool onwards : {false, true}) {
      SCOPED_TRACE("call " + std::to_string(k) + (onwards ? " and the later ones" : "") +
                   " fail");
      // The old output is restored and leftover .tmp files are removed, so each iteration starts
      // from the same folder.
      writeFileBytes(output_, oldOutput_);
      for (const std::string& name : entries()) {
        if (std::filesystem::path(name).extension() == ".tmp") std::filesystem::remove(dir_.path() / name);
      }
      FaultyFileSystem faulty(db::systemFileSystem());
      faulty.setRule(fails(k, onwards));
      const Outcome outcome = run(faulty, output_, GetParam());
      EXPECT_EQ(outcome.status, 2) << outcome.err;
      // The error names the output, the database or the work folder, depending on which file the
      // failing call touched.
      EXPECT_THAT(outcome.err, AnyOf(HasSubstr(output_), HasSubstr(databasePath_),
                                     HasSubstr(workFolder_.string())));
      const Image after = readFileBytes(output_);
      // A failing rename itself also leaves the old file, hence <= rather than <.
      if (k <= renameCall) {
        EXPECT_EQ(after, oldOutput_) << "a failure up to the rename leaves the old file";
      } else {
        EXPECT_EQ(after, newOutput) << "a failure after it leaves the new file whole";
      }
      // When later calls fail too, removing the temporary file can fail, so .tmp names are ignored
      // in that case only.
      EXPECT_EQ(entries(!onwards), before) << "no temporary file is left";
      // Only a failing removal leaves the work file.
      if (!onwards && calls[k - 1] != FileCall::Remove) {
        EXPECT_EQ(workFiles(), 0u) << "no work file is left";
      }
      // The work folder is cleared so a leftover work file doesn't carry into the next iteration's
      // count.
      for (const auto& entry : std::filesystem::directory_iterator(workFolder_))
        std::filesystem::remove(entry.path());
      // Every file opened during the run has been closed, whichever call failed.
      EXPECT_EQ(faulty.openFiles(), 0);
      // Export only reads the database, so its bytes must be unchanged after every failing run.
      EXPECT_EQ(readFileBytes(databasePath_), database_);
    }
  }
}

std::vector<std::string> formats() {
  std::vector<std::string> names = {"csv", "json"};
  // xlsx joins the formats only when this build has a workbook writer.
  if (exchange::buildHasXlsx()) names.push_back("xlsx");
  return names;
}

// Each instance is named after its format, giving test names such as Formats/EveryFormatTest.csv.
INSTANTIATE_TEST_SUITE_P(Formats, EveryFormatTest, ::testing::ValuesIn(formats()),
                         [](const auto& info) { return info.param; });

TEST_F(ExportOutputTest, AWorkbookWhoseWorkFileCannotBeMadeIsReportedAndWritesNothing) {
  if (!exchange::buildHasXlsx()) GTEST_SKIP() << "this build has no xlsx";
  // With the folder that TMPDIR or TMP points at removed, the xlsx writer has nowhere to make its
  // work file.
  std::filesystem::remove(workFolder_);
  const Outcome outcome = run(db::systemFileSystem(), output_, "xlsx");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.err, HasSubstr(workFolder_.string()));
  EXPECT_EQ(readFileBytes(output_), oldOutput_);
  // Only the two files the fixture wrote remain: neither a temporary output nor a work file was
  // made.
  EXPECT_EQ(entries(), (std::vector<std::string>{"TeamAndPlayerInfo.bag", "players.out"}));
  std::filesystem::create_directory(workFolder_);
}

#ifndef _WIN32
// A FIFO and /dev/null are written in place. Output through a symbolic link replaces the target
// and keeps the link. A newly made file gets the mode the umask allows.
TEST_F(ExportOutputTest, AFifoIsWrittenInPlaceALinkStaysALinkAndANewFileFollowsTheUmask) {
  FaultyFileSystem fileSystem(db::systemFileSystem());
  ASSERT_EQ(run(fileSystem, output_).status, 0);
  const Image expected = readFileBytes(output_);
  ASSERT_NE(expected, oldOutput_);

  const std::string fifo = dir_.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing blocks until a reader opens it, so the reader runs on its own
  // thread (std::launch::async) and reads until the export closes its end.
  auto read = std::async(std::launch::async, [&] {
    std::ifstream in(fifo, std::ios::binary);
    return Image(std::istreambuf_iterator<char>(in), {});
  });
  EXPECT_EQ(run(fileSystem, fifo).status, 0);
  EXPECT_EQ(read.get(), expected);

  const std::string target = dir_.file("target.csv");
  const std::string link = dir_.file("link.csv");
  writeFileBytes(target, oldOutput_);
  std::filesystem::create_symlink(target, link);
  FaultyFileSystem failingWrites(db::systemFileSystem());
  // Every Write fails, so the replacement of the link's target fails partway.
  failingWrites.setRule(
      [](int, FileCall call) { return call == FileCall::Write ? Fault::Fail : Fault::None; });
  EXPECT_EQ(run(failingWrites, link).status, 2);
  // Although the write failed, the target still holds the old bytes, which shows the new content
  // went to a temporary file first.
  EXPECT_EQ(readFileBytes(target), oldOutput_) << "the file behind the link is replaced in one step";
  EXPECT_EQ(run(fileSystem, link).status, 0);
  // The link itself is not replaced by a regular file; only the target changes.
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(readFileBytes(target), expected);

  EXPECT_EQ(run(fileSystem, "/dev/null").status, 0);

  // Under umask 027, a file requested with mode 0666 gets 0666 & ~027 = 0640. The old mask is put
  // back right after the run so later tests are unaffected.
  const mode_t mask = ::umask(027);
  const std::string created = dir_.file("new.csv");
  const Outcome made = run(fileSystem, created);
  ::umask(mask);
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(readFileBytes(created), expected);
  struct stat status {};
  ASSERT_EQ(::stat(created.c_str(), &status), 0);
  // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file-type bits
  // of st_mode.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(fileSystem.openFiles(), 0);
}
#endif

}  // namespace
}  // namespace zelbor::cli
