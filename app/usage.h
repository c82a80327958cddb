// What `tervana --help` prints: the desktop program's arguments in Polish. The manual page
// tervana(1) is made at build time from this output, so the two never differ.
#pragma once

#include <string>

namespace tervana {

std::string DesktopUsageText();

}  // namespace tervana
