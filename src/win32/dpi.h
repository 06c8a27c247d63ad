#pragma once

#include <windows.h>

#include "forms/twips.h"

namespace zelbor::win32 {

// Windows scale with the dpi of the monitor they are on, so every conversion takes the window's
// own dpi.
using forms::pixelsFromTwips;

// The dpi of the monitor `window` is on; the system's when the window is null.
UINT windowDpi(HWND window);

}  // namespace zelbor::win32
