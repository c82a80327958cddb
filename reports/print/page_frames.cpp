/*
 * Draws the fixed frame of a printed page on a PageCanvas: a grey header band with the title and
 * the logo, and a grey footer band with the credit line and the program's name and version. One
 * FrameGeometry per orientation holds every band edge and text anchor, and DrawBands draws from
 * it, so the portrait and landscape entry points differ only in the geometry and the title they
 * pass. The landscape frame adds a wrapped title line below the bands. DrawBands sets the colour
 * back to black at its end, so text drawn after the frame is black unless it is changed.
 */
#include "reports/print/page_frames.h"

#include <QPainter>
#include <QPolygon>

#include "engine/program_info.h"

namespace tervana {

namespace {

QString ProgramAndVersion() {
    return QString::fromUtf8(kProgramTitle) + QLatin1Char(' ') + QString::fromUtf8(kProgramVersion);
}

// Band edges and text anchors of one orientation in page coordinates: the header spans headerTop
// to headerBottom and the footer spans footerTop to footerBottom, both from left to right.
struct FrameGeometry {
    double left, right, headerTop, headerBottom, titleX, titleY;
    double footerTop, footerBottom, creditX, versionX, footerTextY;
};

constexpr FrameGeometry kPortrait{3, 19.5, 1.5, 2.8, 4, 1.85, 27.7, 28.2, 4, 15, 27.78};
constexpr FrameGeometry kLandscape{1.5, 28.2, 3, 4.3, 2.5, 3.35, 19, 19.5, 2.5, 23.5, 19.08};

void DrawBands(PageCanvas& page, const FrameGeometry& g, const QString& title) {
    page.fill(g.left, g.headerTop, g.right, g.headerBottom, kBandGrey);
    page.useFont("Verdana", 13, true);
    page.useColour(Qt::white);
    page.text(g.titleX, g.titleY, title);
    // The logo is a square as tall as the header band, set at its right end: in portrait 2.8 − 1.5
    // = 1.3, so it spans 18.2 to 19.5.
    const double side = g.headerBottom - g.headerTop;
    PaintLogo(page.painter(), page.Rect(g.right - side, g.headerTop, g.right, g.headerBottom));

    // The footer is filled and outlined through the painter directly; the brush is cleared so that
    // drawRect draws only the white outline.
    const QRect footer = page.Rect(g.left, g.footerTop, g.right, g.footerBottom);
    page.painter().fillRect(footer, kBandGrey);
    page.painter().setPen(Qt::white);
    page.painter().setBrush(Qt::NoBrush);
    page.painter().drawRect(footer);
    page.useFont("Tahoma", 8, true);
    page.useColour(Qt::white);
    page.text(g.creditX, g.footerTextY, QString::fromUtf8(kPrintCredit));
    page.text(g.versionX, g.footerTextY, ProgramAndVersion());
    page.useColour(Qt::black);
}

}  // namespace

QString UpperProgramTitle() {
    return QString::fromUtf8(kProgramTitle).toUpper();
}

void PaintLogo(QPainter& painter, const QRect& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(square.topLeft());
    // Maps a 100 × 100 drawing space onto the square; save and restore keep these transforms from
    // reaching later drawing.
    painter.scale(square.width() / 100.0, square.height() / 100.0);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, 100, 100), QColor(40, 70, 110));
    // Two soil layers under the ground line, a pile through both, its cap above the ground.
    painter.fillRect(QRectF(6, 50, 88, 20), QColor(214, 178, 112));
    painter.fillRect(QRectF(6, 70, 88, 24), QColor(150, 110, 70));
    painter.fillRect(QRectF(20, 30, 60, 12), QColor(230, 230, 230));
    painter.fillRect(QRectF(44, 42, 12, 40), QColor(230, 230, 230));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawPolygon(QPolygonF({QPointF(44, 82), QPointF(56, 82), QPointF(50, 92)}));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(QPolygonF({QPointF(50, 6), QPointF(60, 22), QPointF(40, 22)}));
    painter.restore();
}

void DrawPortraitFrame(PageCanvas& page) {
    DrawPortraitFrame(page, UpperProgramTitle() + QStringLiteral(" - WYNIKI NOŚNOŚCI"));
}

void DrawPortraitFrame(PageCanvas& page, const QString& title) {
    DrawBands(page, kPortrait, title);
}

void DrawLandscapeBands(PageCanvas& page, const char* titleSuffix) {
    DrawBands(page, kLandscape, UpperProgramTitle() + QString::fromUtf8(titleSuffix));
}

void DrawLandscapeFrame(PageCanvas& page, const char* titleSuffix, const std::string& title) {
    DrawLandscapeBands(page, titleSuffix);
    page.useFont("Tahoma", 9, true);
    page.useColour(Qt::black);
    page.wrappedText(1.5, 4.6, 28.2, 5.6,
                     QStringLiteral("TYTUŁ OBLICZEŃ: ") + Q(title) + QLatin1Char('.'));
}

}  // namespace tervana
