// The calculation sheet laid out on A4 portrait pages in the printed report's frame: the lines
// in the text column, the clause of each in the margin column, a new page where the sheet runs
// on, the sheet's name and "Strona X z Y" under the header band of every page.
#pragma once

#include <vector>

#include "reports/pages/page_items.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana {

std::vector<PrintedPage> LayOutCalculationSheet(const std::vector<SheetLine>& lines);

}  // namespace tervana
