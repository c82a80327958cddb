#include "ui/desktop/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace tervana {

QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // The firm's blue tile, the green ground, the soil below it and a pile with its point.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.fillPath(tile, QColor(1, 114, 180));
    p.setClipPath(tile);
    p.fillRect(QRectF(2, 30, 60, 32), QColor(185, 203, 206));
    p.fillRect(QRectF(2, 26, 60, 5), QColor(92, 215, 2));
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 8, 12, 38));
    p.drawPolygon(QPolygonF({QPointF(26, 46), QPointF(38, 46), QPointF(32, 56)}));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(22, 6, 20, 5));
    return image;
}

}  // namespace tervana
