/*
 * Runs the main window against the MainView, Prompts and FileDialog interfaces: start-up fills the
 * fixed and file-based lists, opens a database and shows its first team and player. Team and
 * player selection flow through runTeamSelection, showTeam, selectPlayer and lstPlayers_Click,
 * while loadingTeam_ marks the stretch in which no controls hold user edits. Edits live in the
 * controls until StorePlayer copies them into team_, and shownForm_ is the baseline that tells an
 * edit from what DisplayPlayer showed. Saving checks every box first, then asks once.
 */
#include "editor.h"

#include <algorithm>

#include "ability_bars.h"
#include "editor_settings.h"
#include "db/list_files.h"
#include "db/new_file.h"
#include "db/text_codec.h"
#include "db/value_lists.h"
#include "db/value_tables.h"
#include "face_picture.h"
#include "install_folder.h"
#include "messages.h"
#include "number_reading.h"
#include "web_lookup.h"

namespace zelbor::editor {
namespace {

// Copies a fixed array of string views into owned strings for a list control.
template <std::size_t N>
std::vector<std::string> items(const std::array<std::string_view, N>& texts) {
  return {texts.begin(), texts.end()};
}

}  // namespace

// Only references are kept, so the view, prompts, dialogs, browser and file system must outlive
// the Editor.
Editor::Editor(MainView& view, Prompts& prompts, FileDialog& fileDialog, Browser& browser,
               db::FileSystem& fileSystem, EditorEnvironment environment)
    : view_(view),
      prompts_(prompts),
      fileDialog_(fileDialog),
      browser_(browser),
      fileSystem_(fileSystem),
      environment_(std::move(environment)) {}

StartupOutcome Editor::InitialiseEditor(const db::Path& databasePathArgument) {
  // Set first so that the list events raised while the lists are filled and the first team loads
  // are not taken as edits.
  loadingTeam_ = true;
  setListItems(ListControl::cboRole, items(db::kRoles));
  setListItems(ListControl::cboBatHand, items(db::kHands));
  setListItems(ListControl::cboBowlHand, items(db::kHands));
  setListItems(ListControl::cboBowlStyle, items(db::kBowlStyles));
  setListItems(ListControl::cboBowlAction, items(db::kBowlActions));
  setListItems(ListControl::cboCaptain, items(db::kNoYes));
  setListItems(ListControl::cboEverBowls, items(db::kNoYes));
  setListItems(ListControl::cboSunscreen, items(db::kSunscreens));
  setListItems(ListControl::cboHelmet, items(db::kHelmets));
  setListItems(ListControl::cboHat, items(db::kHats));
  setListItems(ListControl::cboGlasses, items(db::kGlasses));
  // A missing or unreadable list file ends start-up before any dialog is shown.
  if (!fillListsFromFiles()) return StartupOutcome::Failed;

  setListItems(ListControl::cboFace, db::faceListItems());

  db::Path path = databasePathArgument;
  if (path.empty()) {
    path = fileDialog_.chooseDatabase(initialDialogFolder(environment_.installFolders),
                                      messages::databaseTypes());
    // An empty path from the dialog is the user's Cancel, not a failure.
    if (path.empty()) return StartupOutcome::Cancelled;
  }
  view_.setCaption(path.utf8());
  std::optional<db::Database> opened = openWritable(path);
  if (!opened) return StartupOutcome::Failed;
  return showOpened(std::move(*opened)) ? StartupOutcome::Ready : StartupOutcome::Failed;
}

std::optional<db::Database> Editor::openWritable(const db::Path& path) {
  // The read-only check comes before opening, so a file that cannot be written is never opened; a
  // failure of the check itself is reported as an error.
  const db::Result<bool> readOnly = fileSystem_.isReadOnly(path);
  if (!readOnly) {
    reportError(readOnly.error().message);
    return std::nullopt;
  }
  if (readOnly.value()) {
    // A read-only file is told without the warning icon used for errors.
    prompts_.tell(std::string(messages::kReadOnly), MessageIcon::None);
    return std::nullopt;
  }
  db::Result<db::Database> opened = db::Database::open(fileSystem_, path);
  if (!opened) {
    reportError(opened.error().message);
    return std::nullopt;
  }
  return std::move(opened).value();
}

bool Editor::showOpened(db::Database opened) {
  database_.emplace(std::move(opened));
  team_ = {};
  // A fresh run, so backups taken for this file are not counted in the run of the database shown
  // before.
  backupRun_ = db::BackupRun();
  if (!LoadTeamNames()) return false;
  // Team 1 is selected before the selection runs, since runTeamSelection reads the list's index.
  view_.setSelectedIndex(ListControl::cboTeams, 0);
  return runTeamSelection();
}

void Editor::mnuOpen_Click() {
  // Needs an open database and unsaved edits saved or discarded; Cancel leaves everything as it
  // is.
  if (!database_ || !resolveUnsavedEdits()) return;
  const db::Path path = fileDialog_.chooseDatabase(db::folderOf(database_->databasePath()),
                                                   messages::databaseTypes());
  if (path.empty()) return;
  std::optional<db::Database> opened = openWritable(path);
  if (!opened) return;
  // The caption changes only once the new file has opened; a file that fails to open leaves the
  // old database and caption in place.
  view_.setCaption(path.utf8());
  // From here the new database has replaced the old one, so a team that cannot load leaves an
  // empty window rather than the previous file.
  if (!showOpened(std::move(*opened))) showNoTeam();
}

bool Editor::fillListsFromFiles() {
  // Entry i of the list files fills kLists[i], so this order must match that of kListFileNames.
  constexpr std::array<ListControl, std::size(db::kListFileNames)> kLists = {
      ListControl::cboBat,  ListControl::cboKit1, ListControl::cboKit2,
      ListControl::cboKit3, ListControl::cboKit4, ListControl::cboGuard};
  const auto entries = db::readListFiles(fileSystem_, environment_.programFolder);
  if (!entries) {
    reportError(entries.error().message);
    return false;
  }
  for (std::size_t i = 0; i < kLists.size(); ++i) setListItems(kLists[i], entries.value()[i]);
  return true;
}

void Editor::setListItems(ListControl list, std::vector<std::string> items) {
  view_.setItems(list, items);
  // The items are kept as well so messages can quote a list's value by its text.
  listItems_[static_cast<std::size_t>(list)] = std::move(items);
}

bool Editor::LoadTeamNames() {
  const auto names = database_->readTeamNames();
  if (!names) {
    reportError(names.error().message);
    return false;
  }
  teamNames_.assign(names.value().begin(), names.value().end());
  view_.setItems(ListControl::cboTeams, teamNames_);
  // Player 1 becomes current for whichever team is loaded next.
  currentPlayer_ = 1;
  return true;
}

void Editor::cboTeams_Click() {
  if (!resolveUnsavedEdits()) {
    // Cancelled: the list goes back to the team still loaded.
    view_.setSelectedIndex(ListControl::cboTeams, team_.team() - 1);
    return;
  }
  runTeamSelection();
}

// The list is 0-based and teams 1-based: index 2 loads team 3.
bool Editor::runTeamSelection() {
  const int index = view_.selectedIndex(ListControl::cboTeams);
  if (!database_ || index < 0) return false;
  db::Result<TeamOnScreen> loaded = TeamOnScreen::LoadTeam(*database_, index + 1);
  if (!loaded) {
    reportError(loaded.error().message);
    // The team on screen stays, and the list goes back to it.
    if (team_.team() > 0) view_.setSelectedIndex(ListControl::cboTeams, team_.team() - 1);
    return false;
  }
  showTeam(std::move(loaded).value());
  return true;
}

void Editor::showTeam(TeamOnScreen team) {
  team_ = std::move(team);
  // While set, FillPlayerList marks no player as being typed, and the selection below skips
  // StorePlayer, which would otherwise store the controls of the team just replaced.
  loadingTeam_ = true;
  FillPlayerList();
  if (team_.playerCount() == 0) {
    showNoPlayer();
    return;
  }
  view_.setPlayerControlsEnabled(true);
  // Runs the player selection at once, which shows player 1 and ends the loading state.
  selectPlayer(0);
}

void Editor::FillPlayerList() {
  std::vector<std::string> names;
  names.reserve(team_.players().size());
  for (int index = 1; index <= team_.playerCount(); ++index) {
    names.push_back(playerListItem(index));
  }
  view_.setItems(ListControl::lstPlayers, names);
}

std::string Editor::playerListItem(int index) const {
  const db::PlayerRecord& player = team_.player(index);
  const bool shown = index == currentPlayer_ && !loadingTeam_;
  const auto saved = static_cast<std::size_t>(index - 1);
  const std::vector<db::PlayerRecord>& savedPlayers = team_.savedPlayers();
  // A player counts as edited when its controls differ from what DisplayPlayer showed, when it has
  // no saved record, or when its stored record shows differently from the saved one. Comparing
  // through formFromRecord ignores byte differences the controls cannot show.
  const bool edited = (shown && controlsForm() != shownForm_) || saved >= savedPlayers.size() ||
                      formFromRecord(player, environment_.decimalSeparator) !=
                          formFromRecord(savedPlayers[saved], environment_.decimalSeparator);
  // For the shown player the name comes from the box as typed, so the list follows each keystroke:
  // typing "Smith" lists the marker then "Smith".
  const std::string name =
      shown ? view_.text(TextBox::txtRealName) : db::decodeUpToNul(player.realName);
  return edited ? std::string(messages::kUnsavedPlayerMarker) + name : name;
}

void Editor::selectPlayer(int index) {
  view_.setSelectedIndex(ListControl::lstPlayers, index);
  lstPlayers_Click();
}

void Editor::lstPlayers_Click() {
  const int index = view_.selectedIndex(ListControl::lstPlayers);
  if (!database_ || index < 0 || index >= team_.playerCount()) return;
  // While a team loads there are no edits to keep, so the controls are not stored.
  if (!loadingTeam_ && !StorePlayer()) {
    // The edits cannot be kept, so the list stays on the player being edited.
    view_.setSelectedIndex(ListControl::lstPlayers, currentPlayer_ - 1);
    return;
  }
  const int previous = currentPlayer_;
  currentPlayer_ = index + 1;
  // The player left shows the name as stored.
  if (!loadingTeam_ && previous >= 1 && previous <= team_.playerCount()) {
    view_.setItemText(ListControl::lstPlayers, previous - 1, playerListItem(previous));
  }
  DisplayPlayer(currentPlayer_);
  // Cleared only after the player is displayed, so the text and list events that DisplayPlayer
  // raises are not counted as edits.
  loadingTeam_ = false;
  showModified();
}

void Editor::showNoPlayer() {
  // Player 0 means none is shown; StorePlayer and saving then do nothing for it.
  currentPlayer_ = 0;
  for (int box = 0; box < kTextBoxCount; ++box) view_.setText(static_cast<TextBox>(box), {});
  // Index -1 leaves each player list with no selection.
  for (const ListControl list : kPlayerLists) view_.setSelectedIndex(list, -1);
  ColourAbilityBars();
  view_.showPicture({});
  view_.setPlayerControlsEnabled(false);
  showModified();
}

void Editor::DisplayPlayer(int index) {
  const PlayerForm form = formFromRecord(team_.player(index), environment_.decimalSeparator);
  for (int box = 0; box < kTextBoxCount; ++box) {
    view_.setText(static_cast<TextBox>(box), form.texts[static_cast<std::size_t>(box)]);
  }
  for (const ListControl list : kPlayerLists) view_.setSelectedIndex(list, form.selection(list));
  // Read back from the controls rather than taken from form, because a value without a list item
  // shows as no selection; later comparisons with controlsForm then match when nothing was
  // touched.
  shownForm_ = controlsForm();
  ColourAbilityBars();
  ShowFacePicture();
}

bool Editor::StorePlayer() {
  // With no player to store there is nothing to refuse, so moving on is allowed.
  if (!database_ || currentPlayer_ < 1 || currentPlayer_ > team_.playerCount()) return true;
  // Controls as shown hold no edit: moving on keeps the record as loaded, byte for byte, where
  // storing would tidy it (a name padded with spaces, spoof fields that differ).
  if (controlsForm() == shownForm_) return true;
  // Either the whole record is stored or, on any refused box, nothing is.
  const std::optional<db::PlayerRecord> stored = checkedControls();
  if (!stored) return false;
  team_.storePlayer(currentPlayer_, *stored);
  return true;
}

PlayerForm Editor::controlsForm() const {
  PlayerForm form;
  for (int box = 0; box < kTextBoxCount; ++box) {
    form.texts[static_cast<std::size_t>(box)] = view_.text(static_cast<TextBox>(box));
  }
  for (const ListControl list : kPlayerLists) form.selection(list) = view_.selectedIndex(list);
  return form;
}

std::optional<db::PlayerRecord> Editor::checkedControls() {
  // storeForm yields either the record or every refusal; all refusals are joined one per line into
  // a single message, and focus goes to the first refused control.
  auto stored = storeForm(controlsForm(), team_.player(currentPlayer_));
  if (const auto* refusals = std::get_if<std::vector<StoreRefusal>>(&stored)) {
    std::string message;
    for (const StoreRefusal& refusal : *refusals) {
      if (!message.empty()) message += "\n";
      message += refusal.message;
    }
    reportError(message);
    view_.focus(refusals->front().control);
    return std::nullopt;
  }
  return std::get<db::PlayerRecord>(stored);
}

void Editor::mnuSave_Click() {
  if (!database_) return;
  // Team 0 means no team is loaded; a player index below 1 means the team has none to save.
  if (team_.team() == 0 || currentPlayer_ < 1) {
    reportError(
        std::string(team_.team() == 0 ? messages::kNoTeamLoaded : messages::kNoPlayerToSave));
    return;
  }
  // Every box is checked before the question, so one answer is enough.
  const std::optional<db::PlayerRecord> current = checkedControls();
  if (!current) return;
  if (prompts_.askYesNo(std::string(messages::kSaveQuestion)) == Answer::No) return;
  saveTeam(*current);
}

void Editor::ColourAbilityBars() {
  for (int row = 0; row < kAbilityRowCount; ++row) {
    // Each row's bar is drawn from the leading number in its ability box.
    const AbilityBar bar = abilityBar(leadingNumber(view_.text(abilityBox(row))));
    view_.setBar(row, bar.colour, bar.widthTwips);
  }
}

// The index is not used: any change in an ability box redraws every row.
void Editor::txtBat_Change(int) {
  ColourAbilityBars();
}
void Editor::txtBowl_Change(int) {
  ColourAbilityBars();
}
void Editor::txtField_Change(int) {
  ColourAbilityBars();
}

void Editor::ShowFacePicture() {
  // The path is built from the program folder and the face list's selected index.
  view_.showPicture(
      facePicturePath(environment_.programFolder, view_.selectedIndex(ListControl::cboFace))
          .utf8());
}

void Editor::cboFace_Click() {
  ShowFacePicture();
}

void Editor::lblCricInfo_Click() {
  // The list row is 0-based and players 1-based, so row 0 looks up player 1.
  const int row = view_.selectedIndex(ListControl::lstPlayers);
  if (!database_ || team_.team() == 0 || row < 0 || row >= team_.playerCount()) return;
  // The settings are read at each click, so a changed look-up address applies without a restart.
  const db::Result<EditorSettings> settings =
      readEditorSettings(fileSystem_, environment_.configFile);
  if (!settings) return reportError(settings.error().message);
  const std::string address =
      lookupAddress(settings.value().lookupAddress, team_.player(row + 1).realName);
  // When no browser opens, the message quotes the address so the user can open it by hand.
  if (!browser_.open(address)) reportError(messages::noBrowser(address));
}

void Editor::reportError(const std::string& message) {
  // Every error is shown with the warning icon.
  prompts_.tell(message, MessageIcon::Warning);
}

}  // namespace zelbor::editor
