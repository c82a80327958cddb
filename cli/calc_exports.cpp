/*
 * Turns the accepted export options of a run into files to write: the text results and the CAD
 * script are made here, while spreadsheets and the printed report go to PrepareFullExports, whose
 * status is returned.
 */
#include "cli/calc_exports.h"

#include "cli/calc_arguments.h"
#include "cli/commands.h"
#include "cli/full_exports.h"
#include "files/cp1250.h"
#include "reports/cad/cad_script.h"
#include "reports/text/results_text.h"

namespace tervana::cli {

int PrepareExports(const ExportOptions& o, const Project& project, const CalculationResult& result,
                   const Ec7Verification* ec7, char separator, int precision,
                   std::vector<OutputFile>& files, std::ostream& err) {
    const LengthRange range = ExportRange(o, result);
    if (!o.txt.empty()) {
        // Both ends are dereferenced: this relies on RefusedOptionValues having accepted the
        // range, which needs a listed length.
        ResultsTextOptions options{*range.from, *range.to, o.fz, precision, separator};
        options.encoding = o.txtEncoding;
        options.ec7 = ec7;
        files.push_back(
            BytesFile(ResultsTextFileName(o.txt), ResultsTextFile(project, result, options)));
    }
    if (!o.cad.empty()) {
        bool lossy = false;
        files.push_back(
            BytesFile(o.cad, Utf8ToCp1250(CadProfileScript(project, separator), lossy)));
    }
    if (o.needsFullProgram())
        return PrepareFullExports(o, range, project, result, ec7, separator, precision, files,
                                  err);
    return kExitOk;
}

}  // namespace tervana::cli
