/*
 * Tests the `TableWindow` values that `exchange_windows` builds for the backups, restore, import
 * preview and differences windows. It checks their columns and rows, whether Apply is enabled and
 * default, and what the closing button says. It also checks how the answer a window returns
 * becomes "applied" or a chosen row. `kBackup` and `kChanges` are the shared inputs: one backup
 * listing, and three field changes over two teams.
 */
#include "forms/table_window.h"

#include <gtest/gtest.h>

#include "forms/exchange_windows.h"

namespace zelbor::forms {
namespace {

namespace windows = exchange_windows;

const editor::BackupListing kBackup{"2026-12-10 16:17:05 UTC", "save", 1, "save of team 3", true};
// The third change has an empty player name, so its player cell shows the number alone.
const std::vector<editor::FieldChange> kChanges = {
    {"Team A", 1, "Ann", "Name", "Ann", "Bea"},
    {"Team A", 2, "Cy", "Timing", "50", "60"},
    {"Team B", 4, "", "Power", "7", "8"},
};

// Each window: whether there is something to apply, the default button, what the closing
// button says.
TEST(TableWindow, ApplyIsOfferedAndTheDefaultOnlyWithSomethingToApply) {
  const editor::ImportPreviewRows changing{"in.csv", "", kChanges, {}, {}};
  const editor::ImportPreviewRows unchanged{"in.csv", "", {}, {}, {}};
  // This has the same changes as `changing`, but one refused cell is enough to leave nothing to
  // apply.
  const editor::ImportPreviewRows refused{"in.csv", "", kChanges, {"row 2, column C: no"}, {}};
  const struct {
    const char* what;
    TableWindow window;
    bool applicable;
    std::string_view closeCaption;
  } cases[] = {
      {"backups", windows::backupsWindow("/x.bag", {kBackup}), true, "&Cancel"},
      {"restore with changes", windows::restoreWindow(kBackup, kChanges), true, "&Cancel"},
      {"restore of nothing", windows::restoreWindow(kBackup, {}), false, "Close"},
      {"import with changes", windows::importPreviewWindow(changing), true, "&Cancel"},
      {"import changing nothing", windows::importPreviewWindow(unchanged), false, "Close"},
      {"import with a refused cell", windows::importPreviewWindow(refused), false, "Close"},
      {"differences to save", windows::differencesWindow("t", kChanges, true), true, "Close"},
      {"differences not savable", windows::differencesWindow("t", kChanges, false), false, "Close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.window.applyEnabled(), c.applicable);
    EXPECT_EQ(c.window.applyIsDefault(), c.applicable);
    EXPECT_EQ(c.window.closeCaption(), c.closeCaption);
    // Apply pressed anyway (a stray Enter) applies only what can be applied; closing never does.
    EXPECT_EQ(c.window.applied(TableWindow::Answer(-1)), c.applicable);
    // An answer of nullopt means the window was closed, and that never counts as applied.
    EXPECT_FALSE(c.window.applied(std::nullopt));
  }
}

TEST(TableWindow, ChangesAreRowsWithTheTeamNamedOnItsFirstRowOnly) {
  const TableWindow window = windows::restoreWindow(kBackup, kChanges);
  EXPECT_EQ(window.name, "frmRestoreChanges");
  EXPECT_EQ(window.title, "Restore from Backup");
  EXPECT_EQ(std::vector<std::string_view>(window.columns.begin(), window.columns.end()),
            (std::vector<std::string_view>{"Team", "Player", "Field", "Now", "Restored"}));
  // The player cell is "number (name)", and the team is named only on the first of its rows. Team
  // B's change starts a new team, so it carries its name again.
  EXPECT_EQ(window.rows, (std::vector<std::vector<std::string>>{
                             {"Team A", "1 (Ann)", "Name", "Ann", "Bea"},
                             {"", "2 (Cy)", "Timing", "50", "60"},
                             {"Team B", "4", "Power", "7", "8"},
                         }));
  EXPECT_EQ(window.applyCaption, "&Apply");
  // A restore list starts with no highlighted row, and a double-click does nothing, so only Apply
  // restores.
  EXPECT_EQ(window.firstHighlighted(), -1);
  EXPECT_FALSE(window.doubleClickApplies());
}

TEST(TableWindow, AnImportWithRefusedCellsListsOnlyThemAndSaysWhy) {
  const TableWindow window = windows::importPreviewWindow(
      {"in.csv", "UTF-8, comma", kChanges, {"row 2: a", "row 3: b"}, {"a note"}});
  // Refused cells replace the change table with a single column of their own texts.
  EXPECT_EQ(window.columns.size(), 1U);
  EXPECT_EQ(window.rows, (std::vector<std::vector<std::string>>{{"row 2: a"}, {"row 3: b"}}));
  // The caption joins, with line feeds, the refusal count (2 cells here), "Read as" with the
  // reading description, and each note.
  EXPECT_EQ(window.caption,
            "Nothing can be imported: 2 cells of \"in.csv\" are refused.\nRead as UTF-8, comma.\n"
            "a note");
}

TEST(TableWindow, TheBackupChosenIsTheRowHighlightedOnApply) {
  const TableWindow window = windows::backupsWindow("/x.bag", {kBackup, kBackup});
  // A backup row shows the listing's time, its description and its third field, in that order.
  EXPECT_EQ(window.rows.at(0),
            (std::vector<std::string>{"2026-12-10 16:17:05 UTC", "save of team 3", "1"}));
  EXPECT_EQ(window.firstHighlighted(), 0);
  EXPECT_TRUE(window.doubleClickApplies());
  const struct {
    TableWindow::Answer answer;
    std::optional<int> chosen;
  } cases[] = {{1, 1}, {0, 0}, {-1, std::nullopt}, {2, std::nullopt}, {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(window.chosenRow(c.answer), c.chosen) << c.answer.value_or(-99);
  }
  // With no backups, nothing is highlighted.
  EXPECT_EQ(windows::backupsWindow("/x.bag", {}).firstHighlighted(), -1);
}

}  // namespace
}  // namespace zelbor::forms
