// The charts page of the printed report: the cross-section with the pile of the chosen length
// and the two capacity-growth charts with that length marked, each a picture item scaled into
// its panel (the painters draw it as the windows and the browser do), with the formula box and
// the two value boxes below.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/numbers.h"
#include "graphics/chart_layout.h"
#include "graphics/picture_scale.h"
#include "reports/length_range.h"
#include "reports/pages/page_frames.h"
#include "reports/pages/report_parts.h"

namespace tervana {

namespace {

constexpr double kPanelWidth = 8.2;
constexpr double kPictureTop = 5.8;

void PanelTitle(PageCanvas& page, double x, const char* title) {
    page.useFont("Tahoma", 9, true);
    page.useColour(page_colours::kBlack);
    page.centred(x, 5.2, x + kPanelWidth, 5.7, title);
}

void RedBox(PageCanvas& page, double x) {
    page.outline(x, 18.1, x + kPanelWidth, 18.9, page_colours::kFailingRed, kCellPen);
    page.useColour(page_colours::kBlack);
}

void FormulaBox(PageCanvas& page, bool group) {
    RedBox(page, 1.5);
    page.useFont("Tahoma", 7);
    page.text(1.9, 18.15, "Nt = m·(Np+Ns)+mn·Tn");
    page.text(6.5, 18.15, "Nw = m·Nsw");
    if (!group)
        return;
    page.text(1.9, 18.5, "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn");
    page.text(6.5, 18.5, "Nwgr = m·m1w·m2·Nsw");
}

// A text of a value box at its designed place [cm].
struct BoxText {
    double x, y;
    std::string text;
};

// The value box's texts at 8 pt where they fit, else smaller: forces of millions of kN ran one
// text into the next. On each line a text that would reach the one after it pushes that one
// right, and the size is the largest at which every line ends inside the box.
void WriteValueBox(PageCanvas& page, std::vector<BoxText> texts, double boxRight) {
    constexpr double kGap = 0.15, kMargin = 0.1, kSmallest = 5;
    const auto widthCm = [&](const std::string& text) { return page.textWidth(text); };
    std::vector<BoxText> placed;
    for (double points = 8;; points -= 0.5) {
        page.useFont("Tahoma", points);
        placed = texts;
        bool fits = true;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (i > 0 && placed[i - 1].y == placed[i].y)
                placed[i].x =
                    std::max(placed[i].x, placed[i - 1].x + widthCm(placed[i - 1].text) + kGap);
            fits = fits && placed[i].x + widthCm(placed[i].text) <= boxRight - kMargin;
        }
        if (fits || points <= kSmallest)
            break;
    }
    for (const BoxText& t : placed)
        page.text(t.x, t.y, t.text);
}

}  // namespace

void LayOutChartsPage(PageCanvas& page, const Project& project, const CalculationResult& result,
                     int chartLength, const ReportStyle& style) {
    DrawLandscapeFrame(page, " - PRZYROST NOŚNOŚCI", project.fileTitle);
    const ChartInput input = ChartInputOf(project, result, style.separator, style.precision);
    const OutputRow* row = NearestListedRow(result, chartLength);
    const bool group = result.context.group;

    auto data = std::make_shared<PictureData>(PictureData{input, double(chartLength), {}});
    if (row)
        data->marked = *row;
    PanelTitle(page, 1.5, "PRZEKRÓJ GEOTECHNICZNY");
    page.picture(1.5, kPictureTop, kPanelWidth, PictureKind::SectionWithPile, data);
    FormulaBox(page, group);

    const struct {
        double x;
        ChartKind kind;
        const char* title;
    } charts[] = {{10.7, ChartKind::Compression, "PRZYROST NOŚNOŚCI NA WCISKANIE Nt"},
                  {19.9, ChartKind::Tension, "PRZYROST NOŚNOŚCI NA WYCIĄGANIE Nw"}};
    for (const auto& chart : charts) {
        PanelTitle(page, chart.x, chart.title);
        page.picture(chart.x, kPictureTop, kPanelWidth,
                     chart.kind == ChartKind::Compression ? PictureKind::CompressionChart
                                                          : PictureKind::TensionChart,
                     data);
        if (!row)
            continue;
        RedBox(page, chart.x);
        auto kn = [&](const OptD& v) {
            return (FormatNumber(style.precision, v.value_or(0), style.separator)) +
                   std::string(" kN");
        };
        const double x = chart.x - 10.7;
        std::vector<BoxText> box = {
            {x + 11.2, 18.15,
             "Lc = " + (FormatNumber(0, row->Lc.value_or(0), style.separator)) + " m"}};
        if (chart.kind == ChartKind::Compression) {
            box.push_back({x + 13.8, 18.15, "Nt = " + kn(row->Nt)});
            if (group)
                box.push_back({x + 16.2, 18.15, "Ntgr = " + kn(row->Ntgr)});
            box.push_back({x + 11.2, 18.5, "Np = " + kn(row->Np)});
            box.push_back({x + 13.8, 18.5, "Ns = " + kn(row->Ns)});
            box.push_back({x + 16.2, 18.5, "Tn = " + kn(row->Tn)});
        } else {
            box.push_back({x + 13.8, 18.15, "Nw = " + kn(row->Nw)});
            if (group)
                box.push_back({x + 16.2, 18.15, "Nwgr = " + kn(row->Nwgr)});
        }
        WriteValueBox(page, std::move(box), chart.x + kPanelWidth);
    }
}

}  // namespace tervana
