/*
 * Tests the restore path of the main window: a save leaves a backup, and the restore menu then
 * opens a list of backups ("frmBackups") followed by a list of changes ("frmRestoreChanges"). Each
 * dialog is handled by a callback registered with ModalWatcher under its object name before the
 * menu action fires. Each callback reads and clicks inside its dialog and stores what it saw in
 * locals. The tests check those locals and the runs() counts once the action returns, along with
 * the file's bytes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "modal_watcher.h"
#include "support/temp_file.h"
#include "ui/main_window.h"
#include "ui/table_dialog.h"
#include "ui_fixture.h"

namespace zelbor::testing {
namespace {

// The main window with backups kept, in the test's state folder, as the application keeps them.
class RestoreWindowTest : public UiFixture {};

TEST_F(RestoreWindowTest, ApplyingTheNewestBackupAfterASaveGivesBackTheFileBeforeIt) {
  const std::vector<db::Byte> before = readFileBytes(databasePath);
  auto* name = control<QLineEdit>("txtRealName");
  const QString shownBefore = name->text();
  name->setFocus();
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keyClicks(name, "Saved Name");
  control<QAction>("mnuSave")->trigger();
  // The save must really change the file; otherwise the final byte comparison would pass without
  // any restore having happened.
  ASSERT_NE(readFileBytes(databasePath), before);

  // These are filled inside the callbacks and checked only after the trigger returns, when both
  // dialogs have run.
  int listed = 0;
  QStringList change;
  bool applyIsDefault = false;
  const ModalWatcher backups("frmBackups", [&](QWidget* dialog) {
    auto* table = dialog->findChild<QTreeWidget*>("table");
    listed = table->topLevelItemCount();
    // Row 0 is taken as the newest backup; with a single save, `listed` is expected to be 1.
    table->setCurrentItem(table->topLevelItem(0));
    dialog->findChild<QPushButton*>("cmdOK")->click();
  });
  const ModalWatcher changes("frmRestoreChanges", [&](QWidget* dialog) {
    const QTreeWidgetItem* row = dialog->findChild<QTreeWidget*>("table")->topLevelItem(0);
    // The null check on `row` keeps an empty table from crashing the callback; `change` then stays
    // empty and the size assertion below fails instead.
    for (int column = 0; row != nullptr && column < row->columnCount(); ++column) {
      change << row->text(column);
    }
    auto* apply = dialog->findChild<QPushButton*>("cmdOK");
    applyIsDefault = apply->isDefault();
    apply->click();
  });
  control<QAction>("mnuRestore")->trigger();
  ASSERT_EQ(backups.runs(), 1);
  ASSERT_EQ(changes.runs(), 1);
  EXPECT_EQ(listed, 1);
  // The row has five columns. Column 0 is not checked, 1 names the player, 2 the field, 3 the
  // value now in the file, and 4 the value the backup holds.
  ASSERT_EQ(change.size(), 5);
  EXPECT_EQ(change[1], "1 (Saved Name)");
  EXPECT_EQ(change[2], "Name");
  EXPECT_EQ(change[3], "Saved Name");
  EXPECT_EQ(change[4], shownBefore);
  EXPECT_TRUE(applyIsDefault);
  // Applying the backup must give back the file byte for byte as it was before the save.
  EXPECT_EQ(readFileBytes(databasePath), before);
  EXPECT_EQ(name->text(), shownBefore) << "the window shows the file as it is now";
}

// The Enter that opened the windows is held: its repeats neither pick the backup nor apply it.
TEST_F(RestoreWindowTest, AHeldEnterNeitherChoosesNorAppliesABackup) {
  auto* name = control<QLineEdit>("txtRealName");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Saved Name");
  control<QAction>("mnuSave")->trigger();
  const std::vector<db::Byte> saved = readFileBytes(databasePath);

  bool listOpenAfterRepeats = false;
  bool changesOpenAfterRepeats = false;
  const ModalWatcher backups("frmBackups", [&](QWidget* dialog) {
    auto* table = dialog->findChild<QTreeWidget*>("table");
    table->setCurrentItem(table->topLevelItem(0));
    // Five auto-repeats of the held Return must leave the list open. The fresh press that follows
    // is what picks the backup and opens the change list.
    for (int repeat = 0; repeat < 5; ++repeat) sendHeldKey(dialog, Qt::Key_Return);
    listOpenAfterRepeats = dialog->isVisible();
    // The user presses Enter anew, and holds it.
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  const ModalWatcher changes("frmRestoreChanges", [&](QWidget* dialog) {
    // Repeats arriving in the change list must not apply the backup either, so Cancel still finds
    // the dialog open.
    for (int repeat = 0; repeat < 5; ++repeat) sendHeldKey(dialog, Qt::Key_Return);
    changesOpenAfterRepeats = dialog->isVisible();
    dialog->findChild<QPushButton*>("cmdCancel")->click();
  });
  control<QAction>("mnuRestore")->trigger();
  ASSERT_EQ(backups.runs(), 1);
  ASSERT_EQ(changes.runs(), 1);
  EXPECT_TRUE(listOpenAfterRepeats);
  EXPECT_TRUE(changesOpenAfterRepeats);
  // The comparison is with the saved bytes, not the earlier ones, so it shows that no restore was
  // written.
  EXPECT_EQ(readFileBytes(databasePath), saved);
}

TEST_F(RestoreWindowTest, ABackupWithNothingToRestoreOffersOnlyCancel) {
  bool applyEnabled = true;
  bool cancelIsDefault = false;
  const ModalWatcher changes("frmRestoreChanges", [&](QWidget* dialog) {
    applyEnabled = dialog->findChild<QPushButton*>("cmdOK")->isEnabled();
    auto* cancel = dialog->findChild<QPushButton*>("cmdCancel");
    cancelIsDefault = cancel->isDefault();
    // Return presses the default button, which must be Cancel here, so confirmRestore returns
    // false.
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  forms::BackupTables dialog(ui::tablesOver(&window));
  // The empty second argument is a change set with nothing in it, which is why Apply is expected
  // to be disabled.
  EXPECT_FALSE(dialog.confirmRestore({"2026-12-10 16:17:05 UTC", "save", 0}, {}));
  ASSERT_EQ(changes.runs(), 1);
  EXPECT_FALSE(applyEnabled);
  EXPECT_TRUE(cancelIsDefault);
}

}  // namespace
}  // namespace zelbor::testing
