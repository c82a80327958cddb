/*
 * Paints the capacity-growth charts with Qt from layouts worked out elsewhere. PaintChart lays the
 * chart out with LayOutChart and draws the profile background (or clears the picture). It then
 * draws the cap pile, water, axes, dotted curve, candidate squares and texts in that order, so
 * later items cover earlier ones. PaintChartMarker lays out the same chart again and draws only
 * the selected length's marker, with no background, so it goes over a painted chart.
 * PaintCrossSectionWithPile draws the cross-section with one pile length in it.
 */
#include <QPainter>
#include <QPolygon>

#include "graphics/chart_marker.h"
#include "graphics/chart_shapes.h"
#include "graphics/painting.h"
#include "graphics/pictures.h"
#include "graphics/section_with_pile.h"

namespace tervana {

namespace {

QPoint Pt(const PixelPoint& p) {
    return QPoint(p.x, p.y);
}

void DrawLine(QPainter& painter, const PixelLine& line) {
    painter.drawLine(Pt(line.from), Pt(line.to));
}

void PaintCapPile(QPainter& painter, const ChartLayout& c) {
    painter.setPen(QPen(Rgb(colours::kPileOutline), 1));
    painter.setBrush(Rgb(colours::kCapPileFill));
    DrawPixelBox(painter, c.capPile);
}

// Dotted line across the profile, a triangle with its tip on the line and the depth beside it.
void PaintWater(QPainter& painter, std::optional<int> waterY, const PictureText& text) {
    // Without a water level nothing is drawn, not even its depth text.
    if (!waterY)
        return;
    const WaterShape w = WaterShapeAt(*waterY);
    const QColor blue = Rgb(colours::kBlue);
    painter.setPen(QPen(blue, 1, Qt::DotLine));
    DrawLine(painter, w.line);
    // The dotted pen is for the line only; the triangle takes a solid pen and a blue brush so it
    // is filled.
    painter.setPen(QPen(blue, 1));
    painter.setBrush(blue);
    painter.drawPolygon(QPolygon({Pt(w.triangle[0]), Pt(w.triangle[1]), Pt(w.triangle[2])}));
    DrawPictureText(painter, text);
}

void PaintAxes(QPainter& painter, const ChartLayout& c) {
    painter.setPen(QPen(Rgb(colours::kAxis), 1));
    for (const PixelLine& line : {c.depthAxis, c.depthArrow[0], c.depthArrow[1], c.forceAxis,
                                  c.forceArrow[0], c.forceArrow[1]})
        DrawLine(painter, line);
    // Each tick runs from yHead − 3 to yHead + 3; there may be more marks than numbers, since a
    // number that finds no free place is dropped.
    for (const PixelLine& tick : ShapesOf(c).tickMarks)
        DrawLine(painter, tick);
    painter.setPen(Qt::black);
    for (const PictureText& t : c.tickTexts)
        DrawPictureText(painter, t);
}

void PaintCurve(QPainter& painter, const ChartLayout& c) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Each segment joins a point to the one before it, so a curve of fewer than two points draws
    // nothing.
    for (std::size_t i = 1; i < c.curve.size(); ++i)
        painter.drawLine(Pt(c.curve[i - 1]), Pt(c.curve[i]));
    painter.setPen(Qt::black);
    for (const PictureText& t : c.curveLabels)
        DrawPictureText(painter, t);
}

// The 7 × 7 square of a candidate length, unfilled, with a pen 2 pixels wide.
void PaintSquare(QPainter& painter, const PixelRect& square, const QColor& colour) {
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    // One pixel is taken off the width and height so the outline's path runs from x − 3 to x + 3
    // of the 7-pixel box.
    painter.drawRect(QRect(square.left, square.top, square.width - 1, square.height - 1));
}

void PaintCandidates(QPainter& painter, const ChartLayout& c) {
    const ChartShapes shapes = ShapesOf(c);
    // ShapesOf builds one square per entry of c.squares and one row tick per entry of c.rowTickY,
    // in layout order, so index i pairs a square with its tick on the depth axis.
    for (std::size_t i = 0; i < c.squares.size(); ++i) {
        PaintSquare(painter, shapes.squares[i],
                    c.squares[i].failing ? Rgb(colours::kRed) : Rgb(colours::kBlack));
        // The pen goes back to 1 pixel after the square's 2-pixel pen, so the tick is thin.
        painter.setPen(QPen(Rgb(colours::kAxis), 1));
        DrawLine(painter, shapes.rowTicks[i]);
    }
}

void PaintTexts(QPainter& painter, const ChartLayout& c) {
    painter.setPen(Qt::black);
    for (const PictureText& t : c.texts)
        DrawPictureText(painter, t);
    const ChartShapes shapes = ShapesOf(c);
    PaintSquare(painter, shapes.legendSquare, Qt::black);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    DrawLine(painter, shapes.legendLine);
    painter.setPen(Qt::black);
    for (const PictureText& t : c.legend)
        DrawPictureText(painter, t);
}

}  // namespace

