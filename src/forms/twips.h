#pragma once

namespace zelbor::forms {

// Window measures are designed in twips (1/1440 inch): 15 twips are one pixel at 96 dpi. Every
// front end converts through here, so that all windows scale and round alike with the dpi.
int pixelsFromTwips(double twips, double dpi);

}  // namespace zelbor::forms
