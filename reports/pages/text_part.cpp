// The text part of the printed report: the title, the soil table and the parameter lines,
// the capacities of the lengths of the range, the normative analysis and, for a group, the
// comparison with the substitute foundation. Portrait pages, positions in centimetres.
#include <algorithm>

#include "engine/length_choice.h"
#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/override_marks.h"
#include "reports/pages/page_flow.h"
#include "reports/pages/page_frames.h"
#include "reports/pages/report_parts.h"

namespace tervana {

namespace {

// The lowest y a row may reach on a portrait page.
constexpr double kBottom = 27.0;
// The y where the flow resumes on each page it starts, below the frame.
constexpr double kRestart = 3.8;
constexpr double kRow = 0.6;

struct Column {
    double x1, x2;
};

// Lays the text part out section by section. All sections share one PageFlow, so each one
// continues where the last one stopped, and the flow draws the portrait frame on every page it
// starts. It holds only references to its inputs, so it lives for one paint() call, which is how
// LayOutTextPart uses it.
class TextPart {
public:
    TextPart(PageCanvas& page, const Project& project, const CalculationResult& result,
             const PrintSelection& selection, const ReportStyle& style)
        : page_(page),
          project_(project),
          result_(result),
          selection_(selection),
          style_(style),
          group_(result.context.numbers.arrangement == PileArrangement::Group),
          flow_(page, 0, kBottom, kRestart, [&page] { DrawPortraitFrame(page); }) {}

    // The flow's frame callback serves the pages it starts, so the first page's frame is drawn
    // here. The analysis sections need result_.analysis. The foundation sections need both a group
    // and the substitute-foundation tick.
    void paint() {
        DrawPortraitFrame(page_);
        titleAndSoil();
        parameterLines();
        capacities();
        if (result_.analysis) {
            normativeAnalysis();
            requiredCapacityAnswer();
        }
        if (group_ && selection_.substituteFoundation) {
            foundationCapacities();
            outlineLines();
            foundationAnalysis();
        }
    }

private:
    // An empty value is printed as zero.
    std::string number(int decimals, const OptD& v) const {
        return (FormatNumber(decimals, v.value_or(0), style_.separator));
    }
    // Forces use the user's precision setting; lengths and soil values use fixed decimals instead.
    std::string force(const OptD& v) const { return number(style_.precision, v); }

    void body() {
        page_.useFont("Tahoma", 9);
        page_.useColour(page_colours::kBlack);
    }
    void bold() {
        page_.useFont("Tahoma", 9, true);
        page_.useColour(page_colours::kBlack);
    }
    // A grey band from x 3 to 10 cm, 0.6 cm high, with its title in white. It ends in the body
    // font so the text after it is not white.
    void band(double y, const char* text) {
        page_.fill(3, y, 10, y + 0.6, page_colours::kBandGrey);
        page_.useFont("Verdana", 9, true);
        page_.useColour(page_colours::kWhite);
        page_.text(4, y + 0.1, std::string(text));
        body();
    }
    // Every table of the part calls this, so all tables list the same lengths with the same
    // numbering. An empty "od" or "do" counts as 0.
    std::vector<const OutputRow*> walk() const {
        return RangeWalk(result_, selection_.from.value_or(0), selection_.to.value_or(0));
    }
    void rowColour(bool passes) {
        page_.useFont("Tahoma", 9);
        page_.useColour(passes ? page_colours::kBlack : page_colours::kFailingRed);
    }

