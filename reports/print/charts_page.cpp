// The charts page of the printed report: the cross-section with the pile of the chosen length
// and the two capacity-growth charts with that length marked, each drawn by the painter the
// windows use, scaled into its panel, with the formula box and the two value boxes below.
#include <QPainter>

#include "engine/numbers.h"
#include "graphics/chart_layout.h"
#include "graphics/picture_scale.h"
#include "graphics/pictures.h"
#include "reports/length_range.h"
#include "reports/print/page_frames.h"
#include "reports/print/report_parts.h"

namespace tervana {

namespace {

// Each panel is 8.2 cm wide; the panels start at 1.5, 10.7 and 19.9 cm, leaving 1 cm between them.
constexpr double kPanelWidth = 8.2;
// The pictures start 5.8 cm down, just below the panel titles drawn from 5.2 to 5.7 cm.
constexpr double kPictureTop = 5.8;

// Runs `paint` with the picture's 420 × 540 pixels mapped onto the panel from x, kept in
// proportion so that the texts keep their shape.
void InPanel(PageCanvas& page, double x, const std::function<void(QPainter&)>& paint) {
    QPainter& p = page.painter();
    p.save();
    // Only the left, top and width of this rectangle are used; the drawn height follows from the
    // picture's proportions.
    const QRect panel = page.Rect(x, kPictureTop, x + kPanelWidth, kPictureTop + 1);
    // One factor for both axes maps the picture's pixel width onto the panel's width in device
    // pixels.
    const double scale = static_cast<double>(panel.width()) / kPictureWidth;
    p.translate(panel.left(), panel.top());
    p.scale(scale, scale);
    // The clip is given in picture pixels, after the transform, so nothing drawn leaves the scaled
    // picture; restore() then drops both the transform and the clip.
    p.setClipRect(QRect(0, 0, kPictureWidth, kPictureHeight));
    paint(p);
    p.restore();
}

void PanelTitle(PageCanvas& page, double x, const char* title) {
    page.useFont("Tahoma", 9, true);
    page.useColour(Qt::black);
    page.painter().drawText(page.Rect(x, 5.2, x + kPanelWidth, 5.7), Qt::AlignCenter,
                            QString::fromUtf8(title));
}

void RedBox(PageCanvas& page, double x) {
    QPainter& p = page.painter();
    // The 3-pixel red pen stays on the painter, so the text colour is set back to black for the
    // values written inside.
    p.setPen(QPen(kFailingRed, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(page.Rect(x, 18.1, x + kPanelWidth, 18.9));
    page.useColour(Qt::black);
}

void FormulaBox(PageCanvas& page, bool group) {
    RedBox(page, 1.5);
    page.useFont("Tahoma", 7);
    page.text(1.9, 18.15, QStringLiteral("Nt = m·(Np+Ns)–Tn"));
    page.text(6.5, 18.15, QStringLiteral("Nw = m·Nsw"));
    // The group formulas take a second row only when the result is for a pile group.
    if (!group)
        return;
    page.text(1.9, 18.5, QStringLiteral("Ntgr = m·m2·(Np+m1·Ns)–mn·Tn"));
    page.text(6.5, 18.5, QStringLiteral("Nwgr = m·m1·m2·Nsw"));
}

}  // namespace

void PaintChartsPage(PageCanvas& page, const Project& project, const CalculationResult& result,
                     int chartLength, const ReportStyle& style) {
    DrawLandscapeFrame(page, " - PRZYROST NOŚNOŚCI", project.fileTitle);
    const ChartInput input = ChartInputOf(project, result, style.separator, style.precision);
    // The row can be null; the charts are then drawn without the length marker, and no value boxes
    // are drawn.
    const OutputRow* row = NearestListedRow(result, chartLength);
    const bool group = result.context.group;

    PanelTitle(page, 1.5, "PRZEKRÓJ GEOTECHNICZNY");
    InPanel(page, 1.5, [&](QPainter& p) { PaintCrossSectionWithPile(p, input, chartLength); });
    FormulaBox(page, group);

    const struct {
        double x;
        ChartKind kind;
        const char* title;
    } charts[] = {{10.7, ChartKind::Compression, "PRZYROST NOŚNOŚCI NA WCISKANIE Nt"},
                  {19.9, ChartKind::Tension, "PRZYROST NOŚNOŚCI NA WYCIĄGANIE Nw"}};
    for (const auto& chart : charts) {
        PanelTitle(page, chart.x, chart.title);
        InPanel(page, chart.x, [&](QPainter& p) {
            PaintChart(p, chart.kind, input);
            if (row)
                PaintChartMarker(p, chart.kind, input, *row);
        });
        if (!row)
            continue;
        RedBox(page, chart.x);
        page.useFont("Tahoma", 8);
        // Missing values print as 0 kN, with the report's precision and decimal separator.
        auto kn = [&](const OptD& v) {
            return Q(FormatNumber(style.precision, v.value_or(0), style.separator)) +
                   QStringLiteral(" kN");
        };
        // The value texts are placed relative to the compression panel: x is 0 there and 9.2 for
        // the tension panel, so Lc lands at 11.2 and 20.4 cm.
        const double x = chart.x - 10.7;
        // Lc is printed with no decimals, whatever the report's precision.
        page.text(x + 11.2, 18.15,
                  "Lc = " + Q(FormatNumber(0, row->Lc.value_or(0), style.separator)) + " m");
        if (chart.kind == ChartKind::Compression) {
            page.text(x + 13.8, 18.15, "Nt = " + kn(row->Nt));
            if (group)
                page.text(x + 16.2, 18.15, "Ntgr = " + kn(row->Ntgr));
            page.text(x + 11.2, 18.5, "Np = " + kn(row->Np));
            page.text(x + 13.8, 18.5, "Ns = " + kn(row->Ns));
            page.text(x + 16.2, 18.5, "Tn = " + kn(row->Tn));
        } else {
            page.text(x + 13.8, 18.15, "Nw = " + kn(row->Nw));
            if (group)
                page.text(x + 16.2, 18.15, "Nwgr = " + kn(row->Nwgr));
        }
    }
}

}  // namespace tervana
