#include <QPainter>
#include <QPolygon>

#include "graphics/painting.h"
#include "graphics/pictures.h"

namespace tervana {

namespace {

void PaintBand(QPainter& painter, const SoilBand& band) {
    painter.setBrush(Rgb(band.colour));
    const QPolygon corners({QPoint(kBandLeft, band.yTop), QPoint(kBandRight, band.yTop),
                            QPoint(kBandRight, band.yBottom), QPoint(kBandLeft, band.yBottom)});
    painter.drawPolygon(corners);
}

}  // namespace

void PaintCrossSectionLayout(QPainter& painter, const CrossSectionLayout& layout) {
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
    painter.restore();
}

bool PaintCrossSection(QPainter& painter, const CrossSectionInput& input) {
    const std::optional<CrossSectionLayout> layout = LayOutCrossSection(input);
    if (!layout)
        return false;
    PaintCrossSectionLayout(painter, *layout);
    return true;
}

}  // namespace tervana
