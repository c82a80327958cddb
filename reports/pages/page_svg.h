// The laid-out pages painted as SVG, one picture a sheet in centimetres (the browser prints
// them): the same items as the desktop's painter draws, at the same places. Every text is held
// to its laid-out width, so that the page keeps its layout whichever sans-serif face the
// reader's system has.
#pragma once

#include <string>

#include "reports/pages/page_items.h"

namespace tervana {

std::string PageSvg(const PrintedPage& page);

}  // namespace tervana
