#include "cli/calc_exports.h"

#include <ostream>

namespace tervana::cli {

// The exports join as their writers land; until then no option is known.
bool ParseExportOption(const std::vector<std::string>&, std::size_t&, ExportOptions&) {
    return false;
}

int WriteExports(const ExportOptions&, const Project&, const CalculationResult&, char,
                 std::ostream&, std::ostream&) {
    return 0;
}

}  // namespace tervana::cli
