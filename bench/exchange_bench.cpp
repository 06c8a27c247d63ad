// Previewing the import of an unedited whole-file xlsx against exporting it: reading the workbook
// and checking every cell against the stored players, against building the workbook.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "db/database.h"
#include "exchange/player_export.h"
#include "exchange/player_import.h"
#include "sample_file.h"

namespace {

using namespace zelbor;

// The list files beside the benchmark program.
db::Result<db::ValueLists> loadLists() {
  // The list files are looked for in the current folder, so the benchmark must run from the folder
  // that holds them.
  return db::ValueLists::load(db::systemFileSystem(), db::Path::fromUtf8(std::filesystem::current_path().string()));
}

// Every player's table as an xlsx workbook with item names, as the window exports it.
std::string exportedWorkbook(db::Database& database, const db::ValueLists& names,
                             benchmark::State& state) {
  // Every team's players are gathered first, then turned into one workbook, as the window's export
  // does.
  std::vector<exchange::ExportedPlayer> exported;
  const db::WalkOutcome walk =
      db::readEachTeam(database, [&](int team, std::span<const db::PlayerRecord> players) {
        exchange::addExported(exported, team, players);
      });
  // SkipWithError only marks the row; the function carries on and, when the bytes failed too,
  // returns an empty workbook.
  if (!walk.ok()) state.SkipWithError(walk.error->message.c_str());
  db::Result<std::string> bytes =
      exchange::exportedBytes(db::systemFileSystem(), exported, exchange::TableFormat::Xlsx,
                              exchange::ItemNames(names), false);
  if (!bytes) state.SkipWithError(bytes.error().message.c_str());
  return bytes ? std::move(bytes).value() : std::string();
}

void ExportXlsx(benchmark::State& state) {
  db::Result<db::Database> database =
      db::Database::open(db::systemFileSystem(), db::Path::fromUtf8(bench::sampleDatabaseFile()));
  const db::Result<db::ValueLists> lists = loadLists();
  // SkipWithError returns void, so the skip and the return are one statement and the timed loop
  // never runs.
  if (!database || !lists)
    return state.SkipWithError("the sample or the list files cannot be read");
  for (auto _ : state) {
    benchmark::DoNotOptimize(exportedWorkbook(database.value(), lists.value(), state));
  }
}

void PreviewImportUnchangedXlsx(benchmark::State& state) {
  db::Result<db::Database> opened =
      db::Database::open(db::systemFileSystem(), db::Path::fromUtf8(bench::sampleDatabaseFile()));
  const db::Result<db::ValueLists> lists = loadLists();
  if (!opened || !lists) return state.SkipWithError("the sample or the list files cannot be read");
  db::Database& database = opened.value();
  const db::ValueLists& names = lists.value();
  // The workbook is built once, outside the loop, so each iteration times only the reading and
  // checking of the import.
  const std::string workbook = exportedWorkbook(database, names, state);
  for (auto _ : state) {
    // The result holds either the parsed source or a refusal message when the workbook cannot be
    // read.
    auto source = exchange::readImportSource(workbook, "players.xlsx", exchange::TableFormat::Xlsx);
    if (const auto* refusal = std::get_if<std::string>(&source)) {
      state.SkipWithError(refusal->c_str());
      // Inside the timed loop SkipWithError does not end the iteration, so the break leaves the
      // loop at once.
      break;
    }
    exchange::ImportPreview preview;
    const db::WalkOutcome walk = exchange::previewImport(
        database, std::get<exchange::ImportSource>(source), names, false, preview);
    const auto* plan = std::get_if<exchange::ImportPlan>(&preview.plan);
    // An unedited workbook must preview as a plan with no changes; anything else means the round
    // trip differs and the timing would measure the wrong work.
    if (!walk.ok() || plan == nullptr || !plan->changes.empty()) {
      state.SkipWithError("the unedited workbook did not preview as no change");
      break;
    }
  }
}

BENCHMARK(ExportXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewImportUnchangedXlsx)->Unit(benchmark::kMillisecond);

}  // namespace
