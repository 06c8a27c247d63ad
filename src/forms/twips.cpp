#include "twips.h"

#include <cmath>

namespace zelbor::forms {

namespace {
constexpr double kTwipsPerInch = 1440;
}  // namespace

int pixelsFromTwips(double twips, double dpi) {
  // To the nearest pixel, halves away from zero.
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

}  // namespace zelbor::forms