    void titleAndSoil() {
        band(3.7, "TYTUŁ OBLICZEŃ");
        page_.wrappedText(3.5, 4.5, 19.5, (project_.fileTitle));
        band(5.7, "PARAMETRY OBLICZEŃ");
        page_.text(3.5, 6.5, "1.");
        page_.text(4.1, 6.5, "Charakterystyka podłoża gruntowego:");
        // The title and the first numbered line sit at fixed places on the first page; the flow
        // takes over from the soil table.
        flow_.moveTo(7.0);
        flow_.beginTable([this](double y) { soilHeader(y); }, 1.0, kRow);
        // The Tn column shows the layers' own values only when negative friction is taken by
        // layers, and 0 otherwise.
        const bool negative = result_.context.numbers.negativeFriction == NegativeFriction::Layers;
        for (const InputRow& layer : project_.layers)
            flow_.row(kRow, [&](double y) { soilRow(y, layer, negative); });
        // The values the user typed in place of the tables', each with the tables' value.
        const auto own = OverrideLines(project_, style_.separator, style_.separator);
        if (own.empty())
            return;
        // The height asked for covers the heading and every line at 0.45 cm each; three lines ask
        // for 1.8 cm.
        flow_.advance(0.45, 0.45 * (own.size() + 1));
        body();
        page_.text(3.5, flow_.y(), kOverridesHeading);
        for (const std::string& line : own) {
            flow_.advance(0.45, 0.45);
            // A smaller letter keeps the longest soil names inside the frame.
            page_.useFont("Tahoma", 8);
            page_.text(4.1, flow_.y(), line);
        }
    }

    void soilHeader(double y) {
        page_.useFont("Tahoma", 8);
        page_.useColour(page_colours::kBlack);
        // The header is 1 cm tall. The eight value columns are each 1.375 cm wide, from 8.5 to
        // 19.5.
        const double b = y + 1.0;
        page_.header(3, y, 4, b, {"Nr"});
        page_.header(4, y, 8.5, b, {"Nazwa gruntu"});
        const struct {
            double x1, x2;
            const char* symbol;
            const char* unit;
        } columns[] = {{8.5, 9.875, "Z", "[m ppt]"},    {9.875, 11.25, "ID/IL", "[-]"},
                       {11.25, 12.625, "γ", "[kN/m3]"}, {12.625, 14, "γ'", "[kN/m3]"},
                       {14, 15.375, "", "[-]"},         {15.375, 16.75, "q", "[kPa]"},
                       {16.75, 18.125, "t", "[kPa]"},   {18.125, 19.5, "tn", "[kPa]"}};
        for (const auto& c : columns)
            page_.header(c.x1, y, c.x2, b,
                         {std::string(c.symbol), std::string(c.unit)});
        // γm with its subscript, the symbol centred as the others are.
        page_.text(14.57, y + 0.07, "γ");
        page_.useFont("Tahoma", 7);
        page_.text(14.72, y + 0.2, "m");
    }

    void soilRow(double y, const InputRow& layer, bool negative) {
        body();
        const double b = y + kRow;
        // A layer without a number shows 0.
        page_.framedCentred(3, y, 4, b, std::to_string(layer.Nr.value_or(0)));
        page_.framedLeft(4, y, 8.5, b, (layer.Nazwa.value_or("")), 0.3);
        page_.framedCentred(8.5, y, 9.875, b, number(2, layer.H));
        page_.framedCentred(9.875, y, 11.25, b, number(2, layer.IDIL));
        page_.framedCentred(11.25, y, 12.625, b, number(1, layer.Gamma));
        page_.framedCentred(12.625, y, 14, b, number(1, layer.Gamma_p));
        page_.framedCentred(14, y, 15.375, b, number(2, layer.Gm));
        page_.framedCentred(15.375, y, 16.75, b, number(1, layer.Q));
        page_.framedCentred(16.75, y, 18.125, b, number(1, layer.T));
        page_.framedCentred(18.125, y, 19.5, b, negative ? number(1, layer.Tn) : number(1, 0.0));
    }

    void parameterLines() {
        body();
        // Numbering starts at 2 because item 1 is the soil characteristic written in titleAndSoil.
        int counter = 2;
        for (const ParameterLine& line :
             NumberedParameters(project_, result_, style_.separator, style_.captions)) {
            flow_.advance(0.45, 0.45);
            body();
            const double y = flow_.y();
            page_.text(3.5, y, std::to_string(counter++) + ('.'));
            page_.text(4.1, y, (line.label));
            page_.text(10, y, (line.value));
        }
        // The group's lines follow unnumbered, indented to 4.5 cm.
        if (!group_)
            return;
        const GroupParameters g =
            GroupParameterValues(project_, result_, style_.separator);
        const std::pair<const char*, const std::string*> lines[] = {
            {"Liczba pali w grupie:", &g.count},
            {"Rozstaw osiowy pali:", &g.spacing},
            {"Długość grupy pali:", &g.length},
            {"Szerokość grupy pali:", &g.width}};
        for (const auto& [label, value] : lines) {
            flow_.advance(0.45, 0.45);
            body();
            page_.text(4.5, flow_.y(), std::string(label));
            page_.text(10, flow_.y(), (*value));
        }
    }

