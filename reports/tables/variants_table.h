// The table of "Dobór pala": one row per variant, its pile, its shortest correct length with the
// capacities there and the concrete it takes, or why it has no such length.
#pragma once

#include <vector>

#include "engine/pile_variants.h"
#include "reports/tables/report_table.h"

namespace tervana {

// `precision` is the decimals of the capacities (setting PRECISION); the group's columns
// (Ntgr, Nwgr, NtFz, NwFz and the group's volume) only for a pile group.
ReportTable VariantsTable(const std::vector<VariantResult>& results, bool group, int precision,
                          char separator);

// The text of the "Uwagi" column: the verdict line of the chosen length, or the reason there is
// none (the refused calculation's messages one after another).
std::string VariantRemark(const VariantResult& result);

}  // namespace tervana
