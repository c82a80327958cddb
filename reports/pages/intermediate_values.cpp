// The printed intermediate values of the pile and of the substitute foundation: one row per
// computation level from the cap bottom down, and the legend "OZNACZENIA:". Landscape pages,
// positions in centimetres.
#include <cmath>
#include <functional>

#include "engine/numbers.h"
#include "reports/pages/intermediate_legend.h"
#include "reports/pages/page_flow.h"
#include "reports/pages/page_frames.h"
#include "reports/pages/report_parts.h"

namespace tervana {

namespace {

constexpr double kBottom = 18.0;
constexpr double kHeaderY = 5.5;
constexpr double kRow = 0.6;
constexpr double kLeft = 1.5;
constexpr double kRight = 28.2;       // the right end of the frame's bands
constexpr double kDefinitionX = 2.8;  // a legend entry's definition
constexpr double kLegendLine = 0.4;   // one line of the legend

struct ValueColumn {
    const char* symbol;
    const char* unit;
    bool bold;  // the resulting forces
    std::function<std::string(const CalcRow&)> value;
};

// The row whose level is nearest the cap bottom; the first of two equally near.
std::size_t FirstRowBelowCap(const std::vector<CalcRow>& calc, double capBottom) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < calc.size(); ++i)
        if (std::fabs(calc[i].Z.value_or(0) - capBottom) <
            std::fabs(calc[best].Z.value_or(0) - capBottom))
            best = i;
    return best;
}

// Whether the base of a level takes the values of the layer below: at a boundary (P = 2)
// whose layer below resists less at the base.
bool LayerBelow(const CalcRow& r) {
    return r.P.value_or(0) == 2 && r.Qrmax.value_or(0) > r.Qrmax2.value_or(0);
}

std::vector<ValueColumn> Columns(bool foundation, char sep) {
    auto num = [sep](int d, OptD CalcRow::*f) {
        return [sep, d, f](const CalcRow& r) {
            return std::string(FormatNumber(d, (r.*f).value_or(0), sep));
        };
    };
    auto base = [sep](OptD CalcRow::*here, OptD CalcRow::*below) {
        return [sep, here, below](const CalcRow& r) {
            const OptD& v = LayerBelow(r) ? r.*below : r.*here;
            return std::string(FormatNumber(1, v.value_or(0), sep));
        };
    };
    std::vector<ValueColumn> c = {
        {"Z", "[m ppt]", false, num(2, &CalcRow::Z)},
        {"RzHz", "[m ppt]", false, num(2, &CalcRow::RzHz)},
        {"γm", "[-]", false, num(2, &CalcRow::Gm)},
        {"qrmax", "[kPa]", false, base(&CalcRow::Qrmax, &CalcRow::Qrmax2)}};
    if (!foundation) {
        c.insert(c.end(), {{"qr", "[kPa]", false, base(&CalcRow::Qr, &CalcRow::Qr2)},
                           {"Sp", "[-]", false, base(&CalcRow::Sp, &CalcRow::Sp2)},
                           {"Np", "[kN]", true, base(&CalcRow::Np, &CalcRow::Np2)},
                           {"trmax", "[kPa]", false, num(1, &CalcRow::Trmax)},
                           {"tr", "[kPa]", false, num(1, &CalcRow::Tr)},
                           {"Ss", "[-]", false, num(1, &CalcRow::Ss)},
                           {"Ns", "[kN]", true, num(1, &CalcRow::Nssum)},
                           {"trwmax", "[kPa]", false, num(1, &CalcRow::Trwmax)},
                           {"trw", "[kPa]", false, num(1, &CalcRow::Trw)},
                           {"Sw", "[-]", false, num(1, &CalcRow::Sw)},
                           {"Nsw", "[kN]", true, num(1, &CalcRow::Nwsum)},
                           {"trnmax", "[kPa]", false, num(1, &CalcRow::Trnegmax)},
                           {"trn", "[kPa]", false, num(1, &CalcRow::Trneg)},
                           {"Tn", "[kN]", true, num(1, &CalcRow::Tnsum)},
                           {"mn", "[-]", false, num(2, &CalcRow::Mn)},
                           {"m1t", "[-]", false, num(2, &CalcRow::M1)},
                           {"m1w", "[-]", false, num(2, &CalcRow::M1w)},
                           {"m2", "[-]", false, num(2, &CalcRow::M2)}});
        return c;
    }
    c.insert(c.end(), {{"qrFz", "[kPa]", false, base(&CalcRow::QrFz, &CalcRow::Qr2Fz)},
                       {"Sp", "[-]", false, base(&CalcRow::Sp, &CalcRow::Sp2)},
                       {"NpFz", "[kN]", true, base(&CalcRow::NpFz, &CalcRow::Np2Fz)},
                       {"trmax", "[kPa]", false, num(1, &CalcRow::Trmax)},
                       {"trFz", "[kPa]", false, num(1, &CalcRow::Tr)},
                       {"Ss", "[-]", false, num(1, &CalcRow::Ss)},
                       {"NsFz", "[kN]", true, num(1, &CalcRow::NssumFz)},
                       {"trwmax", "[kPa]", false, num(1, &CalcRow::Trwmax)},
                       {"trwFz", "[kPa]", false, num(1, &CalcRow::Trw)},
                       {"Sw", "[-]", false, num(1, &CalcRow::Sw)},
                       {"NswFz", "[kN]", true, num(1, &CalcRow::NwsumFz)},
                       {"trnmax", "[kPa]", false, num(1, &CalcRow::Trnegmax)},
                       {"trnFz", "[kPa]", false, num(1, &CalcRow::Trneg)},
                       {"TnFz", "[kN]", true, num(1, &CalcRow::TnsumFz)}});
    return c;
}

}  // namespace

