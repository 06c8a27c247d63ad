/*
 * Tests how the main window deals with edits that are not yet saved. This covers the title's mark,
 * the save question before actions that would drop edits (run once each for Save, Discard and
 * Cancel), refusal of bad typed or pasted text, the marks in the player list, and merging with
 * changes another program made to the file. The fixture's fakes record every question and message
 * and take their answers from lists set before each action. File bytes are compared with `sample`,
 * the copy read when the editor opened it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <string>

#include "db/text_codec.h"
#include "modal_watcher.h"
#include "support/database_image.h"
#include "support/temp_file.h"
#include "ui_fixture.h"

namespace zelbor::testing {
namespace {

using editor::Answer;
using editor::SaveChoice;
using editor::TextBox;

class UnsavedEditsWindowTest : public UiFixture {
 public:
  // `sample` is read in the body of the derived constructor, after UiFixture's constructor has
  // started the editor, so it holds the file as opened.
  UnsavedEditsWindowTest() : sample(readFileBytes(databasePath)) {}

  QComboBox* teams() const { return control<QComboBox>("cboTeams"); }
  QListWidget* players() const { return control<QListWidget>("lstPlayers"); }

  // The user replaces the name in the box by typing.
  void typeName(const QString& name) {
    // `this->` is needed because the local named `box` is already in scope inside its own
    // initializer and hides the member function.
    QLineEdit* box = this->box(TextBox::txtRealName);
    box->setFocus();
    box->selectAll();
    // Backspace clears the selection even when `name` is empty. typeName("") relies on this to
    // leave the box blank.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, name);
  }
  std::string fileName(int team, int index) const {
    return db::decodeUpToNul(filePlayer(team, index).realName);
  }

  // The window shown, player 2 renamed "Merged Name", and every Timing of team 1 halved in the
  // file by another program.
  void renamePlayerTwoWhileTheFileHalvesTimings() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Row 1 is player 2.
    players()->setCurrentRow(1);
    typeName("Merged Name");
    // File indices are 1-based and run over every listed player. Integer halving turns 7 into 3
    // and 1 into 0.
    for (int index = 1; index <= players()->count(); ++index) {
      changeFilePlayer(1, index, [](db::PlayerRecord& player) {
        player.battingAbilities[0] = static_cast<db::Byte>(player.battingAbilities[0] / 2);
      });
    }
  }

  std::vector<db::Byte> sample;  // the file as the editor opened it
};

// The user's choice when asked whether to save.
class AskedWindowTest : public UnsavedEditsWindowTest,
                        public ::testing::WithParamInterface<SaveChoice> {
 public:
  // What the file and the window must show after the answer, for an action that would drop the
  // edit; `wentOn` is whether the action itself ran.
  void expectAnswerFollowed(bool wentOn) {
    // at(0) throws when nothing was asked, which fails the test instead of reading past the end.
    EXPECT_EQ(prompts.questions.at(0), "Save changes to " + teamOne.toStdString() + "?");
    EXPECT_EQ(wentOn, GetParam() != SaveChoice::Cancel);
    // Only Save writes the edited name; Discard and Cancel leave player 1 as the file had him.
    EXPECT_EQ(fileName(1, 1), GetParam() == SaveChoice::Save ? "Edited Name" : originalName);
    // Cancel must undo nothing and keep everything: the file bytes, the chosen team, the typed
    // text and the title's mark.
    if (GetParam() == SaveChoice::Cancel) {
      EXPECT_EQ(readFileBytes(databasePath), sample);
      EXPECT_EQ(teams()->currentIndex(), 0);
      EXPECT_EQ(box(TextBox::txtRealName)->text(), "Edited Name");
      EXPECT_TRUE(titleMarked(window));
    }
  }

  // After a walk over all teams the window shows the same player again, as the file holds it.
  void expectViewReloaded() {
    // With Cancel the action did not run, so there is no reload to check.
    if (GetParam() == SaveChoice::Cancel) return;
    EXPECT_EQ(teams()->currentIndex(), 0);
    EXPECT_EQ(players()->currentRow(), 0);
    const QString shown = box(TextBox::txtRealName)->text();
    EXPECT_EQ(shown.toStdString(), GetParam() == SaveChoice::Save ? "Edited Name" : originalName);
    // The list item equals the box text with no "* " mark, because the edit was either saved or
    // dropped.
    EXPECT_EQ(players()->item(0)->text(), shown);
    EXPECT_FALSE(titleMarked(window));
  }

  // SetUp runs after the fixture's constructor, so the editor is already showing team 1's first
  // player. Only one save choice is queued, so a second save question would find no answer.
  void SetUp() override {
    teamOne = teams()->currentText();
    originalName = fileName(1, 1);
    typeName("Edited Name");
    ASSERT_TRUE(titleMarked(window));
    prompts.saveChoices = {GetParam()};
  }

  QString teamOne;
  std::string originalName;
};

TEST_P(AskedWindowTest, ChoosingAnotherTeam) {
  teams()->setFocus();
  // Down in the combo picks index 1, which loads team 2; that pick is the action that asks.
  QTest::keyClick(teams(), Qt::Key_Down);
  expectAnswerFollowed(teams()->currentIndex() == 1 && editor.loadedTeam() == 2);
  if (GetParam() != SaveChoice::Cancel) {
    EXPECT_FALSE(titleMarked(window));
  }
}

TEST_P(AskedWindowTest, ClosingTheWindow) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // close() returns false when the close was refused, which here means the answer was Cancel.
  const bool closed = window.close();
  expectAnswerFollowed(closed);
  EXPECT_EQ(window.isVisible(), !closed);
}

TEST_P(AskedWindowTest, GettingTheFileHash) {
  // The hash window is closed at once; runs() being 1 shows that the action went on after the
  // question.
  const ModalWatcher hash("frmFileVerify", [](QWidget* shown) { shown->close(); });
  control<QAction>("mnuFileHash")->trigger();
  expectAnswerFollowed(hash.runs() == 1);
  expectViewReloaded();
}

TEST_P(AskedWindowTest, FixingTheSpoofs) {
  // This Yes answers the spoof fix's own question. Two questions in total means the save question
  // was followed by that one.
  prompts.answers = {Answer::Yes};
  control<QAction>("mnuFixSpoof")->trigger();
  expectAnswerFollowed(prompts.questions.size() == 2);
  expectViewReloaded();
}

TEST_P(AskedWindowTest, BatchProcessingAllTeams) {
  // All teams are chosen and processed, after which a hash window also opens and is closed by the
  // second watcher.
  const ModalWatcher batch("frmBatch", [](QWidget* shown) {
    shown->findChild<QRadioButton*>("optAll")->click();
    shown->findChild<QPushButton*>("cmdProcess")->click();
  });
  const ModalWatcher hash("frmFileVerify", [](QWidget* shown) { shown->close(); });
  prompts.answers = {Answer::Yes};
  control<QAction>("mnuEditAbilities")->trigger();
  expectAnswerFollowed(batch.runs() == 1 && hash.runs() == 1);
  EXPECT_EQ(prompts.questions.size(), GetParam() == SaveChoice::Cancel ? 1U : 2U)
      << "asked once, before the window opens";
  expectViewReloaded();
}

// The question comes once the find window has closed on a player of another team, and Cancel
// stays on the edited player.
TEST_P(AskedWindowTest, FindingAPlayerOfAnotherTeam) {
  // The wanted name is read from the file, team 5 player 3, so a match lands on row 2 of team 5.
  const std::string wanted = fileName(5, 3);
  std::size_t askedWhileFinding = 0;
  const ModalWatcher find("frmFindPlayer", [&](QWidget* dialog) {
    auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    QTest::keyClicks(text, QString::fromStdString(wanted));
    // This is recorded before Return, so it shows that typing in the find window asked nothing.
    askedWhileFinding = prompts.questions.size();
    QTest::keyClick(text, Qt::Key_Return);
  });
  control<QAction>("mnuFindPlayer")->trigger();
  ASSERT_EQ(find.runs(), 1);
  EXPECT_EQ(askedWhileFinding, 0U);
  EXPECT_EQ(prompts.questions.size(), 1U);
  // The action counts as having gone on only if team 5 was loaded, which happens after Save or
  // Discard.
  const bool wentOn = editor.loadedTeam() == 5;
  expectAnswerFollowed(wentOn);
  if (wentOn) {
    EXPECT_EQ(box(TextBox::txtRealName)->text().toStdString(), wanted);
    EXPECT_EQ(players()->currentRow(), 2);
  }
}

// This names each instance after its parameter, so the tests are reported as, for example,
// SaveDiscardCancel/AskedWindowTest.ClosingTheWindow/Save.
std::string choiceName(const ::testing::TestParamInfo<SaveChoice>& info) {
  switch (info.param) {
    case SaveChoice::Save:
      return "Save";
    case SaveChoice::Discard:
      return "Discard";
    case SaveChoice::Cancel:
      return "Cancel";
  }
  // This is reached only for a value outside the three choices.
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(SaveDiscardCancel, AskedWindowTest,
                         ::testing::Values(SaveChoice::Save, SaveChoice::Discard,
                                           SaveChoice::Cancel),
                         choiceName);

TEST_F(UnsavedEditsWindowTest, TheTitleMarksUnsavedEditsUntilTheyAreSaved) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QString title = window.windowTitle();
  EXPECT_FALSE(titleMarked(window));
  QLineEdit* timing = box(editor::txtBat(0));
  const QString shown = timing->text();
  timing->setFocus();
  // The cursor moves to the end without selecting, so Backspace drops the last character. Typing
  // shown.right(1) puts it back, for example "57" to "5" to "57". The mark follows the content,
  // not the keystrokes.
  timing->end(false);
  QTest::keyClick(timing, Qt::Key_Backspace);
  EXPECT_TRUE(titleMarked(window));
  QTest::keyClicks(timing, shown.right(1));
  EXPECT_FALSE(titleMarked(window)) << "typed back as it was";
  auto* hats = control<QComboBox>("cboHat");
  hats->setFocus();
  // The combo steps in whichever direction exists, so the value changes even at index 0.
  QTest::keyClick(hats, hats->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
  EXPECT_TRUE(titleMarked(window));
  EXPECT_TRUE(prompts.questions.empty());
  // Ctrl+S saves without a question because no answer was queued; the title must return to exactly
  // its first text.
  QTest::keyClick(hats, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(titleMarked(window));
  EXPECT_EQ(window.windowTitle(), title);
}

TEST_F(UnsavedEditsWindowTest, TheWheelOverAClosedListChangesItOnlyWithTheFocus) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (QComboBox* list : {teams(), control<QComboBox>("cboBowlAction")}) {
    // The focus is moved away first, so the first wheel event reaches a combo that does not have
    // the focus.
    box(TextBox::txtDOB)->setFocus();
    const int before = list->currentIndex();
    const QPointF centre = QRectF(list->rect()).center();
    // An angle delta of (0, -120) is one notch downward; the event is sent straight to the combo,
    // not through the mouse.
    QWheelEvent down(centre, list->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->currentIndex(), before) << list->objectName().toStdString();
    EXPECT_FALSE(list->hasFocus());

    list->setFocus();
    QWheelEvent focusedDown(centre, list->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &focusedDown);
    // The same notch with the focus moves exactly one item.
    EXPECT_EQ(list->currentIndex(), before + 1) << list->objectName().toStdString();
  }
  // The team combo moved from index 0 to 1, which loads team 2.
  EXPECT_EQ(editor.loadedTeam(), 2) << "the focused wheel is a pick like any other";
}

TEST_F(UnsavedEditsWindowTest, AClearedNameIsWrittenOnlyAfterYes) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Row 2 is player 3.
  players()->setCurrentRow(2);
  typeName("");
  // Two answers are queued. The second is No to the empty-name warning read at questions[1], so
  // nothing is written.
  prompts.answers = {Answer::Yes, Answer::No};
  QTest::keyClick(box(TextBox::txtRealName), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts.questions.size(), 2U);
  EXPECT_EQ(prompts.questions[1],
            "Player 3 has no name. Saved like this, the game and this editor will no longer see "
            "players 3 to " +
                std::to_string(players()->count()) + " of " + teams()->currentText().toStdString() +
                ". Save anyway?");
  EXPECT_EQ(readFileBytes(databasePath), sample);

  // With both answers Yes, the cleared name is written.
  prompts.answers = {Answer::Yes, Answer::Yes};
  QTest::keyClick(box(TextBox::txtRealName), Qt::Key_S, Qt::ControlModifier);
  // The file now ends the team before player 3, so it is read from the whole file.
  const db::PlayerRecord saved = playerAt(readFileBytes(databasePath), 1, 3);
  // A cleared name is stored as all zero bytes.
  EXPECT_TRUE(
      std::all_of(saved.realName.begin(), saved.realName.end(), [](db::Byte b) { return b == 0; }));
  EXPECT_EQ(players()->item(2)->text(), "") << "the list shows the name as saved";
  EXPECT_EQ(players()->currentRow(), 2);
}

TEST_F(UnsavedEditsWindowTest, PastedTextIsRefusedAndSeveralBadBoxesAreListedAtOnce) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // A negative number pasted into the Runs box must be refused on paste.
  QGuiApplication::clipboard()->setText("-50");
  QLineEdit* runs = box(editor::txtStats(2));
  runs->selectAll();
  QTest::keyClick(runs, Qt::Key_V, Qt::ControlModifier);
  EXPECT_NE(runs->text(), "-50");

  // Both values are typed, not pasted, so they reach the boxes and are caught only at save.
  for (const auto& [target, typed] :
       {std::pair{editor::txtShirt(1), "256"}, std::pair{editor::txtStats(3), "99999"}}) {
    box(target)->selectAll();
    QTest::keyClicks(box(target), typed);
  }
  QTest::keyClick(runs, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(prompts.questions.empty()) << "nothing is asked while a box cannot be stored";
  // One message lists both bad boxes, rather than one message per box.
  ASSERT_EQ(prompts.messages.size(), 1U);
  EXPECT_NE(prompts.messages[0].first.find("Shirt Numbers (box 1)"), std::string::npos);
  EXPECT_NE(prompts.messages[0].first.find("Balls Bowled"), std::string::npos);
  // The focus goes to the shirt box, the first one listed.
  EXPECT_EQ(QApplication::focusWidget(), box(editor::txtShirt(1)));
  EXPECT_EQ(readFileBytes(databasePath), sample);
}

// Within the team no question is asked: the edited player is kept, as a click in the list keeps
// him, and the window stays marked.
TEST_F(UnsavedEditsWindowTest, FindingAPlayerOfTheSameTeamAsksNothing) {
  typeName("Edited Name");
  const std::string wanted = fileName(1, 4);
  const ModalWatcher find("frmFindPlayer", [&](QWidget* dialog) {
    auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    QTest::keyClicks(text, QString::fromStdString(wanted));
    QTest::keyClick(text, Qt::Key_Return);
  });
  control<QAction>("mnuFindPlayer")->trigger();
  ASSERT_EQ(find.runs(), 1);
  EXPECT_TRUE(prompts.questions.empty());
  EXPECT_EQ(players()->currentRow(), 3);
  EXPECT_EQ(box(TextBox::txtRealName)->text().toStdString(), wanted);
  // endsWith is used because the item may carry the "* " mark before the name.
  EXPECT_TRUE(players()->item(0)->text().endsWith("Edited Name"));
  EXPECT_TRUE(titleMarked(window));
  EXPECT_EQ(readFileBytes(databasePath), sample);
}

// A tab or line break pasted into a box would put the name on two lines in the list and the file.
TEST_F(UnsavedEditsWindowTest, APastedTabOrLineBreakIsRefusedWhole) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Each case pairs a pasted text with the exact tooltip expected when it is refused.
  const struct {
    TextBox box;
    const char* pasted;
    const char* refusal;
  } cases[] = {
      {TextBox::txtRealName, "Al\tBrown",
       "\"Name\" cannot hold the control character U+0009 (tab)."},
      {TextBox::txtRealName, "Al\nBrown",
       "\"Name\" cannot hold the control character U+000A (line feed)."},
      {TextBox::txtRealName, "Al Brown\r\n",
       "\"Name\" cannot hold the control character U+000D (carriage return)."},
      {TextBox::txtBestBatODI, "101\t*",
       "\"Best Batting\" cannot hold the control character U+0009 (tab)."},
  };
  for (const auto& c : cases) {
    QLineEdit* target = box(c.box);
    const QString shown = target->text();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    target->setFocus();
    target->selectAll();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    // The paste is refused whole: the box keeps its previous text, not a part such as "Al".
    EXPECT_EQ(target->text(), shown) << c.pasted;
    EXPECT_EQ(QToolTip::text().toStdString(), c.refusal);
  }
  // Nothing was accepted, so the title stays unmarked and saving leaves the file as it was.
  EXPECT_FALSE(titleMarked(window));
  control<QAction>("mnuSave")->trigger();
  EXPECT_EQ(readFileBytes(databasePath), sample);
}

// Another program scales the shown team's Timing while the user edits a name: Merge shows both.
TEST_F(UnsavedEditsWindowTest, MergeShowsTheFilesChangesAndTheEditsUnsaved) {
  renamePlayerTwoWhileTheFileHalvesTimings();
  const std::vector<db::Byte> changed = readFileBytes(databasePath);
  // Merge is queued as the answer to the team-changed question that the save raises.
  prompts.teamChangedChoices = {editor::TeamChangedChoice::Merge};
  QTest::keyClick(box(TextBox::txtRealName), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts.teamChangedQuestions.size(), 1U);
  // Merge writes nothing; the file stays as the other program left it.
  EXPECT_EQ(readFileBytes(databasePath), changed);
  EXPECT_EQ(box(TextBox::txtRealName)->text(), "Merged Name");
  // The Timing box shows the halved value from the file, while the name keeps the user's edit.
  EXPECT_EQ(box(editor::txtBat(0))->text().toInt(), filePlayer(1, 2).battingAbilities[0]);
  EXPECT_EQ(players()->currentRow(), 1);
  EXPECT_TRUE(titleMarked(window));

  players()->setCurrentRow(0);
  EXPECT_EQ(box(editor::txtBat(0))->text().toInt(), filePlayer(1, 1).battingAbilities[0]);
  // This second save writes the merged edit. Player 3's Timing must still be the halved value from
  // the other program.
  QTest::keyClick(box(TextBox::txtRealName), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(fileName(1, 2), "Merged Name");
  EXPECT_EQ(filePlayer(1, 3).battingAbilities[0], playerAt(changed, 1, 3).battingAbilities[0]);
  EXPECT_FALSE(titleMarked(window));
}

// Merge and Save write what Reload Team, the same edit typed again and Save write: the renamed
// player's other texts lose their padding and his spoof face and bat follow the real ones.
TEST_F(UnsavedEditsWindowTest, MergeAndSaveWriteWhatReloadAndTheSameEditTypedAgainWrite) {
  renamePlayerTwoWhileTheFileHalvesTimings();
  // The other program also left player 2's texts padded and his spoofs apart.
  changeFilePlayer(1, 2, [](db::PlayerRecord& player) { player = untidyPlayer(player); });
  const std::vector<db::Byte> changed = readFileBytes(databasePath);
  const auto save = [this] {
    QTest::keyClick(box(TextBox::txtRealName), Qt::Key_S, Qt::ControlModifier);
  };

  prompts.teamChangedChoices = {editor::TeamChangedChoice::Merge};
  // The first save asks and merges; the second save writes.
  save();
  ASSERT_EQ(prompts.teamChangedQuestions.size(), 1U);
  save();
  const std::vector<db::Byte> merged = readFileBytes(databasePath);
  // The expected file is the changed one with only player 2 replaced by his record renamed and
  // passed through savedAsDesigned.
  std::vector<db::Byte> expected = changed;
  db::PlayerRecord renamed = playerAt(changed, 1, 2);
  renamed.realName = namedPlayer("Merged Name").realName;
  putPlayer(expected, 1, 2, savedAsDesigned(renamed));
  EXPECT_EQ(merged, expected);

  // The other way: the file changed again as before, Reload Team, the edit typed again, Save.
  writeFileBytes(databasePath, changed);
  prompts.teamChangedChoices = {editor::TeamChangedChoice::ReloadTeam};
  save();
  ASSERT_EQ(prompts.teamChangedQuestions.size(), 2U);
  // Reload Team writes nothing and keeps player 2 selected, so the same edit can be typed again.
  EXPECT_EQ(readFileBytes(databasePath), changed);
  EXPECT_EQ(players()->currentRow(), 1);
  typeName("Merged Name");
  save();
  // Both paths must give identical bytes.
  EXPECT_EQ(readFileBytes(databasePath), merged);
  EXPECT_FALSE(titleMarked(window));
}

TEST_F(UnsavedEditsWindowTest, ThePlayerListShowsTheNameAsTypedAndMarksEditedPlayers) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString second = players()->item(1)->text();
  players()->setCurrentRow(1);
  // The list item follows each keystroke and carries the "* " mark while the edit is unsaved.
  typeName("Being Typ");
  EXPECT_EQ(players()->item(1)->text(), "* Being Typ");
  QTest::keyClicks(box(TextBox::txtRealName), "ed");
  EXPECT_EQ(players()->item(1)->text(), "* Being Typed");

  players()->setCurrentRow(2);
  QLineEdit* timing = box(editor::txtBat(0));
  timing->selectAll();
  // The typed value is chosen to differ from the current one, so a change is always made.
  QTest::keyClicks(timing, timing->text() == "1" ? "2" : "1");
  EXPECT_EQ(players()->item(1)->text(), "* Being Typed") << "stored, still unsaved";
  EXPECT_TRUE(players()->item(2)->text().startsWith("* "));
  EXPECT_FALSE(players()->item(0)->text().startsWith("* "));

  players()->setCurrentRow(1);
  // Typing the original name back clears player 2's mark once another row is chosen.
  typeName(second);
  players()->setCurrentRow(0);
  EXPECT_EQ(players()->item(1)->text(), second) << "typed back as it was";
  prompts.answers = {Answer::Yes};
  QTest::keyClick(timing, Qt::Key_S, Qt::ControlModifier);
  // After the save, no row may keep the mark.
  for (int row = 0; row < players()->count(); ++row) {
    EXPECT_FALSE(players()->item(row)->text().startsWith("* ")) << row;
  }
}

TEST_F(UnsavedEditsWindowTest, ARefusedPlayerClickLeavesTheHighlightOnTheShownPlayer) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The text is added to the shirt box's existing text, giving a value that cannot be stored, so a
  // click on another player is refused with a message.
  QTest::keyClicks(box(editor::txtShirt(1)), "999");
  const QRect third = players()->visualItemRect(players()->item(3));
  QTest::mouseClick(players()->viewport(), Qt::LeftButton, {}, third.center());
  // Events queued by the click are handled before the checks run.
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.messages.size(), 1U);
  EXPECT_EQ(players()->currentRow(), 0);
  const QList<QListWidgetItem*> highlighted = players()->selectedItems();
  ASSERT_EQ(highlighted.size(), 1);
  // The highlight, not only the current row, must stay on the shown player.
  EXPECT_EQ(players()->row(highlighted[0]), 0);
}

TEST_F(UnsavedEditsWindowTest, TheLookUpLabelIsReachedWithTabAndOpensWithEnterOrSpace) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Tab from the best bowling box must land on the look-up label. Return and Space then each open
  // one address in the fake browser.
  box(TextBox::txtBestBowlODI)->setFocus();
  QTest::keyClick(box(TextBox::txtBestBowlODI), Qt::Key_Tab);
  QWidget* lookUp = control("lblCricInfo");
  ASSERT_EQ(QApplication::focusWidget(), lookUp);
  QTest::keyClick(lookUp, Qt::Key_Return);
  QTest::keyClick(lookUp, Qt::Key_Space);
  EXPECT_EQ(browser.addresses.size(), 2U);
}

}  // namespace
}  // namespace zelbor::testing
