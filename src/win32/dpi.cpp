#include "dpi.h"

namespace zelbor::win32 {

UINT windowDpi(HWND window) {
  return window != nullptr ? GetDpiForWindow(window) : GetDpiForSystem();
}

}  // namespace zelbor::win32