    // A header over two rows: the top `topHeight` holds the group captions `tops`, the cells
    // below them are shorter; the other columns take the full height.
    void tableTitle(const char* title) {
        // The room asked for is the title line (0.6), the 2 cm header and one row: 3.2 cm in all.
        flow_.advance(1.0, 0.6 + 2.0 + kRow);
        bold();
        page_.text(3.5, flow_.y(), std::string(title));
        flow_.moveDown(0.6);
    }

    void capacityHeader(double y) {
        page_.useFont("Tahoma", 8);
        page_.useColour(page_colours::kBlack);
        const double b = y + 2.0;
        page_.header(3, y, 3.7, b, {"Nr"});
        page_.header(3.7, y, 5.4, b, {"Długość", "całkowita", "pala", "Lc [m]"});
        page_.header(5.4, y, 7.1, b, {"Długość", "pala w", "gruncie", "Lg [m]"});
        page_.header(7.1, y, 8.8, b, {"Nośność", "podstawy", "pala", "Np [kN]"});
        page_.header(8.8, y, 10.5, b, {"Nośność", "pobocznicy", "pala", "Ns [kN]"});
        page_.header(10.5, y, 12.2, b, {"Tarcie", "negatywne", "gruntu", "Tn [kN]"});
        // The top 0.5 cm carries the group caption over the two columns beneath it. Without a
        // group, the table ends at 15.8 cm.
        page_.header(12.2, y, 15.8, y + 0.5, {"Pal pojedynczy"});
        page_.header(12.2, y + 0.5, 14, b, {"Nośność na", "wciskanie", "Nt [kN]"});
        page_.header(14, y + 0.5, 15.8, b, {"Nośność na", "wyciąganie", "Nw [kN]"});
        if (!group_)
            return;
        page_.header(15.8, y, 19.4, y + 0.5, {"Grupa pali"});
        page_.header(15.8, y + 0.5, 17.6, b, {"Nośność na", "wciskanie", "Ntgr [kN]"});
        page_.header(17.6, y + 0.5, 19.4, b, {"Nośność na", "wyciąganie", "Nwgr [kN]"});
    }

    void capacities() {
        // The room asked for is the band (0.6), the gap before the title (1.0), the title (0.6),
        // the header (2.0) and one row (0.6): 4.8 cm.
        flow_.advance(1.0, 0.6 + 1.0 + 0.6 + 2.0 + kRow);
        band(flow_.y(), "WYNIKI OBLICZEŃ");
        tableTitle("Wyniki nośności pala");
        flow_.beginTable([this](double y) { capacityHeader(y); }, 2.0, kRow);
        int n = 0;
        for (const OutputRow* r : walk()) {
            ++n;
            flow_.row(kRow, [&](double y) {
                // A row passes only when both grades are above zero. An empty grade counts as 0,
                // so it prints in red.
                rowColour(r->Warunek.value_or(0) > 0 && r->Warunek2.value_or(0) > 0);
                const double b = y + kRow;
                page_.framedCentred(3, y, 3.7, b, std::to_string(n));
                page_.framedCentred(3.7, y, 5.4, b, number(2, r->Lc));
                page_.framedCentred(5.4, y, 7.1, b, number(2, r->L));
                page_.framedCentred(7.1, y, 8.8, b, force(r->Np));
                page_.framedCentred(8.8, y, 10.5, b, force(r->Ns));
                page_.framedCentred(10.5, y, 12.2, b, force(r->Tn));
                page_.framedCentred(12.2, y, 14, b, force(r->Nt));
                page_.framedCentred(14, y, 15.8, b, force(r->Nw));
                if (group_) {
                    page_.framedCentred(15.8, y, 17.6, b, force(r->Ntgr));
                    page_.framedCentred(17.6, y, 19.4, b, force(r->Nwgr));
                }
            });
        }
        // The room asked for is one formula line, or two for a group.
        flow_.advance(0.25, group_ ? 1.0 : 0.5);
        body();
        page_.text(3.5, flow_.y(), "Nt = m·(Np+Ns)+mn·Tn");
        page_.text(9, flow_.y(), "Nw = m·Nsw");
        if (group_) {
            flow_.moveDown(0.5);
            page_.text(3.5, flow_.y(), "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn");
            page_.text(9, flow_.y(), "Nwgr = m·m1w·m2·Nsw");
        }
        negativeCapacities();
    }

