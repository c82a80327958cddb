#include "reports/print/page_painter.h"

#include <QDate>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "graphics/picture_scale.h"
#include "graphics/pictures.h"

namespace tervana {

namespace {

QColor Colour(std::uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// One sheet of the device: centimetres to device pixels, the report's fonts resolved once.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, QPaintDevice& device) : p_(painter), device_(device) {}

    void paint(const PrintedPage& page) {
        orientation_ = page.orientation;
        width_ = device_.width();
        height_ = device_.height();
        for (const PageItem& item : page.items)
            std::visit([this](const auto& i) { draw(i); }, item);
    }

private:
    int X(double cm) const {
        return static_cast<int>(std::nearbyint(width_ * cm / SheetWidth(orientation_)));
    }
    int Y(double cm) const {
        return static_cast<int>(std::nearbyint(height_ * cm / SheetHeight(orientation_)));
    }
    QRect Rect(const PageRect& r) const {
        return QRect(QPoint(X(r.x1), Y(r.y1)), QPoint(X(r.x2) - 1, Y(r.y2) - 1));
    }

    void useFont(const PageFont& f) {
        // A long report switches fonts for nearly every cell: each face is resolved once.
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(Q(f.family))
                                .arg(f.points)
                                .arg(f.bold)
                                .arg(f.underline);
        auto known = fonts_.constFind(key);
        if (known == fonts_.constEnd()) {
            QFont font;
            // NOTE: the condensed face stands in for Tahoma, which Linux systems rarely have:
            // the column widths of the tables were made for a narrow face, and the pages are
            // laid out with its widths.
            font.setFamilies({Q(f.family), QStringLiteral("DejaVu Sans Condensed"),
                              QStringLiteral("Liberation Sans Narrow"),
                              QStringLiteral("DejaVu Sans")});
            font.setPointSizeF(f.points);
            font.setBold(f.bold);
            font.setUnderline(f.underline);
            // The layout measures the face without kerning: drawn so, a text takes the width
            // the page was laid out for, here as in the browser.
            font.setKerning(false);
            // Paper and PDF are drawn in outlines: hinting to the device's pixels only costs time.
            font.setHintingPreference(QFont::PreferNoHinting);
            known = fonts_.insert(key, QFont(font, &device_));
        }
        p_.setFont(*known);
    }

    void draw(const PageFill& f) { p_.fillRect(Rect(f.r), Colour(f.colour)); }

    void draw(const PageFrame& f) {
        QPen pen(Colour(f.colour), f.pen);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(Rect(f.r));
    }

    void draw(const PageLine& l) {
        p_.setPen(QPen(Colour(l.colour), l.pen));
        p_.drawLine(X(l.x1), Y(l.y1), X(l.x2), Y(l.y2));
    }

    void draw(const PageText& t) {
        useFont(t.font);
        p_.setPen(Colour(t.colour));
        const QString text = Q(t.text);
        const QFontMetrics metrics = p_.fontMetrics();
        // NOTE: the page is laid out with the widths of the condensed face; a system that paints
        // with a wider one (Verdana itself, or DejaVu Sans alone) ran texts past their cells and
        // the frame. Such a text is drawn squeezed to its laid-out width, as the browser's SVG
        // holds it; in the condensed face the widths agree and nothing is squeezed.
        const double laidOut = t.width * width_ / SheetWidth(orientation_);
        const double drawn = metrics.horizontalAdvance(text);
        const double squeeze = laidOut > 0 && drawn > 0 ? laidOut / drawn : 1;
        // The rounding of one glyph's advance to device dots is no other face.
        if (std::abs(squeeze - 1) < 0.03 || std::abs(drawn - laidOut) <= 3) {
            drawAsLaidOut(t, text, metrics);
            return;
        }
        const QRect r = Rect(t.box);
        double x = X(t.box.x1);
        double y = Y(t.box.y1) + metrics.ascent();
        if (t.place != TextPlace::TopLeft)
            y = r.top() + (r.height() - metrics.height()) / 2.0 + metrics.ascent();
        if (t.place == TextPlace::Centred)
            x = r.left() + (r.width() - laidOut) / 2.0;
        p_.save();
        p_.translate(x, y);
        p_.scale(squeeze, 1);
        p_.drawText(QPointF(0, 0), text);
        p_.restore();
    }

    void drawAsLaidOut(const PageText& t, const QString& text, const QFontMetrics& metrics) {
        switch (t.place) {
            case TextPlace::TopLeft:
                p_.drawText(QPointF(X(t.box.x1), Y(t.box.y1) + metrics.ascent()), text);
                break;
            case TextPlace::Centred: {
                // One line placed by its measured width: far quicker than a laid-out
                // rectangle, and a long report draws tens of thousands of cells.
                const QRect r = Rect(t.box);
                const double x = r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2.0;
                const double y = r.top() + (r.height() - metrics.height()) / 2.0 + metrics.ascent();
                p_.drawText(QPointF(x, y), text);
                break;
            }
            case TextPlace::LeftMiddle:
                p_.drawText(Rect(t.box), Qt::AlignLeft | Qt::AlignVCenter, text);
                break;
        }
    }

    void draw(const PagePicture& pic) {
        // The picture's 420 × 540 pixels mapped onto the panel, kept in proportion so that the
        // texts keep their shape.
        p_.save();
        const QRect panel = Rect({pic.x, pic.y, pic.x + pic.width, pic.y + 1});
        const double scale = static_cast<double>(panel.width()) / kPictureWidth;
        p_.translate(panel.left(), panel.top());
        p_.scale(scale, scale);
        p_.setClipRect(QRect(0, 0, kPictureWidth, kPictureHeight));
        const PictureData& d = *pic.data;
        if (pic.kind == PictureKind::SectionWithPile) {
            PaintCrossSectionWithPile(p_, d.input, d.pileLength);
        } else {
            const ChartKind kind =
                pic.kind == PictureKind::CompressionChart ? ChartKind::Compression : ChartKind::Tension;
            PaintChart(p_, kind, d.input);
            if (d.marked)
                PaintChartMarker(p_, kind, d.input, *d.marked);
        }
        p_.restore();
    }

    void draw(const PageLogo& logo) {
        const QRect square = Rect(logo.r);
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.translate(square.topLeft());
        p_.scale(square.width() / 100.0, square.height() / 100.0);
        p_.setPen(Qt::NoPen);
        for (const LogoShape& s : kLogoShapes) {
            if (s.triangle) {
                p_.setBrush(Colour(s.colour));
                p_.drawPolygon(QPolygonF({QPointF(s.v[0], s.v[1]), QPointF(s.v[2], s.v[3]),
                                          QPointF(s.v[4], s.v[5])}));
            } else {
                p_.fillRect(QRectF(s.v[0], s.v[1], s.v[2], s.v[3]), Colour(s.colour));
            }
        }
        p_.restore();
    }

    QPainter& p_;
    QPaintDevice& device_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    double width_ = 0, height_ = 0;
    QHash<QString, QFont> fonts_;
};

}  // namespace

void UseA4(QPagedPaintDevice& device, PageOrientation orientation) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
}

void PaintPage(QPainter& painter, QPaintDevice& device, const PrintedPage& page) {
    SheetPainter(painter, device).paint(page);
}

void PaintPages(QPainter& painter, QPagedPaintDevice& device,
                const std::vector<PrintedPage>& pages) {
    SheetPainter sheet(painter, device);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // The next page turns the sheet its own way.
            if (pages[i].orientation != pages[i - 1].orientation)
                UseA4(device, pages[i].orientation);
            if (!device.newPage())
                throw PrinterFailure{};
        }
        sheet.paint(pages[i]);
    }
}

bool PaintDocument(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages) {
    UseA4(device, pages.empty() ? PageOrientation::Portrait : pages.front().orientation);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    try {
        PaintPages(painter, device, pages);
    } catch (const PrinterFailure&) {
        painter.end();
        return false;
    }
    return painter.end();
}

std::string TodaysDate() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

}  // namespace tervana
