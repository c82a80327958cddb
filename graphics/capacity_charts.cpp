#include <QPainter>
#include <algorithm>

#include <QPolygon>
#include "engine/numbers.h"
#include "graphics/label_placement.h"

#include "graphics/chart_marker.h"
#include "graphics/chart_shapes.h"
#include "graphics/painting.h"
#include "graphics/pictures.h"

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

// Dotted line across the profile, a triangle with its tip on the line and the depth above.
void PaintWater(QPainter& painter, const ChartLayout& c) {
    const ChartShapes s = ShapesOf(c);
    if (!s.waterLine)
        return;
    const QColor blue = Rgb(colours::kBlue);
    painter.setPen(QPen(blue, 1, Qt::DotLine));
    DrawLine(painter, *s.waterLine);
    painter.setPen(QPen(blue, 1));
    painter.setBrush(blue);
    painter.drawPolygon(
        QPolygon({Pt(s.waterTriangle[0]), Pt(s.waterTriangle[1]), Pt(s.waterTriangle[2])}));
    DrawPictureText(painter, c.waterText);
}

void PaintAxes(QPainter& painter, const ChartLayout& c) {
    painter.setPen(QPen(Rgb(colours::kAxis), 1));
    for (const PixelLine& line : {c.depthAxis, c.depthArrow[0], c.depthArrow[1], c.forceAxis,
                                  c.forceArrow[0], c.forceArrow[1]})
        DrawLine(painter, line);
    for (const PixelLine& tick : ShapesOf(c).tickMarks)
        DrawLine(painter, tick);
    painter.setPen(Qt::black);
    for (const PictureText& t : c.tickTexts)
        DrawPictureText(painter, t);
}

void PaintCurve(QPainter& painter, const ChartLayout& c) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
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
    painter.drawRect(QRect(square.left, square.top, square.width - 1, square.height - 1));
}

void PaintCandidates(QPainter& painter, const ChartLayout& c) {
    const ChartShapes shapes = ShapesOf(c);
    for (std::size_t i = 0; i < c.squares.size(); ++i) {
        PaintSquare(painter, shapes.squares[i],
                    c.squares[i].failing ? Rgb(colours::kRed) : Rgb(colours::kBlack));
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
    if (!PaintCrossSection(painter, input.profile))
        ClearPicture(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(PictureFont());
    const ChartLayout c = LayOutChart(kind, input);
    PaintCapPile(painter, c);
    painter.setPen(Rgb(colours::kBlue));
    PaintWater(painter, c);
    PaintAxes(painter, c);
    PaintCurve(painter, c);
    PaintCandidates(painter, c);
    PaintTexts(painter, c);
    painter.restore();
}

void PaintCompressionChart(QPainter& painter, const ChartInput& input) {
    PaintChart(painter, ChartKind::Compression, input);
}

void PaintTensionChart(QPainter& painter, const ChartInput& input) {
    PaintChart(painter, ChartKind::Tension, input);
}

void PaintChartMarker(QPainter& painter, ChartKind kind, const ChartInput& input,
                      const OutputRow& row) {
    const ChartLayout c = LayOutChart(kind, input);
    const ChartMarker m = MarkSelectedLength(c, input, row);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Rgb(colours::kPileOutline), 1));
    painter.setBrush(Rgb(colours::kMarkerPileFill));
    DrawPixelBox(painter, m.pile);
    const QColor grey = Rgb(colours::kGrey);
    for (const PixelRect& r : {m.baseLine, m.verticalLine})
        if (r.width > 0 && r.height > 0)
            painter.fillRect(QRect(r.left, r.top, r.width, r.height), grey);
    painter.setFont(PictureFont());
    painter.setPen(Qt::black);
    DrawPictureText(painter, m.baseLevel);
    painter.restore();
}

void PaintCrossSectionWithPile(QPainter& painter, const ChartInput& input, double pileLength) {
    CrossSectionInput labelled = input.profile;
    labelled.labels = true;
    if (!PaintCrossSection(painter, labelled))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(PictureFont());
    const ChartLayout c = LayOutChart(ChartKind::Compression, input);
    PaintWater(painter, c);
    // The pile: grey in the cap, light from the cap bottom to its base.
    constexpr int kLeft = 398, kWidth = 10, kTextX = 323;
    const double top = round2(static_cast<long double>(input.headDepth) - input.capLength);
    const double tip = round2(static_cast<long double>(top) + pileLength);
    const int yTop = DepthY(top, c.depthScale), yCap = DepthY(input.headDepth, c.depthScale);
    const int yTip = DepthY(tip, c.depthScale);
    painter.setPen(QPen(Rgb(colours::kPileOutline), 1));
    painter.setBrush(Rgb(colours::kCapPileFill));
    DrawPixelBox(painter, {kLeft, yTop, kWidth, std::max(0, yCap - yTop)});
    painter.setBrush(Rgb(colours::kMarkerPileFill));
    DrawPixelBox(painter, {kLeft, yCap, kWidth, std::max(0, yTip - yCap)});
    painter.setPen(Qt::black);
    const int topTextY = std::min(yTop - 16, yCap - 16 - kTextHeight);
    DrawPictureText(painter, {kTextX, topTextY, FormatNumber(2, top, input.separator)});
    DrawPictureText(painter,
                    {kTextX, yCap - 16, FormatNumber(2, input.headDepth, input.separator)});
    DrawPictureText(painter, {kTextX, yTip - 16, FormatNumber(2, tip, input.separator)});
    painter.restore();
}

}  // namespace tervana
