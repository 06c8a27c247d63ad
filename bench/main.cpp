// Runs the benchmarks and, with --report=FILE, writes their medians against their budgets.
#include <QApplication>
#include <string>
#include <string_view>

#include "report.h"
#include "window_bench.h"

namespace {

// Each row names a benchmark and the one it is measured against; an empty second name leaves the
// row with no reference, and EditorStartUp appears twice so it is set against both start-up
// floors.
const std::vector<zelbor::bench::Budget> kBudgets = {
    {"LoadTeamAllTeams", "FloorReadAllTeams", 2.0, 0},
    {"FileHash", "FloorReadAllTeams", 2.0, 0},
    {"BatchAllTeams", "FloorRewriteAllTeams", 2.0, 0},
    {"BatchAllTeamsWithBackup", "BatchAllTeams", 0, 0},
    {"SpoofRepair", "FloorRewriteAllTeams", 2.0, 0},
    {"ImportUnchangedCsv", "ExportCsv", 2.0, 0},
    {"PreviewImportUnchangedXlsx", "ExportXlsx", 2.0, 0},
    {"EditorStartUp", "FloorEmptyWindowStartUp", 1.5, 0},
    {"EditorStartUp", "FloorOneLabelWindowStartUp", 0, 0},
    {"StartUpToWindowBuilt", "FloorEmptyWindowStartUp", 0, 0},
    {"StartUpToEditorStarted", "FloorEmptyWindowStartUp", 0, 0},
    {"SwitchPlayer", "", 0, 1000},
    {"SwitchPlayerRepainted", "", 0, 0},
    {"SwitchTeam", "", 0, 3000},
    {"SwitchTeamRepainted", "", 0, 0},
};

// Written into the report beneath the table of medians, explaining what each row times and why
// start-up misses its budget.
constexpr const char* kNotes = R"(## What the rows measure

- Database operations run on the sample database in the system's temporary folder. Their floors
  are raw loops of the same system calls: 17 x (open, pread of 20736 bytes, close) for the reads;
  for the rewrites also 17 x (open, fstat, pwrite of the team's records, fdatasync, close).
- The batch with its backup is measured against the batch alone: the whole file copied into a
  backup (written, flushed, renamed, folder flushed) under the writer's lock, over the file of
  the oldest backup the retention drops with it, in a folder a long run filled. FloorNewCopy and
  FloorCopyOverOld are the raw calls of such a copy into a new file (the one before removed) and
  over the one before.
- Importing an unedited CSV of every player (what `zelbor-db export --format csv` writes for the
  sample) is measured against that export: both run the whole command in the process, from
  reading the teams to the last line of output; the import also reads and checks every cell and
  writes nothing, as nothing changed.
- Previewing the import of an unedited xlsx workbook of every player, as the window exports it
  (item names, drop-downs), is measured against building that workbook from the loaded teams:
  the preview opens the workbook, reads its sheet, loads every team and checks every cell.
- Start-up is a whole process, from exec to the first player drawn (offscreen), against a process
  that shows and draws an empty QMainWindow; for comparison also against one whose window holds
  a single label.
- A switch is the work a user's pick does before it returns: the editor's handler and the widget
  updates, with the bars set through the palette once. The "Repainted" rows add the repaint of
  the window that Qt's event loop does afterwards, shown for information.

## Where a budget is not met

Start-up: the editor's process builds and draws a window of about 150 controls, where the floor's
builds and draws none. The rows StartUpToWindowBuilt and StartUpToEditorStarted are the same
process stopped after building the window and after the editor's own start-up (list files, the
479 faces, the team names, team 1 and the first player with its picture), so the steps from the
floor to them, and on to EditorStartUp, are what building, starting and the first drawing cost.
Building the controls (the first of each kind sets up Qt's style and fonts) and drawing them make
the gap; the editor's own start-up is a small step. The window is built from one layout table,
without style sheets, and its bars are set through the palette once per change; what is left is
Qt's cost of creating and painting the designed controls.
)";

}  // namespace

int main(int argc, char* argv[]) {
  // A spawned probe gets exactly its mode and a database path; it returns before Qt's options or
  // the benchmarks are read, so the child times only its own start-up.
  if (argc == 3 && std::string_view(argv[1]).starts_with("--startup-probe=")) {
    // substr(16) drops the 16 characters of "--startup-probe=", leaving the probe's kind.
    return zelbor::bench::runStartupProbe(std::string(argv[1]).substr(16), argv[2], argc, argv);
  }
  std::string reportPath;
  // Written into the report as the command that produced it.
  const std::string command = "scripts/bench";
  int kept = 1;
  // The report option is taken out and argv compacted in place, keeping argv[0], so only the
  // remaining arguments reach QApplication and benchmark::Initialize.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--report=")) {
      // substr(9) drops "--report="; when the option is given twice the last path wins.
      reportPath = argument.substr(9);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // The QApplication is created before the benchmarks run because the window rows need one; it
  // also takes Qt's own options out of argc and argv first.
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Collects each row's median so the report can set rows against their budgets after the run.
  zelbor::bench::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Without --report the run only prints the library's usual output.
  if (!reportPath.empty())
    zelbor::bench::writeReport(reportPath, kBudgets, reporter.medians(), command, kNotes);
  // The exit status is 0 even when a row was skipped; skipped rows show up in the output instead.
  return 0;
}
