#include "graphics/painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "graphics/picture_scale.h"

namespace tervana {

QFont PictureFont() {
    QFont font(QStringLiteral("Verdana"));
    // Without Verdana the font database substitutes the nearest sans-serif family.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QColor Rgb(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void DrawPictureText(QPainter& painter, const PictureText& text) {
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPoint(text.x, text.y + metrics.ascent()), QString::fromStdString(text.text));
}

void DrawPixelBox(QPainter& painter, const PixelRect& r) {
    if (r.width <= 0 || r.height <= 0)
        return;
    // An outlined QRect covers one pixel more than its size in each direction.
    painter.drawRect(QRect(r.left, r.top, r.width - 1, r.height - 1));
}

void ClearPicture(QPainter& painter) {
    painter.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), Qt::white);
}

}  // namespace tervana
