/*
 * Drives the editor's main window through UiFixture, which supplies the started window, its
 * editor, scripted prompts, a recording browser and a temporary database file. Tests send real
 * key, mouse, clipboard and drag events with QTest. They then check the controls' design names and
 * layout, each box's typing and pasting rules, the ability bars, menus and shortcuts, and what a
 * save writes back to the file. Answers are queued in prompts.answers before the action that asks,
 * and the questions and messages shown are read back from prompts afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "editor/controls.h"
#include "editor/web_lookup.h"
#include "forms/main_window_form.h"
#include "support/database_image.h"
#include "ui/twips.h"
#include "ui_fixture.h"

namespace zelbor::testing {
namespace {

using editor::ListControl;
using editor::TextBox;

class MainWindowTest : public UiFixture {
 public:
  // The user empties a box first, as the editor would set it.
  void clear(TextBox textBox) { window.setText(textBox, ""); }

  // An ability box is itself the bar: its Base palette colour and its width show the value, so the
  // colour is read straight from the box.
  QColor barColour(int row) const {
    return box(editor::abilityBox(row))->palette().color(QPalette::Base);
  }
  // Expected sizes are given in twips, like the design, and go through the same conversion at the
  // screen's logical DPI, so rounding matches the window's own.
  int pixels(double twips) const { return ui::pixelsFromTwips(twips, ui::screenLogicalDpi()); }
};

TEST_F(MainWindowTest, EveryControlCarriesItsDesignName) {
  EXPECT_EQ(window.objectName(), "Form1");
  // Walks every enum value by index, from 0 up to the count, so a control added to the enum
  // without a widget of that name fails here.
  for (int i = 0; i < editor::kTextBoxCount; ++i) {
    control<QLineEdit>(editor::designName(static_cast<TextBox>(i)));
  }
  for (int i = 0; i < editor::kListControlCount; ++i) {
    const auto list = static_cast<ListControl>(i);
    const std::string name(editor::designName(list));
    // lstPlayers is the only list control expected as a QListWidget; every other list control must
    // be a combo box.
    if (list == ListControl::lstPlayers) {
      control<QListWidget>(name);
    } else {
      control<QComboBox>(name);
    }
  }
  std::vector<std::string> others = {"Frame1",    "Frame2",    "Frame3",    "Frame4",
                                     "img1",      "Shape1",    "Label6",    "lblCricInfo",
                                     "Label1(0)", "Label1(1)", "Label1(3)", "Label1(4)"};
  for (int i = 0; i < 3; ++i) others.push_back(forms::arrayElement("Label2", i));
  for (int i = 0; i < editor::kAbilityRowCount; ++i) {
    others.push_back(forms::arrayElement("Label3", i));
    others.push_back(forms::arrayElement("box", i));
  }
  // Inclusive bound: Label4 runs from 0 to 26, which is 27 labels.
  for (int i = 0; i <= 26; ++i) others.push_back(forms::arrayElement("Label4", i));
  for (const std::string& name : others) control(name);
  // Nothing carries a name twice, and no Label1(2) exists.
  EXPECT_EQ(window.findChildren<QWidget*>("Label4(26)").size(), 1);
  // The Label1 array has a gap at index 2, and no control of that name may exist.
  EXPECT_EQ(window.findChild<QWidget*>("Label1(2)"), nullptr);
}

TEST_F(MainWindowTest, CaptionsAndPlacesFollowTheDesign) {
  // A window of its own: the started one has drawn its ability bars to their values' widths.
  const ui::MainWindow built;
  // The fixture's window has already redrawn its bars to the loaded values. A freshly built window
  // still matches the design's geometry exactly.
  const auto* builtScroll = qobject_cast<QScrollArea*>(built.centralWidget());
  ASSERT_NE(builtScroll, nullptr);
  expectBuiltAsDesigned(builtScroll->widget(), forms::mainWindowForm().controls);

  const auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
  ASSERT_NE(scroll, nullptr);
  // The scrolled area is the whole 9495 by 10650 twip form, converted as pixelRect converts any
  // design rectangle.
  EXPECT_EQ(scroll->widget()->size(), pixelRect({0, 0, 9495, 10650}).size());
  // Equal minimum and maximum sizes fix the window's size, which is why the minimize and maximize
  // buttons are removed as well.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.windowTitle().toStdString(), databasePath);

  EXPECT_TRUE(control<QLabel>("Label2(0)")->font().bold());
  EXPECT_TRUE(control<QLabel>("Label4(3)")->wordWrap());
  EXPECT_TRUE(control<QLabel>("Label1(4)")->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(box(TextBox::txtRealName)->alignment() & Qt::AlignHCenter);
  const auto* lookUp = control<QLabel>("lblCricInfo");
  EXPECT_TRUE(lookUp->font().underline());
  EXPECT_EQ(lookUp->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(MainWindowTest, TabOrderStartsWithTheTeamsThePlayersAndTheName) {
  EXPECT_EQ(
      tabOrder(control("cboTeams"), 5),
      (std::vector<std::string>{"cboTeams", "lstPlayers", "txtRealName", "txtDOB", "txtShirt(1)"}));
}

TEST_F(MainWindowTest, MenusHoldExactlyTheirItemsWithMnemonics) {
  struct Menu {
    QString name;
    QString caption;
    std::vector<std::pair<QString, QString>> items;
  };
  const std::vector<Menu> expected = {
      // Additions follow the designed items behind a separator (no name, no text).
      {"mnuFile",
       "&File",
       {{"mnuSave", "&Save Current"},
        {"", ""},
        {"mnuRestore", "&Restore from Backup\u2026"},
        {"mnuOpen", "&Open Database\u2026"},
        {"mnuExport", "&Export Players\u2026"},
        {"mnuImport", "&Import Players\u2026"},
        {"mnuCompare", "&Compare with Database\u2026"},
        {"", ""},
        {"mnuQuit", "&Quit"}}},
      {"mnuBatch",
       "&Batch Editing",
       {{"mnuEditAbilities", "Batch &Edit Player Abilities"},
        {"mnuFixSpoof", "&Fix Spoof Names and Faces"}}},
      {"mnuUtilties", "&Utilities", {{"mnuLineup", "&Lineups"}, {"mnuFileHash", "Get File &Hash"}}},
      {"mnuSearch", "&Search", {{"mnuFindPlayer", "&Find Player\u2026"}}},
      {"mnuHelp", "&Help", {{"mnuAbout", "&About"}}},
  };
  const QList<QAction*> menus = window.menuBar()->actions();
  // The counts are asserted first so that the indexing below stays inside both lists.
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t m = 0; m < expected.size(); ++m) {
    QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), expected[m].name);
    EXPECT_EQ(menu->title(), expected[m].caption);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size())) << m;
    for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
      EXPECT_EQ(items[static_cast<qsizetype>(i)]->objectName(), expected[m].items[i].first);
      EXPECT_EQ(items[static_cast<qsizetype>(i)]->text(), expected[m].items[i].second);
    }
  }
  // mnuFixSpoof is paired with an empty sequence: it must have no shortcut at all.
  const std::pair<const char*, QKeySequence> shortcuts[] = {
      {"mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuExport", QKeySequence(Qt::CTRL | Qt::Key_E)},
      {"mnuImport", QKeySequence(Qt::CTRL | Qt::Key_I)},
      {"mnuQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"mnuFindPlayer", QKeySequence(Qt::CTRL | Qt::Key_F)},
      {"mnuFixSpoof", QKeySequence()},
  };
  for (const auto& [name, shortcut] : shortcuts) {
    EXPECT_EQ(control<QAction>(name)->shortcut(), shortcut) << name;
  }
}

TEST_F(MainWindowTest, TypedCharactersPassTheBoxFilters) {
  struct Case {
    TextBox box;
    QString typed;
    QString shown;
  };
  // Box lengths follow from the cases: ability boxes take 2 characters, txtStats(2) takes 5 and
  // txtStats(0) takes 3. Digits beyond the limit are dropped, and refused characters are skipped
  // while the rest still arrive.
  const std::vector<Case> cases = {
      {editor::txtBat(0), "a1b2", "12"},  // letters refused
      {editor::txtBat(1), "123", "12"},   // a third digit passes no 2-character box
      {editor::txtBowl(2), " 5", " 5"},   // the space is a control code
      {editor::txtField(4), "9x", "9"},
      {editor::txtShirt(1), "x7y", "7"},  // no limit, digits only
      {editor::txtStats(2), "1234567", "12345"},
      {editor::txtStats(0), "1000", "100"},
      {TextBox::txtDOB, "12/03/75", "12/03/75"},
      {TextBox::txtDOB, "1a2B/", "12/"},
      {TextBox::txtRealName, "Ab Cd-9!", "Ab Cd-9!"},  // not filtered
  };
  for (const Case& c : cases) {
    // Each case starts from an empty box, so the length limit is measured against the typed text
    // alone.
    clear(c.box);
    QTest::keyClicks(box(c.box), c.typed);
    EXPECT_EQ(box(c.box)->text(), c.shown)
        << editor::designName(c.box) << " " << c.typed.toStdString();
  }
}

TEST_F(MainWindowTest, TheAveragesAreShownButTakeNoTyping) {
  // Typing over a selection and pasting with Ctrl+V must both leave "4.5", because the averages
  // are read-only.
  for (const TextBox average : {TextBox::txtBatAvge, TextBox::txtBowlAvge}) {
    window.setText(average, "4.5");
    box(average)->selectAll();
    QTest::keyClicks(box(average), "7.1");
    QGuiApplication::clipboard()->setText("9");
    QTest::keyClick(box(average), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box(average)->text(), "4.5");
    EXPECT_TRUE(box(average)->isReadOnly());
  }
}

TEST_F(MainWindowTest, BackspaceAndDeleteWorkAsUsual) {
  window.setText(editor::txtBat(3), "12");
  QLineEdit* ability = box(editor::txtBat(3));
  // end(false) and home(false) move the cursor without selecting, so each key removes exactly one
  // character. This shows the digit filter does not block editing keys.
  ability->end(false);
  QTest::keyClick(ability, Qt::Key_Backspace);
  EXPECT_EQ(ability->text(), "1");
  ability->home(false);
  QTest::keyClick(ability, Qt::Key_Delete);
  EXPECT_EQ(ability->text(), "");
}

// Text that arrives without key presses is refused whole when typing any of its characters
// would be refused, or when the box cannot hold all of it.
TEST_F(MainWindowTest, PastedAndDroppedTextObeysTheTypingRules) {
  struct Case {
    TextBox box;
    QString inserted;
    QString shown;
  };
  const std::vector<Case> cases = {
      {editor::txtBat(2), "x7", ""},
      {editor::txtBat(2), "a1b2c3", ""},
      {editor::txtStats(2), "-50", ""},
      {editor::txtStats(2), "1234567", ""},
      {editor::txtStats(1), "12345", ""},
      {editor::txtBat(2), "300", ""},
      {editor::txtStats(0), "  75 ", "75"},  // blanks around a number are trimmed first
      {TextBox::txtRealName, QString(41, 'n'), ""},
      {TextBox::txtRealName, QString::fromUtf8("\u0141ukasz"), ""},
      {TextBox::txtRealName, QString::fromUtf8("Jo \U0001F600"), ""},
      {editor::txtShirt(2), "1 2", "1 2"},                     // the space passes, as typed
      {editor::txtField(0), QString::fromUtf8("\u0661"), ""},  // a digit, but not "0".."9"
      {TextBox::txtDOB, "12/03/75", "12/03/75"},
      {TextBox::txtDOB, "12-03-75", ""},
      {TextBox::txtRealName, "a1-?", "a1-?"},
  };
  // The four routes by which text arrives without key presses; every case is run through each of
  // them. Each route takes its text from the clipboard, which the loop sets per case.
  const auto paths = std::vector<std::pair<const char*, std::function<void(QLineEdit*)>>>{
      {"Ctrl+V", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert",
       [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"menu", [](QLineEdit* edit) { edit->paste(); }},
      {"drop",
       [](QLineEdit* edit) {
         QMimeData data;
         data.setText(QGuiApplication::clipboard()->text());
         // Mimics a real drag: an enter event is sent before the drop, both carrying the
         // clipboard's text in a local QMimeData.
         QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(edit, &enter);
         QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(edit, &drop);
       }},
  };
  for (const auto& [path, insert] : paths) {
    for (const Case& c : cases) {
      clear(c.box);
      QGuiApplication::clipboard()->setText(c.inserted);
      insert(box(c.box));
      EXPECT_EQ(box(c.box)->text(), c.shown)
          << path << " " << editor::designName(c.box) << " " << c.inserted.toStdString();
    }
  }
}

// A refusal is never silent: the box says why, and a character the database cannot store is
// refused as it is typed with the save's own words.
TEST_F(MainWindowTest, ARefusedInsertionSaysWhyAtTheBox) {
  // The tooltips are checked on a window that is actually on screen.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  struct Case {
    TextBox box;
    std::function<void(QLineEdit*)> insert;
    std::string message;
  };
  // Returns a step that captures the text by value, since it runs after the loop that builds the
  // cases has moved on.
  const auto paste = [](QString text) {
    return [text](QLineEdit* edit) {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
  };
  const std::vector<Case> cases = {
      {editor::txtStats(2), paste("1234567"),
       "\"Runs\" holds at most 5 characters, so \"1234567\" was not inserted."},
      {editor::txtBat(0), paste("-5"),
       "\"Timing\" takes only the digits 0 to 9, so \"-5\" was not inserted."},
      {TextBox::txtRealName,
       [](QLineEdit* edit) {
         QTest::keyClicks(edit, "Ab");
         QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("\u0141"),
                             Qt::NoModifier);
       },
       "\"Name\" cannot hold the character \"\u0141\": the game's database stores only Western "
       "European (Windows-1252) characters."},
  };
  for (const Case& c : cases) {
    clear(c.box);
    // Hides any earlier tooltip so that isVisible reflects only this case's refusal.
    QToolTip::hideText();
    box(c.box)->setFocus();
    c.insert(box(c.box));
    EXPECT_TRUE(QToolTip::isVisible()) << editor::designName(c.box);
    EXPECT_EQ(QToolTip::text().toStdString(), c.message);
  }
  // Holds only because txtRealName is the last case; the loop's clear() would otherwise have
  // emptied it.
  EXPECT_EQ(box(TextBox::txtRealName)->text(), "Ab") << "typed up to the refused character";
}

TEST_F(MainWindowTest, ANegativeValueFromTheFileCanStillBeEditedAndUndone) {
  QLineEdit* runs = box(editor::txtStats(2));
  // "-12" comes in as a stored value, so the minus sign, which typing refuses, must still be
  // editable. Deleting it gives "123", undo restores "-123", and a pasted "-" at the front is
  // refused, which leaves "-123".
  window.setText(editor::txtStats(2), "-12");
  runs->end(false);
  QTest::keyClick(runs, '3');
  EXPECT_EQ(runs->text(), "-123");
  runs->home(false);
  QTest::keyClick(runs, Qt::Key_Delete);
  EXPECT_EQ(runs->text(), "123");
  QTest::keyClick(runs, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(runs->text(), "-123") << "undo brings back what the box held";
  QGuiApplication::clipboard()->setText("-");
  runs->home(false);
  QTest::keyClick(runs, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(runs->text(), "-123");
}

TEST_F(MainWindowTest, ValuesFromTheEditorAreNotCutByBoxLimits) {
  QLineEdit* ability = box(editor::txtBat(0));
  // setText bypasses the length limit: "150" sits in a 2-character box.
  window.setText(editor::txtBat(0), "150");
  window.setText(editor::txtStats(0), "1000");
  EXPECT_EQ(ability->text(), "150");
  EXPECT_EQ(box(editor::txtStats(0))->text(), "1000");

  // The box holds what it was given, but typing still cannot make it longer.
  ability->end(false);
  QTest::keyClick(ability, '7');
  // Typing into an over-long value is refused, so the box stays "150".
  EXPECT_EQ(ability->text(), "150");
  // Once the user shortens it, the limit is the box's own again.
  QTest::keyClick(ability, Qt::Key_Backspace);
  // After Backspace the text is "15", two characters, which already fills the limit, so the '9' is
  // refused.
  QTest::keyClick(ability, '9');
  EXPECT_EQ(ability->text(), "15");
  // A shorter value set afterwards brings the limit back as well.
  window.setText(editor::txtBat(0), "150");
  // Setting "7" after "150" restores the 2-character limit: typing "12" at the end yields "71".
  window.setText(editor::txtBat(0), "7");
  ability->end(false);
  QTest::keyClicks(ability, "12");
  EXPECT_EQ(ability->text(), "71");
}

TEST_F(MainWindowTest, StoredValuesBeyondTheControlsAreShownAndSavedUnchanged) {
  // Writes out-of-range values straight into team 1, player 1 of the database file, below what any
  // control would allow.
  changeFilePlayer(1, 1, [](db::PlayerRecord& player) {
    player.battingAbilities[0] = 150;
    player.matchesODI = 1000;
    player.role = 7;  // no such item
  });
  // Picking the team again reloads it from the file.
  auto* teams = control<QComboBox>("cboTeams");
  // activated, not just the index change, triggers the reload.
  emit teams->activated(teams->currentIndex());
  EXPECT_EQ(box(editor::txtBat(0))->text(), "150");
  EXPECT_EQ(box(editor::txtStats(0))->text(), "1000");
  // Role 7 matches no item, so the combo shows nothing selected, index -1.
  EXPECT_EQ(control<QComboBox>("cboRole")->currentIndex(), -1);

  // The queued Yes answers the save question. All three values must come back unchanged from the
  // file after the save.
  prompts.answers = {editor::Answer::Yes};
  control<QAction>("mnuSave")->trigger();
  const db::PlayerRecord saved = filePlayer(1, 1);
  EXPECT_EQ(saved.battingAbilities[0], 150);
  EXPECT_EQ(saved.matchesODI, 1000);
  EXPECT_EQ(saved.role, 7);
}

TEST_F(MainWindowTest, FilledListsSelectNothingUntilTold) {
  // Filling items selects nothing. Setting an index outside the items (2 of 2, or 99) clears the
  // selection rather than keeping the old one.
  window.setItems(ListControl::cboHat, {"A", "B"});
  EXPECT_EQ(window.selectedIndex(ListControl::cboHat), -1);
  window.setSelectedIndex(ListControl::cboHat, 1);
  EXPECT_EQ(window.selectedIndex(ListControl::cboHat), 1);
  window.setSelectedIndex(ListControl::cboHat, 2);
  EXPECT_EQ(window.selectedIndex(ListControl::cboHat), -1);
  window.setSelectedIndex(ListControl::lstPlayers, 99);
  EXPECT_EQ(window.selectedIndex(ListControl::lstPlayers), -1);
}

TEST_F(MainWindowTest, TypingRedrawsTheBarAtOnce) {
  QLineEdit* ability = box(editor::txtBat(0));
  ability->selectAll();
  QTest::keyClicks(ability, "95");
  // Width in twips is value × 14.45 + 280: 95 gives 1652.75 and 9 gives 410.05. An empty box
  // counts as 0, which gives the 280 base. Colour changes with the value: 95 is red, while 9 is
  // pale.
  EXPECT_EQ(barColour(0), QColor(255, 80, 80));
  EXPECT_EQ(ability->width(), pixels(95 * 14.45 + 280));

  QTest::keyClick(ability, Qt::Key_Backspace);  // 9
  EXPECT_EQ(barColour(0), QColor(230, 250, 255));
  EXPECT_EQ(ability->width(), pixels(9 * 14.45 + 280));
  QTest::keyClick(ability, Qt::Key_Backspace);  // empty: the 0 bar
  EXPECT_EQ(ability->width(), pixels(280));

  // The control named box(0) keeps its designed 1695 twips whatever is typed.
  EXPECT_EQ(control("box(0)")->width(), pixels(1695));
}

TEST_F(MainWindowTest, ShowingThePlayerAgainLeavesTheBarsUntouched) {
  // Bars are repainted only when their colour or width changes.
  struct Counter : QObject {
    int changes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Resize) ++changes;
      return false;
    }
  } counter;
  for (int row = 0; row < editor::kAbilityRowCount; ++row) {
    box(editor::abilityBox(row))->installEventFilter(&counter);
  }
  // Redisplays player 1, whose values the bars already show, so no bar's colour or width should
  // change.
  editor.DisplayPlayer(1);
  EXPECT_EQ(counter.changes, 0);
}

TEST_F(MainWindowTest, CtrlSAnywhereInTheWindowAsksToSave) {
  window.show();
  // Window shortcuts fire only in the active window, so the test waits for it to become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (QWidget* target :
       {static_cast<QWidget*>(box(TextBox::txtRealName)), control("lstPlayers")}) {
    target->setFocus();
    // Answering No keeps the file unchanged. Clearing the questions beforehand lets each target
    // show that it asked exactly once.
    prompts.answers = {editor::Answer::No};
    prompts.questions.clear();
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Save current player?"})
        << target->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, SaveWritesWhatWasTyped) {
  QLineEdit* name = box(TextBox::txtRealName);
  name->selectAll();
  QTest::keyClicks(name, "Zed Newname");
  prompts.answers = {editor::Answer::Yes};
  control<QAction>("mnuSave")->trigger();
  const db::PlayerRecord saved = filePlayer(1, 1);
  // realName is a fixed byte array: the 11 typed characters fill bytes 0 to 10, and byte 11 must
  // be 0.
  EXPECT_EQ(std::string(saved.realName.begin(), saved.realName.begin() + 11), "Zed Newname");
  EXPECT_EQ(saved.realName[11], 0);
}

TEST_F(MainWindowTest, PickingAPlayerShowsItAndARefusedStoreKeepsTheSelection) {
  auto* players = control<QListWidget>("lstPlayers");
  players->setCurrentRow(1);
  EXPECT_EQ(box(TextBox::txtRealName)->text(), players->item(1)->text());
  // Row 1 is player 2: player numbers count from 1.
  EXPECT_EQ(editor.currentPlayer(), 2);

  // Runs beyond what the file's 16 bits hold cannot be stored: the switch is refused.
  QLineEdit* runs = box(editor::txtStats(2));
  runs->selectAll();
  QTest::keyClicks(runs, "99999");
  // Moving to row 3 first stores the shown player. 99999 cannot be stored, so one message appears
  // and row, player and text all stay as they were.
  players->setCurrentRow(3);
  EXPECT_EQ(prompts.messages.size(), 1U);
  EXPECT_EQ(players->currentRow(), 1);
  EXPECT_EQ(editor.currentPlayer(), 2);
  EXPECT_EQ(runs->text(), "99999");
}

TEST_F(MainWindowTest, PickingATeamLoadsIt) {
  auto* teams = control<QComboBox>("cboTeams");
  // Down in the combo moves to index 1, which loads team 2 and selects its first player.
  QTest::keyClick(teams, Qt::Key_Down);
  EXPECT_EQ(teams->currentIndex(), 1);
  EXPECT_EQ(editor.loadedTeam(), 2);
  auto* players = control<QListWidget>("lstPlayers");
  EXPECT_EQ(players->currentRow(), 0);
  EXPECT_EQ(box(TextBox::txtRealName)->text(), players->item(0)->text());
}

TEST_F(MainWindowTest, BrowsingEveryPlayerOfEveryTeamMarksNoEdit) {
  auto* teams = control<QComboBox>("cboTeams");
  auto* players = control<QListWidget>("lstPlayers");
  // Visits every row of every team, pairing setCurrentIndex with activated as a user's pick would.
  // Merely showing a player must never count as an edit, mark the title or ask anything.
  for (int team = 0; team < teams->count(); ++team) {
    teams->setCurrentIndex(team);
    emit teams->activated(team);
    for (int row = 0; row < players->count(); ++row) {
      players->setCurrentRow(row);
      EXPECT_FALSE(editor.hasUnsavedEdits()) << "team " << team + 1 << ", row " << row + 1;
      EXPECT_FALSE(titleMarked(window)) << "team " << team + 1 << ", row " << row + 1;
    }
  }
  EXPECT_TRUE(prompts.questions.empty());

  // Ctrl+S and Yes store the player shown, though not edited, as designed: the sample's team 1
  // player 9 has a name padded with spaces, which becomes NUL, and only he changes.
  const std::vector<db::Byte> before = readFileBytes(databasePath);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  teams->setCurrentIndex(0);
  emit teams->activated(0);
  // Row 8 is player 9 of team 1, the player whose saved form differs from the file.
  players->setCurrentRow(8);
  players->setFocus();
  QTest::keyClick(players, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(prompts.questions, std::vector<std::string>{"Save current player?"});
  std::vector<db::Byte> expected = before;
  // The expected file is the old bytes with only that one record replaced by its saved form.
  putPlayer(expected, 1, 9, savedAsDesigned(playerAt(before, 1, 9)));
  // Guards the test itself: if the sample held no such player, the comparison below would prove
  // nothing.
  ASSERT_NE(expected, before) << "the sample must hold a player a save tidies";
  EXPECT_EQ(readFileBytes(databasePath), expected);
  EXPECT_FALSE(titleMarked(window));
}

TEST_F(MainWindowTest, TheFacePictureFollowsThePick) {
  auto* faces = control<QComboBox>("cboFace");
  auto* picture = control<QLabel>("img1");
  EXPECT_FALSE(picture->pixmap().isNull());
  const QImage before = picture->pixmap().toImage();
  // Switches between the first two faces, whichever is not current, so the picture must change.
  faces->setCurrentIndex(faces->currentIndex() == 0 ? 1 : 0);
  emit faces->activated(faces->currentIndex());
  EXPECT_NE(picture->pixmap().toImage(), before);

  // A file that does not exist leaves no picture instead of the old one.
  window.showPicture(dir.file("missing.jpg"));
  EXPECT_TRUE(picture->pixmap().isNull());
}

TEST_F(MainWindowTest, ClickingTheSiteLooksThePlayerUpOrSaysNoBrowserStarted) {
  QTest::mouseClick(control("lblCricInfo"), Qt::LeftButton);
  ASSERT_EQ(browser.addresses.size(), 1U);
  // rfind(prefix, 0) == 0 is a starts-with test. The prefix is the default look-up address up to
  // its name placeholder, so the rest may hold any player's name.
  EXPECT_EQ(
      browser.addresses[0].rfind(std::string(editor::kDefaultLookupAddress).substr(
                                     0, editor::kDefaultLookupAddress.find(editor::kNameMark)),
                                 0),
      0U);
  EXPECT_TRUE(prompts.messages.empty());

  // With the browser failing, a message must show the address that was tried, so the user can open
  // it by hand.
  browser.opens = false;
  QTest::mouseClick(control("lblCricInfo"), Qt::LeftButton);
  ASSERT_EQ(prompts.messages.size(), 1U);
  EXPECT_NE(prompts.messages[0].first.find(browser.addresses.back()), std::string::npos)
      << "the message shows the address to open by hand";
}

TEST_F(MainWindowTest, PlayerControlsCanBeDisabled) {
  window.setPlayerControlsEnabled(false);
  EXPECT_FALSE(box(editor::txtBat(0))->isEnabled());
  EXPECT_FALSE(control("cboFace")->isEnabled());
  // The team list stays usable while the player's controls are disabled.
  EXPECT_TRUE(control("cboTeams")->isEnabled());
  window.setPlayerControlsEnabled(true);
  EXPECT_TRUE(box(TextBox::txtRealName)->isEnabled());
}

}  // namespace
}  // namespace zelbor::testing
