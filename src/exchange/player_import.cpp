/*
 * Reads an import file, parses it as an xlsx sheet, CSV or JSON into an ImportTable, previews the
 * import against the database and writes the teams it changes. readImportFile refuses an oversized
 * file before reading it. readImportSource picks the parser by format. previewImport reads every
 * team into preview.loaded and plans against them. applyImport needs that preview to hold an
 * ImportPlan, and copies planned teams only while each team on disk still matches what the preview
 * read. readingDescription and changedDuringImport build messages for the user.
 */
#include "player_import.h"

#include <algorithm>

#include "csv_table.h"
#include "db/whole_file.h"
#include "json_table.h"
#include "xlsx_reader.h"

namespace zelbor::exchange {
namespace {

// A sheet's first row with a value names the columns; rows without any value are left out.
std::variant<ImportTable, std::string> headedTable(const db::Result<std::vector<ImportRow>>& rows) {
  // A failed sheet read becomes its error message.
  if (!rows) return rows.error().message;
  ImportTable table;
  for (const ImportRow& row : rows.value()) {
    if (row.cells.empty()) continue;
    if (table.columns.empty() && table.rows.empty()) {
      // Missing header cells become empty names, which the planner's column check passes over.
      for (const auto& cell : row.cells) table.columns.push_back({cell.value_or(""), row.number});
    } else {
      table.rows.push_back(row);
    }
  }
  return table;
}

// Compares encoded records, and std::ranges::equal also needs equal lengths, so a team whose
// player count changed is seen as different.
bool samePlayers(std::span<const db::PlayerRecord> a, std::span<const db::PlayerRecord> b) {
  return std::ranges::equal(a, b, [](const db::PlayerRecord& x, const db::PlayerRecord& y) {
    return db::encodePlayerRecord(x) == db::encodePlayerRecord(y);
  });
}

}  // namespace

std::optional<std::string> inputSizeRefusal(const std::string& name, std::uint64_t size) {
  // A size equal to the limit is still accepted.
  if (size <= kInputSizeLimit) return std::nullopt;
  return "Cannot import \"" + name + "\": an import's input may hold at most " +
         std::to_string(kInputSizeLimit) + " bytes (64 MiB), and it holds more.";
}

db::Result<ImportFile> readImportFile(db::FileSystem& fileSystem, const db::Path& path) {
  {
    // The file is opened here only for its size, and goes out of scope before the whole read below
    // opens it again.
    auto file = fileSystem.openExisting(path, db::OpenMode::ReadOnly);
    if (!file) return file.error();
    const db::Result<db::FileStatus> status = file.value()->status();
    if (!status) return status.error();
    // An oversized input comes back as a refusal inside ImportFile rather than as an error, so the
    // caller can tell it from a file system failure.
    if (auto refusal = inputSizeRefusal(path.utf8(), status.value().size)) {
      return ImportFile{{}, std::move(refusal)};
    }
  }
  // A file that grew since is refused by the read itself.
  const db::Result<std::vector<db::Byte>> bytes =
      db::readWholeFile(fileSystem, path, kInputSizeLimit, "an import's input");
  if (!bytes) return bytes.error();
  return ImportFile{std::string(bytes.value().begin(), bytes.value().end()), std::nullopt};
}

std::variant<ImportSource, std::string> readImportSource(std::string_view bytes,
                                                         const db::Path& name, TableFormat format) {
  ImportSource source;
  source.format = format;
  // An xlsx sheet is marked fromSheet, which the planner passes on to each cell's checks.
  if (format == TableFormat::Xlsx) {
    auto table = headedTable(readXlsxFirstSheet(bytes, name));
    if (auto* reason = std::get_if<std::string>(&table)) return std::move(*reason);
    source.table = std::move(std::get<ImportTable>(table));
    source.table.fromSheet = true;
    return source;
  }
  const auto refused = [&](const std::string& reason) {
    return name.utf8() + " is not " + (format == TableFormat::Csv ? "CSV" : "JSON") +
           " that import reads: " + reason + ".";
  };
  if (format == TableFormat::Csv) {
    auto read = readCsvTable(bytes);
    if (const auto* reason = std::get_if<std::string>(&read)) return refused(*reason);
    CsvTable& csv = std::get<CsvTable>(read);
    source.table = std::move(csv.table);
    source.encoding = std::move(csv.encoding);
    source.separator = csv.separator;
    return source;
  }
  // Any format other than xlsx and CSV is read as JSON.
  auto read = readJsonTable(bytes);
  if (const auto* reason = std::get_if<std::string>(&read)) return refused(*reason);
  JsonTable& json = std::get<JsonTable>(read);
  source.table = std::move(json.table);
  source.notCarried = json.notCarried;
  return source;
}

db::WalkOutcome previewImport(const db::Database& database, const ImportSource& source,
                              const db::ValueLists& lists, bool keepSpoof, ImportPreview& preview) {
  // Each team's players are kept at index team - 1, as the planner expects.
  const db::WalkOutcome walk =
      db::readEachTeam(database, [&preview](int team, std::span<const db::PlayerRecord> players) {
        preview.loaded[static_cast<std::size_t>(team - 1)].assign(players.begin(), players.end());
      });
  // On a failed walk the plan is not made, and preview.plan stays as it was.
  if (!walk.ok()) return walk;
  preview.plan = planImport(source.table, preview.loaded, lists, keepSpoof);
  return walk;
}

AppliedImport applyImport(db::Database& database, const ImportPreview& preview,
                          const db::WritePolicy& policy) {
  // Precondition: the preview's plan is an ImportPlan; std::get throws otherwise.
  const ImportPlan& plan = std::get<ImportPlan>(preview.plan);
  AppliedImport applied;
  applied.outcome = database.rewriteTeams(
      plan.changedTeams,
      [&](int team, std::span<db::PlayerRecord> players) {
        const auto index = static_cast<std::size_t>(team - 1);
        // Once a team on disk differs from what the preview read, that team and every later one
        // are left as they are on disk.
        if (!applied.changedOnDisk && !samePlayers(players, preview.loaded[index])) {
          applied.changedOnDisk = team;
        }
        if (!applied.changedOnDisk) std::ranges::copy(plan.teams[index], players.begin());
      },
      policy);
  if (!applied.outcome.ok()) return applied;
  // Splits changedTeams at the first team found changed: with {2, 5, 9} and team 5 changed,
  // written is {2} and left is {5, 9}.
  const auto firstLeft = applied.changedOnDisk
                             ? std::ranges::find(plan.changedTeams, *applied.changedOnDisk)
                             : plan.changedTeams.end();
  applied.written.assign(plan.changedTeams.begin(), firstLeft);
  applied.left.assign(firstLeft, plan.changedTeams.end());
  return applied;
}

std::string readingDescription(const ImportSource& source) {
  // Only CSV has a reading to describe; any separator other than tab or semicolon is described as
  // commas.
  if (source.format != TableFormat::Csv) return {};
  const char* separator = source.separator == '\t'  ? "tabs"
                          : source.separator == ';' ? "semicolons"
                                                    : "commas";
  return source.encoding + " text with cells separated by " + separator;
}

std::string changedDuringImport(const db::Path& database, const AppliedImport& applied) {
  // The ending's verb follows the number of written teams.
  return "\"" + database.utf8() + "\": team " + std::to_string(applied.changedOnDisk.value_or(0)) +
         " changed while the input was being checked, so the import wrote nothing to " +
         db::teamList(applied.left) + "; " +
         (applied.written.empty() ? "nothing was written"
                                  : db::teamList(applied.written) +
                                        (applied.written.size() == 1 ? " was written" : " were written")) +
         ".";
}

}  // namespace zelbor::exchange
