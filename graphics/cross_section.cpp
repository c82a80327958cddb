/*
 * Paints the geotechnical cross-section in two steps: LayOutCrossSection decides where every band
 * and text goes, then PaintCrossSectionLayout draws that layout on a white picture. It draws the
 * band fills first, then every text, then the optional water line with its triangle and depth, all
 * inside a saved painter state.
 */
#include <QPainter>
#include <QPolygon>

#include "graphics/chart_shapes.h"
#include "graphics/painting.h"
#include "graphics/pictures.h"

namespace tervana {

namespace {

// Each band is a rectangle filled with its soil colour, spanning kBandLeft to kBandRight between
// its top and bottom rows; the caller sets the outline pen.
void PaintBand(QPainter& painter, const SoilBand& band) {
    painter.setBrush(Rgb(band.colour));
    const QPolygon corners({QPoint(kBandLeft, band.yTop), QPoint(kBandRight, band.yTop),
                            QPoint(kBandRight, band.yBottom), QPoint(kBandLeft, band.yBottom)});
    painter.drawPolygon(corners);
}

}  // namespace

void PaintCrossSectionLayout(QPainter& painter, const CrossSectionLayout& layout) {
    // Restored at the end, so the pen, brush, font and render hint set here do not reach the
    // caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    ClearPicture(painter);
    painter.setFont(PictureFont());
    painter.setPen(QPen(Rgb(colours::kBandOutline), 1, Qt::SolidLine));
    for (const SoilBand& band : layout.bands)
        PaintBand(painter, band);
    // The texts after every band: a depth written under its line stands in the band below.
    painter.setPen(Qt::black);
    for (const SoilBand& band : layout.bands)
        for (const std::optional<PictureText>* text : {&band.depth, &band.number, &band.label})
            if (*text)
                DrawPictureText(painter, **text);
    DrawPictureText(painter, layout.surface);
    // Set only when the layout drew the water table from the input's waterDepth.
    if (layout.waterY) {
        const WaterShape w = WaterShapeAt(*layout.waterY);
        const QColor blue = Rgb(colours::kBlue);
        painter.setPen(QPen(blue, 1, Qt::DotLine));
        painter.drawLine(QPoint(w.line.from.x, w.line.from.y), QPoint(w.line.to.x, w.line.to.y));
        painter.setPen(QPen(blue, 1));
        painter.setBrush(blue);
        painter.drawPolygon(QPolygon({QPoint(w.triangle[0].x, w.triangle[0].y),
                                      QPoint(w.triangle[1].x, w.triangle[1].y),
                                      QPoint(w.triangle[2].x, w.triangle[2].y)}));
        DrawPictureText(painter, layout.waterText);
    }
    painter.restore();
}

bool PaintCrossSection(QPainter& painter, const CrossSectionInput& input) {
    const std::optional<CrossSectionLayout> layout = LayOutCrossSection(input);
    // No layer has a positive bottom, so nothing is painted and the picture keeps what it shows.
    if (!layout)
        return false;
    PaintCrossSectionLayout(painter, *layout);
    return true;
}

}  // namespace tervana
