/*
 * Maps centimetre positions on an A4 sheet to device pixels and draws the report's texts and table
 * cells through one borrowed painter. The device's width and height are read once at construction,
 * and X and Y scale by the sheet's 21 or 29.7 cm side for the chosen orientation. Fonts are
 * resolved for the device once and cached per canvas. The framed cell kinds draw the black grid
 * through frame, which puts the text pen back afterwards, so callers set the font and colour
 * before drawing cells.
 */
#include "reports/print/page_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace tervana {

namespace {

// The pen of the cell frames [device pixels].
constexpr int kFramePen = 3;

// std::nearbyint rounds in the current rounding mode, which by default takes halves to the even
// integer: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

PageCanvas::PageCanvas(QPainter& painter, QPagedPaintDevice& device, PageOrientation orientation)
    : painter_(painter), device_(device), orientation_(orientation) {
    width_ = device.width();
    height_ = device.height();
}

// Example: on a portrait device 2480 pixels wide, X(10.5) = 2480·10.5/21 = 1240.
int PageCanvas::X(double cm) const {
    const double sheet = orientation_ == PageOrientation::Portrait ? 21.0 : 29.7;
    return RoundHalfEven(width_ * cm / sheet);
}

int PageCanvas::Y(double cm) const {
    const double sheet = orientation_ == PageOrientation::Portrait ? 29.7 : 21.0;
    return RoundHalfEven(height_ * cm / sheet);
}

QRect PageCanvas::Rect(double x1, double y1, double x2, double y2) const {
    // A QRect built from two points includes the bottom-right pixel, so subtracting 1 makes it
    // exactly X(x2)−X(x1) wide and lets cells sharing an edge in cm meet without overlapping.
    return QRect(QPoint(X(x1), Y(y1)), QPoint(X(x2) - 1, Y(y2) - 1));
}

void PageCanvas::newPage() {
    if (!device_.newPage())
        throw PrinterFailure{};
}

void PageCanvas::useFont(const char* family, double points, bool bold, bool underline) {
    // A long report switches fonts for nearly every cell: each face is resolved once.
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(QLatin1String(family))
                            .arg(points)
                            .arg(bold)
                            .arg(underline);
    // The key holds all four arguments, so 9-point bold and 9-point bold underlined are two
    // entries; the cache lives as long as the canvas.
    const auto known = fonts_.constFind(key);
    if (known != fonts_.constEnd()) {
        painter_.setFont(*known);
        return;
    }
    QFont font;
    // NOTE: the condensed face stands in for Tahoma, which Linux systems rarely have: the
    // column widths of the tables were made for a narrow face.
    font.setFamilies({QString::fromLatin1(family), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    // Paper and PDF are drawn in outlines: hinting to the device's pixels only costs time.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Copying the font with the device as its paint device gives it metrics at the device's
    // resolution, so measured widths and heights match what is drawn on the page.
    const QFont forDevice(font, &device_);
    fonts_.insert(key, forDevice);
    painter_.setFont(forDevice);
}

void PageCanvas::useColour(const QColor& colour) {
    painter_.setPen(colour);
}

void PageCanvas::text(double x, double y, const QString& text) {
    // Adding the ascent turns the top-left corner the caller gives into the baseline that drawText
    // expects at a point.
    const QPointF baseline(X(x), Y(y) + painter_.fontMetrics().ascent());
    painter_.drawText(baseline, text);
}

void PageCanvas::wrappedText(double x1, double y1, double x2, double y2, const QString& text) {
    painter_.drawText(Rect(x1, y1, x2, y2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void PageCanvas::fill(double x1, double y1, double x2, double y2, const QColor& colour) {
    painter_.fillRect(Rect(x1, y1, x2, y2), colour);
}

void PageCanvas::frame(const QRect& r) {
    // Only the pen is put back afterwards; the brush is left as NoBrush.
    const QPen text = painter_.pen();
    // The frames stay black in a red row: the colour marks the values, the grid stays one.
    QPen pen(Qt::black, kFramePen);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(r);
    painter_.setPen(text);
}

void PageCanvas::centredLine(const QRect& r, const QString& text) {
    // One line placed by its measured width: far quicker than a laid-out rectangle, and a
    // long report draws tens of thousands of cells.
    const QFontMetrics metrics = painter_.fontMetrics();
    // Example: a rectangle from x = 100, 200 wide, and a text 80 wide start the text at 100 + 60 =
    // 160; vertically the text's height is centred and its ascent added to reach the baseline.
    const double x = r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2.0;
    const double y = r.top() + (r.height() - metrics.height()) / 2.0 + metrics.ascent();
    painter_.drawText(QPointF(x, y), text);
}

void PageCanvas::framedCentred(double x1, double y1, double x2, double y2, const QString& text) {
    frame(Rect(x1, y1, x2, y2));
    // The text area keeps 0.05 cm clear of the frame line on every side.
    centredLine(Rect(x1 + 0.05, y1 + 0.05, x2 - 0.05, y2 - 0.05), text);
}

void PageCanvas::framedLeft(double x1, double y1, double x2, double y2, const QString& text,
                            double inset) {
    frame(Rect(x1, y1, x2, y2));
    // The inset adds to the 0.05 cm left margin only; the text is centred vertically in the cell.
    painter_.drawText(Rect(x1 + 0.05 + inset, y1 + 0.05, x2 - 0.05, y2 - 0.05),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PageCanvas::header(double x1, double y1, double x2, double y2, const QStringList& lines) {
    frame(Rect(x1, y1, x2, y2));
    const QPen pen = painter_.pen();
    painter_.setPen(QPen(Qt::black, kFramePen));
    // This second line, drawn with the frame pen 0.04 cm above the frame's bottom edge, makes a
    // double rule under the header.
    painter_.drawLine(X(x1), Y(y2 - 0.04), X(x2) - 1, Y(y2 - 0.04));
    painter_.setPen(pen);
    // The lines share the height above that rule evenly, and max(1, …) keeps an empty list from
    // dividing by zero; for example, y1 = 2 and y2 = 3 with two lines give a step of 0.48, slots
    // 2–2.48 and 2.48–2.96, each trimmed by 0.02 cm.
    const double step = (y2 - 0.04 - y1) / std::max<qsizetype>(1, lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = y1 + step * static_cast<double>(i);
        centredLine(Rect(x1 + 0.05, top + 0.02, x2 - 0.05, top + step - 0.02), lines[i]);
    }
}

double PageCanvas::wrappedHeight(double x1, double x2, const QString& text) const {
    // Only this rectangle's width is used: it is the text width of wrapped(), which keeps 0.1 cm
    // clear on each side.
    const QRect inner = Rect(x1 + 0.1, 0, x2 - 0.1, 29.7);
    const QRect needed = painter_.fontMetrics().boundingRect(
        QRect(0, 0, inner.width(), 1 << 24), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    const double sheet = orientation_ == PageOrientation::Portrait ? 29.7 : 21.0;
    // Device pixels go back to cm through the sheet's height; the added 0.2 cm covers the 0.1 cm
    // top and bottom insets of wrapped().
    return needed.height() * sheet / height_ + 0.2;
}

int PageCanvas::wrappedLineCount(double x1, double x2, const QString& text) const {
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, X(x2) - X(x1), 1 << 24), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // The wrapped height divided by the line spacing, rounded, counts the lines; the inner max
    // guards a zero spacing and the outer one gives an empty text one line.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(needed.height()) /
                                                    std::max(metrics.lineSpacing(), 1))));
}

void PageCanvas::textCell(double x1, double y1, double x2, double y2, const QString& text) {
    // No frame: the text sits 0.01 cm inside the rectangle, centred as one line.
    centredLine(Rect(x1 + 0.01, y1 + 0.01, x2 - 0.01, y2 - 0.01), text);
}

void PageCanvas::wrapped(double x1, double y1, double x2, double y2, const QString& text) {
    frame(Rect(x1, y1, x2, y2));
    painter_.drawText(Rect(x1 + 0.1, y1 + 0.1, x2 - 0.1, y2 - 0.1),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace tervana
