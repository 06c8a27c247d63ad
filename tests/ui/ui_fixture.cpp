/*
 * Builds the state every window test starts from and holds shared checks. The constructor copies
 * the sample database into a temporary folder and links a real editor to the main window. That
 * editor uses either the fake prompts or the real message boxes, and it starts on the copy.
 * filePlayer and changeFilePlayer read or rewrite one player record in the file itself, behind the
 * editor. The layout helpers compare built widgets with designed rows, converting twips to pixels
 * at a dpi, and tabOrder walks the focus chain the way Tab does.
 */
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <filesystem>
#include <map>

#include "db/backup_folder.h"
#include "db/file_system.h"
#include "support/database_image.h"
#include "ui/file_path.h"

namespace zelbor::testing {
namespace {

// Whether `control` is what `kind` builds.
bool isOfKind(const QWidget* control, forms::ControlKind kind) {
  // Label and Picture both map to QLabel and are told apart only by hasScaledContents, so the cast
  // is done once for both cases.
  const auto* label = qobject_cast<const QLabel*>(control);
  switch (kind) {
    case forms::ControlKind::Frame:
      return qobject_cast<const QGroupBox*>(control) != nullptr;
    case forms::ControlKind::Label:
      return label != nullptr && !label->hasScaledContents();
    case forms::ControlKind::TextBox:
      return qobject_cast<const QLineEdit*>(control) != nullptr;
    case forms::ControlKind::ComboBox: {
      const auto* combo = qobject_cast<const QComboBox*>(control);
      return combo != nullptr && !combo->isEditable();
    }
    case forms::ControlKind::ListBox:
      return qobject_cast<const QListWidget*>(control) != nullptr;
    case forms::ControlKind::Picture:
      return label != nullptr && label->hasScaledContents();
    case forms::ControlKind::Outline:
      // The class is compared exactly rather than with qobject_cast, because QLabel and the list
      // widgets also derive from QFrame and would otherwise count as outlines.
      return control->metaObject() == &QFrame::staticMetaObject &&
             static_cast<const QFrame*>(control)->frameShape() == QFrame::Box;
    case forms::ControlKind::Slider: {
      const auto* slider = qobject_cast<const QSlider*>(control);
      return slider != nullptr && slider->orientation() == Qt::Vertical;
    }
    case forms::ControlKind::OptionButton:
      return qobject_cast<const QRadioButton*>(control) != nullptr;
    case forms::ControlKind::PushButton:
      return qobject_cast<const QPushButton*>(control) != nullptr;
  }
  // This is reached only for a kind value outside the enumerators handled above.
  return false;
}

}  // namespace

// Members are built in declaration order, so dir, databasePath, window and the fakes all exist
// before editor takes references to them. The cast gives both branches of the conditional the same
// Prompts& type.
UiFixture::UiFixture(bool realMessageBoxes)
    : databasePath(dir.file("TeamAndPlayerInfo.bag")),
      editor(window, realMessageBoxes ? static_cast<editor::Prompts&>(messageBoxes) : prompts,
             fileDialog, browser, db::systemFileSystem(),
             {ui::pathFromQt(QCoreApplication::applicationDirPath()),
              {},
              ".",
              db::backupFolderFromEnvironment}) {
  // The tests run beside the built program, which has the sample database beside it.
  std::filesystem::copy_file("TeamAndPlayerInfo.bag", databasePath);
  window.setEditor(editor);
  const editor::StartupOutcome outcome = editor.InitialiseEditor(db::Path::fromUtf8(databasePath));
  EXPECT_EQ(outcome, editor::StartupOutcome::Ready);
}

db::PlayerRecord UiFixture::filePlayer(int team, int index) const {
  // The whole file is read on each call, so the result reflects writes by the editor and by
  // changeFilePlayer alike.
  return playerAt(readFileBytes(databasePath), team, index);
}

// This is a read-modify-write of the whole image. The editor is not told, so the copy it loaded
// goes stale, which the change-detection tests rely on.
void UiFixture::changeFilePlayer(int team, int index, void (*change)(db::PlayerRecord&)) const {
  std::vector<db::Byte> image = readFileBytes(databasePath);
  db::PlayerRecord player = playerAt(image, team, index);
  change(player);
  putPlayer(image, team, index, player);
  writeFileBytes(databasePath, image);
}

// Each of the four values is converted on its own, so width and height are rounded independently
// of left and top.
QRect pixelRect(const forms::TwipsRect& twips, double dpi) {
  return {ui::pixelsFromTwips(twips.left, dpi), ui::pixelsFromTwips(twips.top, dpi),
          ui::pixelsFromTwips(twips.width, dpi), ui::pixelsFromTwips(twips.height, dpi)};
}

// The three casts match disjoint classes. Text boxes, lists, sliders and other controls give an
// empty caption.
QString captionOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

// The default dpi of pixelRect is used here, the screen's, unlike expectBuiltAsDesigned. An ASSERT
// failure on a missing control ends the whole check.
void expectLayout(const QWidget* window, const std::vector<LayoutCheck>& checks) {
  for (const LayoutCheck& check : checks) {
    const auto* control = window->findChild<QWidget*>(QString::fromStdString(check.name));
    ASSERT_NE(control, nullptr) << check.name;
    EXPECT_EQ(captionOf(control), check.caption) << check.name;
    EXPECT_EQ(control->geometry(), pixelRect(check.rect)) << check.name;
  }
}

void expectBuiltAsDesigned(const QWidget* client, const std::vector<forms::ControlSpec>& layout) {
  // The dpi of the client's own screen is used, so the rectangles match wherever the window was
  // placed.
  const double dpi = client->screen()->logicalDotsPerInchY();
  std::map<std::string, const forms::ControlSpec*> rows;
  for (const forms::ControlSpec& row : layout) {
    // A duplicate name is reported, and emplace keeps the first row for it.
    EXPECT_TRUE(rows.emplace(row.name, &row).second) << row.name << " is in the table twice";
  }
  std::vector<const QWidget*> built;
  // Only direct children are gathered, so a frame's children enter once, through the frame loop,
  // and never twice.
  const auto addChildren = [&built](const QWidget* parent) {
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      built.push_back(child);
    }
  };
  addChildren(client);
  for (const forms::ControlSpec& row : layout) {
    if (row.kind != forms::ControlKind::Frame) continue;
    const auto* frame = client->findChild<QWidget*>(QString::fromStdString(row.name));
    ASSERT_NE(frame, nullptr) << row.name;
    addChildren(frame);
  }
  // Counts are compared first, so surplus or missing widgets show up even when the name checks
  // below happen to pass.
  EXPECT_EQ(built.size(), layout.size());
  for (const QWidget* control : built) {
    const std::string name = control->objectName().toStdString();
    const auto found = rows.find(name);
    if (found == rows.end()) {
      ADD_FAILURE() << "\"" << name << "\" was built, but the table has no row (left) for it";
      continue;
    }
    const forms::ControlSpec& row = *found->second;
    // A control placed straight on the client has an empty parent in the table.
    const std::string parent = control->parentWidget() == client
                                   ? ""
                                   : control->parentWidget()->objectName().toStdString();
    EXPECT_EQ(parent, row.parent) << name;
    EXPECT_TRUE(isOfKind(control, row.kind))
        << name << " is a " << control->metaObject()->className();
    EXPECT_EQ(captionOf(control).toStdString(), row.caption) << name;
    EXPECT_EQ(control->geometry(), pixelRect(row.rect, dpi)) << name;
    // Matched rows are erased, so a second widget with the same name reports that it has no row,
    // and the final loop sees only rows that were never built.
    rows.erase(found);
  }
  for (const auto& [name, row] : rows) ADD_FAILURE() << name << " is in the table but not built";
}

// `first` is always listed, even if Tab would not stop on it. After that, widgets without Tab
// focus are skipped. For example, from A with chain A, B (no Tab), C, D and a count of 3, the
// result is A, C, D.
std::vector<std::string> tabOrder(const QWidget* first, int count) {
  std::vector<std::string> names;
  const QWidget* widget = first;
  while (static_cast<int>(names.size()) < count) {
    names.push_back(widget->objectName().toStdString());
    do {
      widget = widget->nextInFocusChain();
    } while ((widget->focusPolicy() & Qt::TabFocus) == 0 && widget != first);
    // The names end early once the chain wraps back to the start, so the result may be shorter
    // than `count`.
    if (widget == first) break;
  }
  return names;
}

}  // namespace zelbor::testing