    // Under the formulas, a line for each length of the table whose Nt or Ntgr is negative.
    void negativeCapacities() {
        // Walks the same rows as the table. Only rows for which NegativeCapacityNote gives a text
        // get a line.
        for (const OutputRow* r : walk()) {
            const auto note = NegativeCapacityNote(*r);
            if (!note)
                continue;
            flow_.advance(0.45, 0.45);
            page_.useFont("Tahoma", 8);
            page_.useColour(page_colours::kFailingRed);
            page_.text(3.5, flow_.y(), "Lc = " + number(2, r->Lc) + " m: " + (*note));
        }
        body();
    }

    void textsHeader(double y, const char* first, const char* second) {
        page_.useFont("Tahoma", 8);
        page_.useColour(page_colours::kBlack);
        // Every texts table has a 2 cm header: the number and length columns, then two 7 cm text
        // columns.
        const double b = y + 2.0;
        page_.header(3, y, 3.7, b, {"Nr"});
        page_.header(3.7, y, 5.4, b, {"Długość", "całkowita", "pala", "Lc [m]"});
        page_.header(5.4, y, 12.4, b, {std::string(first)});
        page_.header(12.4, y, 19.4, b, {std::string(second)});
    }

    // The rows of two texts each: number and length framed, the texts wrapped at 8 pt; the
    // `note` of a row, if any, goes on a line of its own under the second text.
    void textRows(VerdictText OutputRow::*first, VerdictText OutputRow::*second,
                  const std::function<bool(const OutputRow&)>& passes,
                  const std::function<double(const OutputRow&)>& height,
                  const std::function<std::optional<std::string>(const OutputRow&)>& note = {}) {
        int n = 0;
        for (const OutputRow* r : walk()) {
            ++n;
            std::string secondText = (r->*second).value_or("");
            // The note goes after a line break, so it is measured and wrapped together with the
            // second text.
            if (const auto extra = note ? note(*r) : std::nullopt)
                secondText += "\n" + *extra;
            // NOTE: the heights of the rule were made for the texts in Tahoma; where the face that
            // stands in for it wraps a text into more lines, the row grows so nothing is cut.
            page_.useFont("Tahoma", 8);
            // The row takes the larger of the rule's height and what the two texts need when
            // wrapped at 8 pt.
            const double h =
                std::max({height(*r), page_.wrappedHeight(5.4, 12.4, ((r->*first).value_or(""))),
                          page_.wrappedHeight(12.4, 19.4, (secondText))});
            flow_.row(h, [&](double y) {
                rowColour(passes(*r));
                page_.framedCentred(3, y, 3.7, y + h, std::to_string(n));
                page_.framedCentred(3.7, y, 5.4, y + h, number(2, r->Lc));
                // rowColour sets 9 pt, but the texts are 8 pt, so the row's colour is kept and set
                // again after the font changes.
                const std::uint32_t colour = page_.colour();
                page_.useFont("Tahoma", 8);
                page_.useColour(colour);
                page_.wrapped(5.4, y, 12.4, y + h, ((r->*first).value_or("")));
                page_.wrapped(12.4, y, 19.4, y + h, (secondText));
            });
        }
    }

