#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/backup_chooser.h"
#include "editor/exchange_windows.h"
#include "editor/file_types.h"
#include "table_window.h"

namespace zelbor::forms {

// The windows of File "Restore from Backup...", "Import Players...", "Export Players..." and
// "Compare with Database...", for every front end: their titles, file types, sizes, columns, and
// the table windows they show.
namespace exchange_windows {

// The table windows' size in twips.
inline constexpr int kTableWindowWidth = 9600;
inline constexpr int kTableWindowHeight = 6000;
inline constexpr std::string_view kApplyButton = "&Apply";

inline constexpr std::string_view kRestoreTitle = "Restore from Backup";
inline constexpr std::array<std::string_view, 3> kBackupColumns = {"Taken", "Before",
                                                                   "Players that differ"};
inline constexpr std::string_view kShowChangesButton = "&Show Changes";
// The backups to choose from, newest first, the first one highlighted.
TableWindow backupsWindow(const std::string& databasePath,
                          const std::vector<editor::BackupListing>& backups);
inline constexpr std::array<std::string_view, 5> kRestoreColumns = {"Team", "Player", "Field",
                                                                    "Now", "Restored"};
// What restoring `backup` changes, a row each: team, player ("3 (Name)"), field, the value now
// and the value restored. The team is named on its first row only: the rows come grouped by
// team. Nothing to apply without a change.
TableWindow restoreWindow(const editor::BackupListing& backup,
                          const std::vector<editor::FieldChange>& changes);

inline constexpr std::string_view kImportTitle = "Import Players";
inline constexpr std::string_view kExportTitle = "Export Players";
inline constexpr std::string_view kPatchTitle = "Save as Patch";
inline constexpr std::string_view kCompareTitle = "Compare with Database";
// The table types to export to and to import from. The workbook is offered only by a build that
// reads and writes it: picking a type only to be told it is missing helps nobody.
// Each list ends with "All files".
editor::FileTypes tableTypes();
editor::FileTypes importTypes();
editor::FileTypes patchTypes();

inline constexpr std::array<std::string_view, 5> kImportColumns = {"Team", "Player", "Field", "Now",
                                                                   "Imported"};
inline constexpr std::array<std::string_view, 1> kRefusedColumns = {"Refused cell"};
// The import's preview: its changes as restoreWindow lists them, or its refused cells, a row
// each; above the table, what applying does or why nothing can be imported, then how the input
// was read and the notes, a line each. Something to apply only with changes and no cell refused.
TableWindow importPreviewWindow(const editor::ImportPreviewRows& preview);

inline constexpr std::array<std::string_view, 5> kDifferenceColumns = {"Team", "Player", "Field",
                                                                       "This file", "Compared"};
inline constexpr std::string_view kSavePatchButton = "Save as &Patch\u2026";
// The differences found, captioned `title`; they can be saved as a patch only when
// `canSavePatch`, and the window closes with "Close".
TableWindow differencesWindow(const std::string& title,
                              const std::vector<editor::FieldChange>& differences,
                              bool canSavePatch);

}  // namespace exchange_windows
}  // namespace zelbor::forms
