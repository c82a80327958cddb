// A sheet of A4 paper measured in centimetres on any paged device (a printer, a PDF file): the
// conversion to device pixels, the fonts of the printed report and the kinds of table cells.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

namespace tervana {

enum class PageOrientation { Portrait, Landscape };

// The device refused a page or the painting: the job cannot go on.
struct PrinterFailure {};

inline constexpr QColor kBandGrey{180, 180, 180};
inline constexpr QColor kFailingRed{255, 0, 0};

class PageCanvas {
public:
    // Positions are scaled to the printable page of the painter's device: x·width/21 and
    // y·height/29.7 on a portrait sheet, x·width/29.7 and y·height/21 on a landscape one.
    PageCanvas(QPainter& painter, QPagedPaintDevice& device, PageOrientation orientation);

    int X(double cm) const;
    int Y(double cm) const;
    QRect Rect(double x1, double y1, double x2, double y2) const;
    QPainter& painter() { return painter_; }
    PageOrientation orientation() const { return orientation_; }

    // Ends the page and starts the next; throws PrinterFailure when the device refuses.
    void newPage();

    // The report's fonts by their sizes in points: "Tahoma" and "Verdana" where the system
    // has them, else the nearest sans-serif of the same width.
    void useFont(const char* family, double points, bool bold = false, bool underline = false);
    void useColour(const QColor& colour);

    // One line with its top-left corner at (x, y).
    void text(double x, double y, const QString& text);
    // Word-wrapped in the rectangle, from its top-left corner.
    void wrappedText(double x1, double y1, double x2, double y2, const QString& text);
    void fill(double x1, double y1, double x2, double y2, const QColor& colour);

    // The five kinds of table cells, drawn in the current font and colour.
    void framedCentred(double x1, double y1, double x2, double y2, const QString& text);
    void framedLeft(double x1, double y1, double x2, double y2, const QString& text, double inset);
    // A header cell holds one line or several stacked lines (symbol over unit); the second
    // horizontal line runs 0.04 cm above its bottom edge.
    void header(double x1, double y1, double x2, double y2, const QStringList& lines);
    void textCell(double x1, double y1, double x2, double y2, const QString& text);
    void wrapped(double x1, double y1, double x2, double y2, const QString& text);
    // The height [cm] a wrapped cell from x1 to x2 needs for the text in the current font.
    double wrappedHeight(double x1, double x2, const QString& text) const;
    // The lines the text takes, word-wrapped from x1 to x2 in the current font (at least 1).
    int wrappedLineCount(double x1, double x2, const QString& text) const;

private:
    void frame(const QRect& r);
    void centredLine(const QRect& r, const QString& text);

    QPainter& painter_;
    QPagedPaintDevice& device_;
    PageOrientation orientation_;
    double width_ = 0, height_ = 0;
    QHash<QString, QFont> fonts_;
};

// Text of a std::string in UTF-8.
inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace tervana