    void normativeAnalysis() {
        tableTitle("Wyniki analizy warunków normowych nośności pala");
        flow_.beginTable(
            [this](double y) {
                textsHeader(y, "Minimalne zagłębienie pala w warstwie nośnej",
                            "Warunki geotechniczne pod podstawą pala");
            },
            2.0, 2.3);
        textRows(
            &OutputRow::Uwaga, &OutputRow::Uwaga2,
            [](const OutputRow& r) {
                return r.Warunek.value_or(0) > 0 && r.Warunek2.value_or(0) > 0;
            },
            [](const OutputRow& r) { return NormativeRowHeight(r.Warunek, r.Warunek2); },
            [this](const OutputRow& r) { return UnexploredSoilNote(r, style_.separator); });
    }

    // The length a required capacity asks for, when the listed one may not be correct.
    void requiredCapacityAnswer() {
        const auto answer = AnswerForRequiredCapacity(
            result_, RequirementOf(project_, style_.separator), style_.separator);
        // Nothing is printed unless AnswerForRequiredCapacity returns an answer.
        if (!answer)
            return;
        bold();
        // The answer is measured in bold, the letter it is painted in, before the flow is asked
        // for room.
        const double h = page_.wrappedHeight(3.5, 19.4, answer->text);
        flow_.advance(0.4, h);
        page_.wrappedText(3.5, flow_.y(), 19.4, answer->text);
        flow_.moveDown(h);
    }

    void foundationHeader(double y) {
        page_.useFont("Tahoma", 8);
        page_.useColour(page_colours::kBlack);
        // m splits the two group captions from the three sub-captions under each.
        const double b = y + 2.0, m = y + 0.5;
        page_.header(3, y, 3.7, b, {"Nr"});
        page_.header(3.7, y, 5.4, b, {"Długość", "całkowita", "pala", "Lc [m]"});
        page_.header(5.4, y, 7.1, b, {"Długość", "pala w", "gruncie", "Lg [m]"});
        page_.header(7.1, y, 13.25, m, {"Nośność na wciskanie"});
        page_.header(13.25, y, 19.4, m, {"Nośność na wyciąganie"});
        page_.header(7.1, m, 8.8, b, {"Pal w", "grupie", "Ntgr [kN]"});
        page_.header(8.8, m, 11.025, b, {"Grupa", "pali", "n·Ntgr [kN]"});
        page_.header(11.025, m, 13.25, b, {"Fundament", "zastępczy", "NtFz [kN]"});
        page_.header(13.25, m, 14.95, b, {"Pal w", "grupie", "Nwgr [kN]"});
        page_.header(14.95, m, 17.175, b, {"Grupa", "pali", "n·Nwgr [kN]"});
        page_.header(17.175, m, 19.4, b, {"Fundament", "zastępczy", "NwFz [kN]"});
    }

    void foundationCapacities() {
        tableTitle("Wyniki nośności fundamentu zastępczego");
        flow_.beginTable([this](double y) { foundationHeader(y); }, 2.0, kRow);
        int n = 0;
        for (const OutputRow* r : walk()) {
            ++n;
            flow_.row(kRow, [&](double y) {
                // The foundation's rows pass on the opposite test: Warunek3 equal to 0. An empty
                // Warunek3 therefore prints in black.
                rowColour(r->Warunek3.value_or(0) == 0);
                const double b = y + kRow;
                page_.framedCentred(3, y, 3.7, b, std::to_string(n));
                page_.framedCentred(3.7, y, 5.4, b, number(2, r->Lc));
                page_.framedCentred(5.4, y, 7.1, b, number(2, r->L));
                page_.framedCentred(7.1, y, 8.8, b, force(r->Ntgr));
                page_.framedCentred(8.8, y, 11.025, b, force(r->NNtgr));
                page_.framedCentred(11.025, y, 13.25, b, force(r->NtFz));
                page_.framedCentred(13.25, y, 14.95, b, force(r->Nwgr));
                page_.framedCentred(14.95, y, 17.175, b, force(r->NNwgr));
                page_.framedCentred(17.175, y, 19.4, b, force(r->NwFz));
            });
        }
    }

