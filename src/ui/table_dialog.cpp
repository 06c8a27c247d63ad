#include "table_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "forms/exchange_windows.h"
#include "twips.h"

namespace zelbor::ui {

forms::TableWindow::Answer showTable(QWidget* owner, const forms::TableWindow& window) {
  QDialog dialog(owner);
  dialog.setObjectName(qtText(window.name));
  dialog.setWindowTitle(qtText(window.title));
  // A window does not take its owner's font by itself.
  if (owner != nullptr) dialog.setFont(owner->font());
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(qtText(window.caption), &dialog);
  label->setObjectName(QStringLiteral("lblCaption"));
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* table = new QTreeWidget(&dialog);
  table->setObjectName(QStringLiteral("table"));
  table->setRootIsDecorated(false);
  QStringList headers;
  for (const std::string_view column : window.columns) headers.append(qtText(column));
  table->setHeaderLabels(headers);
  table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (const std::vector<std::string>& cells : window.rows) {
    QStringList texts;
    for (const std::string& cell : cells) texts.append(qtText(cell));
    new QTreeWidgetItem(table, texts);
  }
  if (const int first = window.firstHighlighted(); first >= 0) {
    table->setCurrentItem(table->topLevelItem(first));
  }
  if (window.doubleClickApplies()) {
    QObject::connect(table, &QTreeWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  }
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* apply = buttons->button(QDialogButtonBox::Ok);
  apply->setObjectName(QStringLiteral("cmdOK"));
  apply->setText(qtText(window.applyCaption));
  apply->setEnabled(window.applyEnabled());
  apply->setDefault(window.applyIsDefault());
  QPushButton* close = buttons->button(QDialogButtonBox::Cancel);
  close->setObjectName(QStringLiteral("cmdCancel"));
  close->setText(qtText(window.closeCaption()));
  close->setDefault(!window.applyIsDefault());
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  const double dpi = screenLogicalDpi();
  dialog.resize(pixelsFromTwips(forms::exchange_windows::kTableWindowWidth, dpi),
                pixelsFromTwips(forms::exchange_windows::kTableWindowHeight, dpi));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return table->indexOfTopLevelItem(table->currentItem());
}

forms::ShowTable tablesOver(QWidget* owner) {
  return [owner](const forms::TableWindow& window) { return showTable(owner, window); };
}

QString qtText(std::string_view value) {
  return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

}  // namespace zelbor::ui
