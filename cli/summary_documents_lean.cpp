// tervana-cli: the summary's workbook and PDF are never written here (see summary_documents.h).
#include <ostream>

#include "cli/commands.h"
#include "cli/summary_documents.h"

namespace tervana::cli {

int WriteSummaryDocuments(const SummaryDocuments&, const ReportTable&, const std::string&,
                          const char*, const char*, std::ostream& err) {
    // Not reached: summary hands such a command over before it reads a file.
    err << "Ten program nie zapisuje arkuszy ani wydruku PDF.\n";
    return kExitError;
}

}  // namespace tervana::cli