    void outlineLines() {
        const GroupOutline g = GroupOutlineOf(result_);
        // Lengths from GroupOutlineOf are printed with 2 decimals and " m".
        auto metres = [&](double v) { return number(2, v) + std::string(" m"); };
        const std::pair<std::string, std::string> lines[] = {
            {"Liczba pali w grupie:", "n = " + (project_.pileGroupNo)},
            {"Długość grupy pali:", "A = " + metres(g.length)},
            {"Szerokość grupy pali:", "B = " + metres(g.width)},
            {(style_.captions.diameter) + ":", "d = " + metres(g.diameter)},
            {"Długość obrysu grupy pali:", "L = 2·(A+d) + 2·(B+d) = " + metres(g.perimeter)},
            {"Powierzchnia obrysu grupy pali:", "P = (A+d)·(B+d) = " + metres(g.area) + "²"}};
        flow_.moveDown(0.1);
        for (const auto& [label, value] : lines) {
            flow_.advance(0.5, 0.5);
            body();
            page_.text(3.5, flow_.y(), label);
            page_.text(8.5, flow_.y(), value);
        }
        for (const char* line :
             {"NtFz = nośność pobocznicy obrysu grupy pali + nośność podstawy obrysu grupy pali",
              "NwFz = nośność pobocznicy obrysu grupy pali"}) {
            flow_.advance(0.5, 0.5);
            body();
            page_.text(3.5, flow_.y(), std::string(line));
        }
    }

    void foundationAnalysis() {
        tableTitle("Wyniki analizy nośności grupy pali oraz fundamentu zastępczego");
        flow_.beginTable(
            [this](double y) {
                textsHeader(y, "Warunek nośności na wciskanie", "Warunek nośności na wyciąganie");
            },
            2.0, 1.25);
        textRows(
            &OutputRow::Uwaga4, &OutputRow::Uwaga5,
            [](const OutputRow& r) { return r.Warunek3.value_or(0) == 0; },
            [](const OutputRow&) { return 1.25; });
    }

    PageCanvas& page_;
    const Project& project_;
    const CalculationResult& result_;
    const PrintSelection& selection_;
    const ReportStyle& style_;
    bool group_;
    PageFlow flow_;
};

}  // namespace

// The row's line count is the larger count of the two grades, and heights[lines − 1] turns it into
// centimetres. For example, Warunek −2 and Warunek2 0 give max(a[1]=6, b[5]=3) = 6, so 2.3 cm.
// Warunek 1 and Warunek2 2 give max(1, 3) = 3, so 1.25 cm. Two empty grades count as 0 and give
// max(2, 3) = 3, so 1.25 cm.
double NormativeRowHeight(const OptI& warunek, const OptI& warunek2) {
    // a(Warunek) for −3 … 2 and b(Warunek2) for −5 … 4: how many lines the longest text of
    // each grade takes in its cell.
    constexpr int a[] = {2, 6, 2, 2, 1, 5};
    constexpr int b[] = {5, 5, 5, 4, 3, 3, 1, 3, 5, 5};
    constexpr double heights[] = {0.6, 0.9, 1.25, 1.6, 1.95, 2.3};
    const int w1 = warunek.value_or(0), w2 = warunek2.value_or(0);
    // NOTE: a grade the analysis never gives has no text length to go by; the tallest row
    // keeps whatever text it carries inside its cell.
    if (w1 < -3 || w1 > 2 || w2 < -5 || w2 > 4)
        return heights[5];
    // Every entry of a and b lies between 1 and 6, so the index into heights stays inside its six
    // values.
    const int lines = std::max(a[w1 + 3], b[w2 + 5]);
    return heights[lines - 1];
}

void LayOutTextPart(PageCanvas& page, const Project& project, const CalculationResult& result,
                   const PrintSelection& selection, const ReportStyle& style) {
    // A temporary TextPart lays the whole part out in this one call; the pages go into the
    // canvas's page list.
    TextPart(page, project, result, selection, style).paint();
}

}  // namespace tervana
