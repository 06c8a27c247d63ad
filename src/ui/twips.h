#pragma once

#include "forms/twips.h"

namespace zelbor::ui {

using forms::pixelsFromTwips;

// The logical dpi of the screen new windows open on; 96 when there is no screen.
double screenLogicalDpi();

}  // namespace zelbor::ui
