/*
 * Builds the PDF report of the calc command. PreparePdfReport turns the --parts names into a print
 * selection and fills any unset length from the listed range. It checks that selection, starts an
 * offscreen GUI application if none exists, paints the report into bytes and queues a deferred
 * write in `files`. Built without TERVANA_CLI_PDF, the same function only says that PDF output is
 * not available and returns kExitError.
 */
#include "cli/calc_pdf.h"

#include <algorithm>
#include <ostream>

#include "cli/commands.h"
#ifdef TERVANA_CLI_PDF
#include "cli/gui_without_display.h"
#endif

#ifdef TERVANA_CLI_PDF
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <clocale>
#include <memory>

#include "reports/length_range.h"
#include "reports/print/pdf_file.h"
#include "reports/print/page_painter.h"
#include "reports/print/printed_report.h"
#endif

namespace tervana::cli {

#ifdef TERVANA_CLI_PDF

// Fonts and painting need a GUI application; without a display the offscreen platform serves.
std::unique_ptr<QGuiApplication> GuiWithoutDisplay() {
    // An application that already exists is reused: nullptr is returned, so the caller owns
    // nothing and the running instance is not replaced.
    if (QCoreApplication::instance())
        return nullptr;
    KeepQtWarningsQuiet();
    // A platform already chosen in the environment is kept; only an unset one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tervana-cli";
    static char* argv[] = {name, nullptr};
    // NOTE: Qt takes the system's locale into the C library; the command's output must not
    // depend on it, so the locale the command ran with is put back.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    std::setlocale(LC_ALL, previous.c_str());
    return app;
}

namespace {

// A plain linear search: the part lists hold only a few names.
bool Has(const std::vector<std::string>& parts, const char* name) {
    return std::find(parts.begin(), parts.end(), name) != parts.end();
}

}  // namespace

int PreparePdfReport(const PdfOptions& pdf, std::optional<int> from, std::optional<int> to,
                     bool substituteFoundation, const Project& project,
                     const CalculationResult& result, const Ec7Verification* ec7,
                     char separator, int precision, std::vector<OutputFile>& files,
                     std::ostream& err) {
    const LengthRange listed = ListedLengthRange(result);
    // An empty --parts prints every part.
    const std::vector<std::string> parts = pdf.parts.empty() ? PdfPartNames() : pdf.parts;
    PrintSelection s;
    s.text = Has(parts, "tekst");
    // The substitute foundation belongs to the text part, so it is dropped when the text is not
    // printed.
    s.substituteFoundation = s.text && substituteFoundation;
    s.charts = Has(parts, "wykresy");
    s.pileValues = Has(parts, "posrednie");
    s.foundationValues = Has(parts, "posrednie-fz");
    // Each bound defaults on its own: with listed lengths 8 to 15 and only from=12 given, the
    // range becomes 12 to 15.
    s.from = from ? from : listed.from;
    s.to = to ? to : listed.to;
    s.chartLength = pdf.chartLength ? pdf.chartLength : listed.to;
    // Every refusal line is written before returning, so the user sees all reasons at once.
    const auto refused = ValidatePrintSelection(result, s);
    for (const std::string& line : refused)
        err << line << '\n';
    if (!refused.empty())
        return kExitRefused;
    // Kept alive to the end of the function, because painting at ReportPdfBytes needs it.
    const auto app = GuiWithoutDisplay();
    ReportStyle style{precision, separator, CaptionsOfPile(project.pileType), TodaysDate()};
    style.ec7 = ec7;
    const QByteArray bytes = ReportPdfBytes(project, result, s, style);
    // The lambda copies the name and bytes, so the write can run later, after the caller has
    // checked every target.
    files.push_back({pdf.file, [file = pdf.file, bytes] { WritePdfFile(file, bytes); }});
    return kExitOk;
}

#else

int PreparePdfReport(const PdfOptions&, std::optional<int>, std::optional<int>, bool,
                     const Project&, const CalculationResult&, const Ec7Verification*, char, int,
                     std::vector<OutputFile>&, std::ostream& err) {
    err << "Ta wersja programu nie tworzy wydruku PDF (zbudowana bez Qt).\n";
    return kExitError;
}

#endif

}  // namespace tervana::cli