void PaintChart(QPainter& painter, ChartKind kind, const ChartInput& input) {
    painter.save();
    const ChartLayout c = LayOutChart(kind, input);
    // Without a profile layout the picture is only cleared, so no bands stand behind the chart.
    if (c.background)
        PaintCrossSectionLayout(painter, *c.background);
    else
        ClearPicture(painter);
    // With antialiasing off, the 1-pixel lines and boxes fall on the whole pixels the layout gives
    // them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(PictureFont());
    PaintCapPile(painter, c);
    painter.setPen(Rgb(colours::kBlue));
    PaintWater(painter, c.waterY, c.waterText);
    PaintAxes(painter, c);
    PaintCurve(painter, c);
    PaintCandidates(painter, c);
    PaintTexts(painter, c);
    painter.restore();
}

void PaintChartMarker(QPainter& painter, ChartKind kind, const ChartInput& input,
                      const OutputRow& row) {
    // The marker is laid out from the same ChartLayout as PaintChart uses, so it lines up with the
    // painted chart, and its base level keeps off that layout's texts.
    const ChartLayout c = LayOutChart(kind, input);
    const ChartMarker m = MarkSelectedLength(c, input, row);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Rgb(colours::kPileOutline), 1));
    painter.setBrush(Rgb(colours::kMarkerPileFill));
    DrawPixelBox(painter, m.pile);
    const QColor grey = Rgb(colours::kGrey);
    // A line of zero or negative size is skipped, such as a vertical line for a Z at or above the
    // cap level.
    for (const PixelRect& r : {m.baseLine, m.verticalLine})
        if (r.width > 0 && r.height > 0)
            painter.fillRect(QRect(r.left, r.top, r.width, r.height), grey);
    painter.setFont(PictureFont());
    painter.setPen(Qt::black);
    DrawPictureText(painter, m.baseLevel);
    painter.restore();
}

void PaintCrossSectionWithPile(QPainter& painter, const ChartInput& input, double pileLength) {
    const std::optional<SectionWithPile> s = LayOutSectionWithPile(input, pileLength);
    // Without a layout nothing at all is painted, not even the cross-section.
    if (!s)
        return;
    // The section goes first so that the water and the pile lie on top of it.
    PaintCrossSectionLayout(painter, s->section);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(PictureFont());
    PaintWater(painter, s->waterY, s->waterText);
    // The pile: grey in the cap, light from the cap bottom to its base.
    painter.setPen(QPen(Rgb(colours::kPileOutline), 1));
    painter.setBrush(Rgb(colours::kCapPileFill));
    DrawPixelBox(painter, s->inCap);
    painter.setBrush(Rgb(colours::kMarkerPileFill));
    DrawPixelBox(painter, s->embedded);
    painter.setPen(Qt::black);
    for (const PictureText& level : {s->top, s->cap, s->base})
        DrawPictureText(painter, level);
    painter.restore();
}

}  // namespace tervana
