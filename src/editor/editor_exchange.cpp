// File "Export Players...", "Import Players..." and "Compare with Database...": the players'
// tables and differences of the exchange room, read and written from the window.
#include <sstream>
#include <stdexcept>

#include "db/new_file.h"
#include "db/restore.h"
#include "db/text_codec.h"
#include "db/value_lists.h"
#include "editor.h"
#include "exchange/database_diff.h"
#include "exchange/difference_output.h"
#include "exchange/player_export.h"
#include "exchange/player_import.h"
#include "messages.h"
#include "table_fields.h"

namespace zelbor::editor {

// Decides whether an export or patch may be written to path: it refuses the open database, reports
// any examination error and asks before replacing anything already there; true means go ahead.
bool Editor::mayWriteOutput(const db::Path& path) {
  // By identity, so a link or another spelling of the database is refused too, and before any
  // question about replacing it.
  const db::Result<bool> same = db::namesDatabase(fileSystem_, path, database_->databasePath());
  if (!same) {
    reportError(same.error().message);
    return false;
  }
  if (same.value()) {
    reportError(db::databaseAsOutput(path, database_->databasePath()).message);
    return false;
  }
  const db::Result<db::PathEntry> entry = fileSystem_.examine(path);
  if (!entry) {
    reportError(entry.error().message);
    return false;
  }
  // Kind::Nothing means no entry exists at path, so no question is needed; any other kind is only
  // replaced after a Yes.
  return entry.value().kind == db::PathEntry::Kind::Nothing ||
         prompts_.askYesNoDefaultNo(messages::replaceQuestion(path.utf8())) == Answer::Yes;
}

// Turns a chosen path into the table's format and the value lists its cells are read or written
// with. An empty path means the user cancelled and returns nothing silently; every other refusal
// is reported before returning nothing.
std::optional<Editor::ChosenTable> Editor::chooseTable(const db::Path& path) {
  if (path.empty()) return std::nullopt;
  const std::optional<exchange::TableFormat> format = exchange::tableFormatOf(path.utf8());
  if (!format) {
    reportError(messages::notAPlayersTable(path.utf8()));
    return std::nullopt;
  }
  // The format is recognised even when this build lacks xlsx support, so that case is refused with
  // its own message.
  if (*format == exchange::TableFormat::Xlsx && !exchange::buildHasXlsx()) {
    reportError("\"" + path.utf8() + "\": " + std::string(exchange::kNoXlsxSupport) + ".");
    return std::nullopt;
  }
  db::Result<db::ValueLists> lists = db::ValueLists::load(fileSystem_, environment_.programFolder);
  if (!lists) {
    reportError(lists.error().message);
    return std::nullopt;
  }
  return ChosenTable{path, *format, std::move(lists).value()};
}

void Editor::mnuExport_Click(ExchangeWindows& windows) {
  // Unsaved edits are settled first so the export reads the teams as the file holds them; with no
  // database open, or after Cancel, nothing happens.
  if (!database_ || !settleUnsavedEdits()) return;
  const std::optional<ChosenTable> table = chooseTable(windows.chooseExportPath());
  if (!table) return;
  const db::Path& path = table->path;
  if (!mayWriteOutput(path)) return;
  std::vector<exchange::ExportedPlayer> exported;
  // Every team's players are collected before any byte is written, so a failed read leaves the
  // output path untouched.
  const db::WalkOutcome walk =
      db::readEachTeam(*database_, [&](int team, std::span<const db::PlayerRecord> players) {
        exchange::addExported(exported, team, players);
      });
  if (!walk.ok()) return reportWalkFailure(walk, "The export");
  const db::Result<std::string> bytes =
      exchange::exportedBytes(fileSystem_, exported, table->format, table->lists, true);
  if (!bytes) return reportError(bytes.error().message);
  if (const db::Result<void> written =
          db::replaceFile(fileSystem_, path, db::bytesOf(bytes.value()), database_->databasePath());
      !written) {
    return reportError(written.error().message);
  }
  prompts_.tell(messages::exported(exported.size(), path.utf8()), MessageIcon::None);
}

// Reads a players' table and previews which fields it would change. The fields are written only
// after the user confirms; the write is backed up and the view is reloaded afterwards whatever the
// outcome.
void Editor::mnuImport_Click(ExchangeWindows& windows) {
  if (!database_ || !settleUnsavedEdits()) return;
  const std::optional<ChosenTable> table = chooseTable(windows.chooseTableToImport());
  if (!table) return;
  const db::Path& input = table->path;
  const db::Result<exchange::ImportFile> file = exchange::readImportFile(fileSystem_, input);
  if (!file) return reportError(file.error().message);
  if (file.value().refusal) return reportError(*file.value().refusal);
  const auto read = exchange::readImportSource(file.value().bytes, input, table->format);
  if (const auto* refusal = std::get_if<std::string>(&read)) return reportError(*refusal);
  const auto& source = std::get<exchange::ImportSource>(read);

  // Taken before the write so restoreView can put the same team and player back afterwards.
  const int teamIndex = view_.selectedIndex(ListControl::cboTeams);
  const int playerIndex = view_.selectedIndex(ListControl::lstPlayers);
  exchange::ImportPreview preview;
  const db::WalkOutcome walk =
      exchange::previewImport(*database_, source, table->lists, false, preview);
  if (!walk.ok()) return reportWalkFailure(walk, "The import");
  ImportPreviewRows rows{input.utf8(), exchange::readingDescription(source), {}, {}, {}};
  const auto* plan = std::get_if<exchange::ImportPlan>(&preview.plan);
  // Without a plan, the table's cells had problems; those lines are shown and nothing can be
  // applied.
  if (plan == nullptr) {
    rows.refused = exchange::problemLines(std::get<exchange::CellProblems>(preview.plan));
  } else {
    rows.notes = plan->notes;
    for (const exchange::FieldChange& change : plan->changes) {
      // A change counts teams and slots from 1, while preview.loaded and plan->teams are indexed
      // from 0, so team 3, slot 5 reads [2][4].
      const auto team = static_cast<std::size_t>(change.team - 1);
      const auto slot = static_cast<std::size_t>(change.slot - 1);
      // An import changes only the player fields its table names.
      const db::PlayerField* field = db::findPlayerField(change.field);
      // A field the table names must exist among the player fields, so a missing one is a
      // programming error and throws.
      if (field == nullptr) throw std::logic_error("no player field " + std::string(change.field));
      rows.changes.push_back(fieldChange(teamLabel(change.team), change.slot, *field,
                                         preview.loaded[team][slot], plan->teams[team][slot],
                                         std::cref(table->lists)));
    }
  }
  // Nothing is written when the user declines, when the table was refused or when it changes
  // nothing.
  if (!windows.confirmImport(rows) || plan == nullptr || plan->changes.empty()) return;
  exchange::AppliedImport applied;
  const db::WriteOutcome outcome = writeBackedUp(
      db::BackupOperation::Import,
      [&](const db::WritePolicy& policy) {
        // The lambda runs a second time if the backup fails and the user agrees to go without one,
        // so applied holds the last attempt.
        applied = exchange::applyImport(*database_, preview, policy);
        return applied.outcome;
      },
      "\"" + input.utf8() + "\"");
  restoreView(teamIndex, playerIndex);
  if (!outcome.ok()) return reportWriteFailure(outcome, "Importing \"" + input.utf8() + "\"");
  // A successful write can still report that the file changed on disk during the import; the user
  // is then told to import again instead of being told it succeeded.
  if (applied.changedOnDisk) {
    return reportError(exchange::changedDuringImport(database_->databasePath(), applied) + " " +
                       std::string(messages::kImportAgain));
  }
  prompts_.tell(messages::imported(input.utf8(), plan->changes.size()), MessageIcon::None);
}

// Compares the database file as stored, so unsaved edits on screen take no part, with another
// database and lists each difference. If the user asks, the differences are then saved as a patch.
void Editor::mnuCompare_Click(ExchangeWindows& windows) {
  if (!database_) return;
  const db::Path other = windows.chooseDatabaseToCompare();
  if (other.empty()) return;
  const db::Path& path = database_->databasePath();
  const db::Result<std::vector<db::Byte>> current = db::readDatabaseImage(fileSystem_, path);
  if (!current) return reportError(current.error().message);
  const db::Result<std::vector<db::Byte>> compared =
      exchange::readDatabaseToCompare(fileSystem_, other);
  if (!compared) return reportError(compared.error().message);
  const std::vector<exchange::Difference> differences =
      exchange::compareDatabases(current.value(), compared.value(), std::nullopt);
  // A failure to load the value lists is not reported here; the result goes to itemNames as it is.
  const db::Result<db::ValueLists> lists =
      db::ValueLists::load(fileSystem_, environment_.programFolder);
  std::vector<FieldChange> rows;
  for (const exchange::Difference& difference : differences) {
    rows.push_back(differenceChange(difference,
                                    difference.team ? teamLabel(*difference.team) : std::string(),
                                    current.value(), compared.value(), itemNames(lists)));
  }
  const std::string title = messages::differencesTitle(differences.size(), path.utf8(), other.utf8());
  // When the differences window returns false, this ends without asking for a patch path.
  if (!windows.showDifferences(title, rows, !differences.empty())) return;
  const db::Path patchPath = windows.choosePatchPath();
  if (patchPath.empty() || !mayWriteOutput(patchPath)) return;
  std::ostringstream patch;
  exchange::writePatch(patch, differences);
  if (const db::Result<void> written = db::replaceFile(
          fileSystem_, patchPath, db::bytesOf(patch.str()), database_->databasePath());
      !written) {
    return reportError(written.error().message);
  }
  prompts_.tell(messages::patchSaved(differences.size(), patchPath.utf8()), MessageIcon::None);
}

}  // namespace zelbor::editor
