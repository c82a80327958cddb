// The printed report laid out as pages: up to four parts (the text part, the charts page and
// the intermediate values of the pile and of the substitute foundation), the choice of them in
// the print window and its check. The pages are painted by the desktop (reports/print/) and
// by the browser (reports/pages/page_svg.h) alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "reports/pages/page_items.h"
#include "reports/report_parameters.h"

namespace tervana {

inline constexpr const char* kBadTextRangeMessage =
    "Błędny przedział długości pala dla wydruku części tekstowej.";
inline constexpr const char* kBadChartLengthMessage =
    "Błędna długość pala dla wydruku części graficznej.";
inline constexpr const char* kNothingTickedMessage =
    "Nie zaznaczono żadnej części wydruku. Zaznacz co najmniej jedną z nich: „Wyniki nośności "
    "pala o długości z przedziału”, „Wartości parametrów pośrednich nośności pala” lub "
    "„Wykres przyrostu nośności w całym zdefiniowanym podłożu gruntowym”.";

enum class ReportPart { Text, Charts, PileValues, FoundationValues };

// The boxes and edits of the print window; an empty edit is nullopt.
struct PrintSelection {
    bool text = false;                  // "Wyniki nośności pala o długości z przedziału  od"
    bool substituteFoundation = false;  // "Wyniki analizy porównawczej fundamentu zastępczego"
    bool pileValues = false;            // "Wartości parametrów pośrednich nośności pala"
    bool foundationValues = false;   // "Wartości parametrów pośrednich fundamentu zastępczego"
    bool charts = false;             // "Wykres przyrostu nośności w całym …"
    std::optional<int> from, to;     // "od", "do" [m]
    std::optional<int> chartLength;  // "wraz z nośnością pala o długości" [m]
};

// What the report needs besides the tables: the precision setting, the system's separator
// (window texts are read with it and every number is written with it), the captions and the
// date printed at the foot of every page.
struct ReportStyle {
    int precision = 2;
    char separator = '.';
    DiameterCaptions captions;
    std::string date;
    // The run's verification to PN-EN 1997-1: its part follows the text part; none without.
    const Ec7Verification* ec7 = nullptr;
};

// The captions of the pile's sizes as the pile box shows them for the project's pile type (the
// window-less programs print with these).
DiameterCaptions CaptionsOfPile(int pileType);

// The lines of "Niepełne dane" for a refused selection, in order; empty accepts it. A selection
// with no part to print is refused with kNothingTickedMessage.
std::vector<std::string> ValidatePrintSelection(const CalculationResult& result,
                                                const PrintSelection& selection);

// The ticked parts in the order they are printed; the substitute foundation's values only for
// a pile group.
std::vector<ReportPart> PartsToPrint(const CalculationResult& result,
                                     const PrintSelection& selection);

PageOrientation OrientationOf(ReportPart part);

// The pages of one part.
std::vector<PrintedPage> LayOutPart(ReportPart part, const Project& project,
                                    const CalculationResult& result,
                                    const PrintSelection& selection, const ReportStyle& style);

struct ReportPages {
    std::vector<PrintedPage> pages;
    std::vector<std::size_t> firstPage;  // of each part of PartsToPrint
};

// The pages of an accepted selection, the parts one after another, with the date and the page
// numbers at the foot of every page.
ReportPages LayOutReport(const Project& project, const CalculationResult& result,
                         const PrintSelection& selection, const ReportStyle& style);

}  // namespace tervana
