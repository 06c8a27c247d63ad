#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace zelbor::ui {

namespace {
constexpr double kDefaultDpi = 96;
}  // namespace

double screenLogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchY() : kDefaultDpi;
}

}  // namespace zelbor::ui
