// Fails every file call of the operations that write, the backup's before them included, one at a
// time and from a call on, and checks that the file never holds anything but old or new team
// areas, that the user hears of it with the file's name, and that no descriptor stays open.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "db/backups.h"
#include "db/layout.h"
#include "sample/sample_database.h"
#include "support/editor_fixture.h"

namespace zelbor::testing {
namespace {

using Image = std::vector<db::Byte>;

// One backup of the database's size more than the newest the retention keeps, in its folder: the
// next backup pushes one out. Made beside the file calls counted.
void fillBackups(EditorHarness& h) {
  // Its state and backup folders are the ones the harness gives its editor, so the copies lie
  // where the editor's next backup looks.
  db::Backups backups(db::systemFileSystem(), {{db::Path::fromUtf8(h.dir.file("state"))}, {db::Path::fromUtf8(h.backupFolder())}});
  db::BackupRun run;
  auto database = db::systemFileSystem().openExisting(db::Path::fromUtf8(h.databasePath), db::OpenMode::ReadOnly);
  // The backup is taken as for a Save; the folder of the file it writes is the one the copies
  // join.
  const auto taken =
      backups.take(*database.value(), db::Path::fromUtf8(h.databasePath), run, db::BackupOperation::Save, {});
  ASSERT_TRUE(taken) << taken.error().message;
  const std::filesystem::path folder = std::filesystem::path(taken.value().utf8()).parent_path();
  // The taken backup and these kNewestKept copies make kNewestKept + 1 in the folder; write 3, for
  // instance, names its copy "20200101-000003-000_batch_abc00001-3_TeamAndPlayerInfo.bag.bak".
  for (int write = 1; write <= static_cast<int>(db::kNewestKept); ++write) {
    char name[80];
    std::snprintf(name, sizeof name, "20200101-0000%02d-000_batch_abc00001-%d_%s.bak", write, write,
                  "TeamAndPlayerInfo.bag");
    std::filesystem::copy_file(taken.value().utf8(), folder / name);
  }
}

// One writing operation: its name becomes the test's parameter name, and run plays the user on a
// harness that has already started.
struct Operation {
  const char* name;
  std::function<void(EditorHarness&)> run;
};

const Operation kOperations[] = {
    {"save current team",
     [](EditorHarness& h) {
       h.view.type(editor::TextBox::txtRealName, "Saved Name");
       h.view.type(editor::txtBat(1), "12");
       h.editor.mnuSave_Click();
     }},
    {"batch all teams",
     [](EditorHarness& h) {
       batch::BatchFactors factors;
       factors.batting.fill(batch::factorForSliderValue(20));
       factors.bowling.fill(batch::factorForSliderValue(35));
       h.editor.BatchAll(factors);
     }},
    {"spoof repair", [](EditorHarness& h) { h.editor.mnuFixSpoof_Click(); }},
    // The backup is written over the one the retention drops.
    {"batch all teams with full backups",
     [](EditorHarness& h) {
       fillBackups(h);
       batch::BatchFactors factors;
       factors.batting.fill(batch::factorForSliderValue(20));
       h.editor.BatchAll(factors);
     }},
};

// Sync and tmpfs make the hundreds of runs cheap; any folder works.
std::filesystem::path fastFolder() {
  // Without /dev/shm the path is empty and EditorHarness gets it as its base.
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "";
}

// Zeroes every team's player area in a copy, so two images compare equal exactly when they agree
// outside those areas; the operations may change nothing else.
Image outsidePlayerAreas(Image image) {
  for (int team = 1; team <= db::kTeamCount; ++team) {
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(db::playerAreaStart(team)),
                db::kPlayerAreaSize, db::Byte{0});
  }
  return image;
}

// The team named in a message like "... stopped at team 5 (...)", or 0.
int stoppedAtTeam(const std::vector<std::string>& messages) {
  // The first message that names a team wins, in the order the messages were given.
  static const std::regex pattern("stopped at team ([0-9]+)");
  for (const std::string& message : messages) {
    std::smatch match;
    if (std::regex_search(message, match, pattern)) return std::stoi(match[1]);
  }
  return 0;
}

class FaultLoopTest : public ::testing::TestWithParam<Operation> {
 protected:
  // What one run leaves behind: the file's bytes, the messages' texts, how many faults the rule
  // fired, wrapped files still open and whether the file loads again.
  struct Run {
    Image after;
    std::vector<std::string> messages;
    int faultsFired = 0;
    int openFiles = 0;
    bool reopens = false;
  };

  // With faults off the file opens again and every team loads.
  static bool reopens(const std::string& path) {
    // This uses the system file system directly, so no fault rule reaches this check.
    auto database = db::Database::open(db::systemFileSystem(), db::Path::fromUtf8(path));
    if (!database) return false;
    for (int team = 1; team <= db::kTeamCount; ++team) {
      if (!database.value().readTeamPlayers(team)) return false;
    }
    return true;
  }

