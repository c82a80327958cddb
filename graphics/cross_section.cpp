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

bool PaintCrossSection(QPainter& painter, const CrossSectionInput& input) {
    const std::optional<CrossSectionLayout> layout = LayOutCrossSection(input);
    if (!layout)
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    ClearPicture(painter);
    painter.setFont(PictureFont());
    for (const SoilBand& band : layout->bands) {
        painter.setPen(QPen(Rgb(colours::kBandOutline), 1, Qt::SolidLine));
        PaintBand(painter, band);
        painter.setPen(Qt::black);
        DrawPictureText(painter, band.depth);
        DrawPictureText(painter, band.number);
        if (band.label)
            DrawPictureText(painter, *band.label);
    }
    painter.setPen(Qt::black);
    DrawPictureText(painter, layout->surface);
    painter.restore();
    return true;
}

}  // namespace tervana