std::optional<double> LengthOfLevel(double z, double capBottom, double capLength) {
    // Lc = Z − (cap bottom − length in the cap), each term to 2 decimals [m], on the exact
    // decimals, as the detailed spreadsheet takes it: a row is a length only at whole metres.
    const Decimal lc = Dec(z).Round(2) - (Dec(capBottom).Round(2) - Dec(capLength).Round(2));
    if (!lc.Frac().IsZero())
        return std::nullopt;
    return lc.ToDouble();
}

void LayOutIntermediateValues(PageCanvas& page, const Project& project,
                             const CalculationResult& result, bool foundation,
                             const ReportStyle& style) {
    const char* suffix = foundation ? " - PARAMETRY POŚREDNIE FUNDAMENTU ZASTĘPCZEGO"
                                    : " - PARAMETRY POŚREDNIE NOŚNOŚCI PALA";
    auto frame = [&] { DrawLandscapeFrame(page, suffix, project.fileTitle); };
    frame();
    const std::vector<ValueColumn> columns = Columns(foundation, style.separator);
    const double width = foundation ? 1.404 : 1.16;
    auto x = [&](std::size_t i) { return kLeft + width * static_cast<double>(i); };

    PageFlow flow(page, kHeaderY, kBottom, kHeaderY, frame);
    const auto header = [&](double y) {
        page.useColour(page_colours::kBlack);
        page.useFont("Tahoma", 8, true);
        page.header(x(0), y, x(1), y + 1, {"Lc", "[m]"});
        for (std::size_t i = 0; i < columns.size(); ++i) {
            page.useFont("Tahoma", 8, columns[i].bold);
            page.header(x(i + 1), y, x(i + 2), y + 1,
                        {std::string(columns[i].symbol), std::string(columns[i].unit)});
        }
    };
    flow.beginTable(header, 1.0, kRow, kHeaderY);
    const double capBottom = result.context.head_depth, capLength = result.context.cap_length;
    for (std::size_t r = result.calc.empty() ? 0 : FirstRowBelowCap(result.calc, capBottom);
         r < result.calc.size(); ++r) {
        const CalcRow& row = result.calc[r];
        flow.row(kRow, [&](double y) {
            const auto lc = LengthOfLevel(row.Z.value_or(0), capBottom, capLength);
            page.useFont("Tahoma", 7, lc.has_value());
            page.framedCentred(x(0), y, x(1), y + kRow,
                               lc ? (FormatNumber(2, *lc, style.separator)) : "-");
            for (std::size_t i = 0; i < columns.size(); ++i) {
                page.useFont("Tahoma", 7, columns[i].bold);
                page.framedCentred(x(i + 1), y, x(i + 2), y + kRow, columns[i].value(row));
            }
        });
    }

    // NOTE: the legend starts on a new page when it does not fit under the table: it was
    // split with its heading and "Lc" alone at the foot of a page. A definition longer than
    // the line (that of trn, in a face wider than the condensed one) is wrapped within the
    // frame; it ran past the frame and off the sheet.
    const std::vector<PrintedLegendEntry> legend = IntermediateLegend(foundation, style.separator);
    page.useFont("Tahoma", 8);
    std::vector<double> steps;
    double height = 0.5;
    for (const PrintedLegendEntry& entry : legend) {
        steps.push_back(kLegendLine *
                        page.wrappedLineCount(kDefinitionX, kRight, (entry.definition)));
        height += steps.back();
    }
    flow.advance(1.0, std::min(height, kBottom - kHeaderY));
    page.useFont("Tahoma", 8, true, true);
    page.text(kLeft, flow.y(), "OZNACZENIA:");
    flow.moveDown(0.5);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        if (flow.y() + steps[i] > kBottom)
            flow.breakPage();
        page.useFont("Tahoma", 8, true);
        page.text(kLeft, flow.y(), (legend[i].symbol));
        page.useFont("Tahoma", 8);
        page.wrappedText(kDefinitionX, flow.y(), kRight,
                         (legend[i].definition));
        flow.moveDown(steps[i]);
    }
}

}  // namespace tervana