  // The rule sees call numbers counted from the first call after startup: if startup made 40
  // calls, the operation's first call reaches the rule as 1.
  Run runWith(FaultyFileSystem::FaultRule rule) {
    EditorHarness harness(fastFolder());
    harness.startOrFail(old_);
    const int callsBefore = harness.fileSystem.callCount();
    int fired = 0;
    harness.fileSystem.setRule([&](int call, FileCall kind) {
      const Fault fault = rule ? rule(call - callsBefore, kind) : Fault::None;
      fired += fault != Fault::None ? 1 : 0;
      return fault;
    });
    GetParam().run(harness);
    // The rule is cleared before the bytes are read and the file is reopened, so the checks
    // themselves never fail.
    harness.fileSystem.setRule({});
    // Only the first run of a test, the clean one, fills calls_; later runs that fail early make
    // fewer calls and must not shorten the list the loops walk.
    if (calls_.empty()) {
      calls_.assign(harness.fileSystem.calls().begin() + callsBefore,
                    harness.fileSystem.calls().end());
    }
    return {harness.fileBytes(), harness.messageTexts(), fired, harness.fileSystem.openFiles(),
            reopens(harness.databasePath)};
  }

  void checkRun(const Run& run, const Image& fresh, const std::string& what) {
    SCOPED_TRACE(what);
    // An ASSERT here ends only checkRun; the test's loop goes on with the next run.
    ASSERT_EQ(run.after.size(), old_.size()) << "the file's length never changes";
    EXPECT_EQ(outsidePlayerAreas(run.after), outsidePlayerAreas(old_));
    EXPECT_EQ(run.openFiles, 0);
    EXPECT_TRUE(run.reopens);
    if (run.faultsFired > 0) {
      EXPECT_THAT(run.messages, ::testing::Contains(::testing::HasSubstr(databaseName_)))
          << "the user is told, with the file's name";
    }
    // Teams before the one named as stopped must hold new data and teams after it old data; the
    // named team only has to be one or the other. With "stopped at team 5", teams 1 to 4 are new
    // and 6 onward old.
    const int stopped = stoppedAtTeam(run.messages);
    int mixedTeams = 0;
    for (int team = 1; team <= db::kTeamCount; ++team) {
      const Image now = playerArea(run.after, team);
      const bool isOld = now == playerArea(old_, team);
      const bool isNew = now == playerArea(fresh, team);
      if (stopped != 0 && team < stopped) {
        EXPECT_TRUE(isNew) << "team " << team << " was written";
      }
      if (stopped != 0 && team > stopped) {
        EXPECT_TRUE(isOld) << "team " << team << " untouched";
      }
      // A team that matches neither image counts as mixed.
      mixedTeams += isOld || isNew ? 0 : 1;
    }
    EXPECT_EQ(mixedTeams, 0) << "every team area is old or new";
  }

  Image old_ = sample::makeSampleDatabase();
  std::string databaseName_ = "TeamAndPlayerInfo.bag";
  std::vector<FileCall> calls_;
};

TEST_P(FaultLoopTest, EveryFailingCallLeavesOldOrNewTeamsAndIsReported) {
  // The clean run gives the new image every faulty run is compared with and records the calls
  // whose count sets the loop.
  const Run clean = runWith({});
  ASSERT_NE(clean.after, old_) << "the operation changes the file";
  ASSERT_EQ(clean.faultsFired, 0);
  const std::vector<FileCall> calls = calls_;
  ASSERT_GT(calls.size(), 4u);

  // Each call is failed twice: alone, and together with every call after it, as from a device that
  // stays broken; 30 calls give 60 faulty runs.
  for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
    checkRun(runWith([k](int call, FileCall) { return call == k ? Fault::Fail : Fault::None; }),
             clean.after, "call " + std::to_string(k) + " fails");
    checkRun(runWith([k](int call, FileCall) { return call >= k ? Fault::Fail : Fault::None; }),
             clean.after, "calls from " + std::to_string(k) + " on fail");
  }
}

// Only calls that were writes in the clean run are cut short; the write keeps half its bytes and
// then fails, so at most one team may hold a mix.
TEST_P(FaultLoopTest, AWriteCutShortIsReportedAndStaysInsideItsTeam) {
  const Run clean = runWith({});
  const std::vector<FileCall> calls = calls_;
  for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
    // calls is indexed from 0, while call numbers start at 1.
    if (calls[k - 1] != FileCall::Write) continue;
    const Run run =
        runWith([k](int call, FileCall) { return call == k ? Fault::CutShort : Fault::None; });
    SCOPED_TRACE("write at call " + std::to_string(k) + " cut short");
    ASSERT_EQ(run.after.size(), old_.size());
    EXPECT_EQ(outsidePlayerAreas(run.after), outsidePlayerAreas(old_));
    EXPECT_THAT(run.messages, ::testing::Contains(::testing::HasSubstr(databaseName_)));
    int teamsNeitherOldNorNew = 0;
    for (int team = 1; team <= db::kTeamCount; ++team) {
      const Image now = playerArea(run.after, team);
      if (now != playerArea(old_, team) && now != playerArea(clean.after, team))
        ++teamsNeitherOldNorNew;
    }
    EXPECT_LE(teamsNeitherOldNorNew, 1);
    EXPECT_EQ(run.openFiles, 0);
  }
}

// Test names are the operations' names with spaces as underscores, such as "batch_all_teams".
INSTANTIATE_TEST_SUITE_P(WritingOperations, FaultLoopTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace zelbor::testing
