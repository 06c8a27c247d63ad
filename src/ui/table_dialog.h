#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "forms/table_prompts.h"
#include "forms/table_window.h"

namespace zelbor::ui {

// Shows `window` modally over `owner`: its caption ("lblCaption"), its table ("table"), Apply
// ("cmdOK") and the close button ("cmdCancel"). What the user answered.
forms::TableWindow::Answer showTable(QWidget* owner, const forms::TableWindow& window);
// Table windows shown over `owner`, for the windows that show tables.
forms::ShowTable tablesOver(QWidget* owner);

QString qtText(std::string_view value);

}  // namespace zelbor::ui
