// The two painters of the laid-out pages, the desktop's QPainter and the browser's SVG, draw
// the same items at the same places with the same texts: each page of a long report is painted
// both ways and the two are read back item by item.
#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <cmath>
#include <regex>

#include "engine/float_chars.h"
#include "reports/pages/page_svg.h"
#include "reports/pages/sheet_pages.h"
#include "reports/pages/table_pages.h"
#include "reports/print/page_painter.h"
#include "tests/reports/print/print_fixture.h"

namespace tervana::testing {
namespace {

constexpr double kDots = 600;  // the PDF writer's resolution

// What a painter put on a sheet, in device dots of 600 per inch: a fill, an outline, a line,
// a text on its baseline, or a picture (the logo too) placed and scaled.
struct Drawn {
    char kind;  // 'f', 'o', 'l', 't', 'p'
    double x = 0, y = 0, w = 0, h = 0;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << d.kind << " (" << d.x << ", " << d.y << ", " << d.w << ", " << d.h << ") '"
               << d.text << "'";
}

// A paint engine that writes down what the desktop's painter draws at the sheet's own scale;
// what it draws under a scaled transform (the pictures, the logo) counts as one picture.
class RecordingEngine : public QPaintEngine {
public:
    // Every feature: the painter hands the transform over rather than mapping the shapes itself.
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    std::vector<Drawn> drawn;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & DirtyTransform)
            transform_ = s.transform();
        if (s.state() & DirtyPen)
            pen_ = s.pen();
        if (s.state() & DirtyBrush)
            brush_ = s.brush();
    }
    void drawRects(const QRect* rects, int n) override {
        for (int i = 0; i < n; ++i)
            rect(QRectF(rects[i]));
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i)
            rect(rects[i]);
    }
    void drawLines(const QLine* lines, int n) override {
        for (int i = 0; i < n; ++i)
            line(QLineF(lines[i]));
    }
    void drawLines(const QLineF* lines, int n) override {
        for (int i = 0; i < n; ++i)
            line(lines[i]);
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { picture(); }
    void drawPath(const QPainterPath&) override { picture(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { picture(); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        if (scaled()) {
            picture();
            return;
        }
        const QPointF at = transform_.map(p);
        // A run of another script ("γ" of "γm") comes as an item of its own: it goes on the
        // text it continues.
        if (!drawn.empty() && drawn.back().kind == 't' && std::abs(drawn.back().y - at.y()) < 0.5 &&
            std::abs(drawn.back().x + drawn.back().w - at.x()) < 1) {
            drawn.back().w += item.width();
            drawn.back().text += item.text().toStdString();
            return;
        }
        drawn.push_back({'t', at.x(), at.y(), item.width(), 0, item.text().toStdString()});
    }

private:
    bool scaled() const { return std::abs(transform_.m11() - 1) > 1e-9 || std::abs(transform_.m22() - 1) > 1e-9; }
    void picture() {
        const Drawn d{'p', transform_.dx(), transform_.dy(), transform_.m11(), transform_.m22(), {}};
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            if (it->kind == 'p' && it->x == d.x && it->y == d.y && it->w == d.w)
                return;
        drawn.push_back(d);
    }
    void rect(const QRectF& r) {
        if (scaled())
            return picture();
        const QRectF m = transform_.mapRect(r);
        const bool outline = pen_.style() != Qt::NoPen && brush_.style() == Qt::NoBrush;
        drawn.push_back({outline ? 'o' : 'f', m.x(), m.y(), m.width(), m.height(), {}});
    }
    void line(const QLineF& l) {
        if (scaled())
            return picture();
        const QLineF m = transform_.map(l);
        // The underline of the text before it: the SVG writes it as the text's decoration.
        if (!drawn.empty() && drawn.back().kind == 't' && m.y1() == m.y2() &&
            std::abs(m.x1() - drawn.back().x) < 1 && m.y1() >= drawn.back().y &&
            m.y1() < drawn.back().y + 40) {
            drawn.back().h = 1;
            return;
        }
        drawn.push_back({'l', m.x1(), m.y1(), m.x2(), m.y2(), {}});
    }

    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(PageOrientation o)
        : width_(std::lround(SheetWidth(o) / 2.54 * kDots)),
          height_(std::lround(SheetHeight(o) / 2.54 * kDots)) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return int(width_);
            case PdmHeight:
                return int(height_);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return int(kDots);
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    long width_, height_;
    mutable RecordingEngine engine_;
};

double Number(const std::string& text) {
    double v = 0;
    FromChars(text.data(), text.data() + text.size(), v);
    return v;
}

double Attr(const std::string& element, const std::string& name) {
    const std::regex re(" " + name + "=\"([-0-9.]+)\"");
    std::smatch m;
    return std::regex_search(element, m, re) ? Number(m[1]) : 0;
}

std::string Unescaped(std::string s) {
    for (const auto& [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
            s.replace(at, std::string(from).size(), to);
    return s;
}

// The SVG page read back in the same dots: a group (a picture, the logo) counts as one picture
// and its insides are the picture's own.
std::vector<Drawn> ReadSvg(const std::string& svg) {
    const double cm = kDots / 2.54;
    std::vector<Drawn> out;
    std::size_t at = svg.find('>') + 1;
    at = svg.find('>', at) + 1;  // the white sheet
    while (at < svg.size()) {
        const std::size_t open = svg.find('<', at);
        if (open == std::string::npos || svg.compare(open, 6, "</svg>") == 0)
            break;
        const std::size_t close = svg.find('>', open);
        const std::string element = svg.substr(open, close - open + 1);
        at = close + 1;
        if (element.rfind("<g ", 0) == 0) {
            const std::regex re("translate\\(([-0-9.]+) ([-0-9.]+)\\) scale\\(([-0-9.]+)");
            std::smatch m;
            std::regex_search(element, m, re);
            out.push_back({'p', Number(m[1]) * cm, Number(m[2]) * cm, Number(m[3]) * cm, 0, {}});
            int depth = 1;
            while (depth > 0) {
                const std::size_t next = svg.find("g>", at);
                const std::size_t nextOpen = svg.find("<g ", at);
                if (nextOpen < next) {
                    ++depth;
                    at = nextOpen + 3;
                } else {
                    depth -= svg.compare(next - 2, 2, "</") == 0 ? 1 : 0;
                    at = next + 2;
                }
            }
            continue;
        }
        if (element.rfind("<rect", 0) == 0) {
            const bool outline = element.find("fill=\"none\"") != std::string::npos;
            out.push_back({outline ? 'o' : 'f', Attr(element, "x") * cm, Attr(element, "y") * cm,
                           Attr(element, "width") * cm, Attr(element, "height") * cm, {}});
        } else if (element.rfind("<line", 0) == 0) {
            out.push_back({'l', Attr(element, "x1") * cm, Attr(element, "y1") * cm,
                           Attr(element, "x2") * cm, Attr(element, "y2") * cm, {}});
        } else if (element.rfind("<text", 0) == 0) {
            const std::size_t end = svg.find("</text>", at);
            double x = Attr(element, "x") * cm;
            const double width = Attr(element, "textLength") * cm;
            if (element.find("text-anchor=\"middle\"") != std::string::npos)
                x -= width / 2;
            const bool underline = element.find("underline") != std::string::npos;
            out.push_back({'t', x, Attr(element, "y") * cm, width, underline ? 1.0 : 0.0,
                           Unescaped(svg.substr(at, end - at))});
            at = end + 7;
        }
    }
    return out;
}

// Two items are the same when their kinds and texts are, and their places differ by less than
// the rounding to device dots (texts: by less than the rounding of the face's ascent, and
// their widths by 1 % at most, the rounding of the desktop's glyph advances).
void ExpectSame(const Drawn& qt, const Drawn& svg, const std::string& where) {
    ASSERT_EQ(qt.kind, svg.kind) << where << "\n  desktop " << qt << "\n  browser " << svg;
    if (qt.kind == 't') {
        EXPECT_EQ(qt.text, svg.text) << where;
        EXPECT_EQ(qt.h, svg.h) << where << " " << qt.text << ": underlined in one only";
        EXPECT_NEAR(qt.y, svg.y, 3) << where << " " << qt.text;
        EXPECT_NEAR(qt.w, svg.w, std::max(3.0, 0.01 * svg.w)) << where << " " << qt.text;
        EXPECT_NEAR(qt.x, svg.x, std::max(3.0, 0.02 * svg.w)) << where << " " << qt.text;
        return;
    }
    if (qt.kind == 'p') {
        EXPECT_NEAR(qt.x, svg.x, 1.5) << where;
        EXPECT_NEAR(qt.y, svg.y, 1.5) << where;
        return;
    }
    EXPECT_NEAR(qt.x, svg.x, 1.5) << where << " " << qt;
    EXPECT_NEAR(qt.y, svg.y, 1.5) << where << " " << qt;
    EXPECT_NEAR(qt.w, svg.w, 1.5) << where << " " << qt;
    EXPECT_NEAR(qt.h, svg.h, 1.5) << where << " " << qt;
}

void ExpectSamePages(const std::vector<PrintedPage>& pages) {
    ASSERT_FALSE(pages.empty());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        RecordingDevice device(pages[i].orientation);
        {
            QPainter painter(&device);
            PaintPage(painter, device, pages[i]);
        }
        const std::vector<Drawn>& qt = device.engine().drawn;
        const std::vector<Drawn> svg = ReadSvg(PageSvg(pages[i]));
        if (qt.size() != svg.size())
            for (std::size_t k = 0; k < std::max(qt.size(), svg.size()); ++k)
                std::cerr << k << "  " << (k < qt.size() ? qt[k] : Drawn{}) << "   |   "
                          << (k < svg.size() ? svg[k] : Drawn{}) << "\n";
        ASSERT_EQ(qt.size(), svg.size()) << "page " << i + 1;
        for (std::size_t k = 0; k < qt.size(); ++k)
            ExpectSame(qt[k], svg[k], "page " + std::to_string(i + 1) + ", item " + std::to_string(k));
    }
}

TEST(PagePainters, DrawEveryPageOfTheReportAlike) {
    const auto c = CalculateExample("grupa-cfa-torf.pal");
    ReportStyle style;
    style.date = "14.12.2026";
    const ReportPages report = LayOutReport(c.project, c.result, EverythingOf(c.result), style);
    ASSERT_EQ(report.firstPage.size(), 4u);
    ExpectSamePages(report.pages);
}

TEST(PagePainters, DrawTheSheetAndATableAlike) {
    ReportTable table;
    table.columns = {{"Plik", 4, false}, {"Lc [m]", 1, true}};
    for (int i = 0; i < 40; ++i)
        table.rows.push_back({{CellOfText("projekt <" + std::to_string(i) + "> & wariant γ′"),
                               CellOfText("1,50")},
                              i % 3 == 0});
    ExpectSamePages(LayOutTablePages(table, " - ZESTAWIENIE PROJEKTÓW", "ZESTAWIENIE", "14.12.2026"));

    using K = SheetLine::Kind;
    std::vector<SheetLine> lines = {{K::PageHeader, "projekt.pal, Lc = 12 m", ""},
                                    {K::Title, "Arkusz obliczeniowy", ""}};
    for (int i = 0; i < 30; ++i) {
        lines.push_back({K::Heading, "Opór podstawy pala " + std::to_string(i), "Z1-2"});
        lines.push_back({K::Formula,
                         "Np = Sp·q·Ap = 1,10·2150,00·0,1257 = 297,27 kN przy zagłębieniu 12,40 m ppt",
                         "wzór (5), tablica 1"});
    }
    lines.push_back({K::Signatures, "Opracował:|Sprawdził:", ""});
    ExpectSamePages(LayOutCalculationSheet(lines));
}

// The sheet of a group's length with the comma, as the browser's module paints it and the
// desktop's "Arkusz obliczeniowy" prints it: the trace's derivations, the group's values, the
// block to sign.
TEST(PagePainters, DrawTheSheetOfACalculatedGroupAlike) {
    const auto c = CalculateExample("grupa-cfa-torf.pal", ',');
    CalculationTrace trace;
    const CalculationResult traced = RunCalculation(c.project, ',', &trace);
    const auto row = LastListedRow(traced);
    ASSERT_TRUE(row);
    const SheetIdentity id{"grupa-cfa-torf.pal", std::string(64, 'a'), false, "2026-12-14 09:26"};
    const auto pages =
        LayOutCalculationSheet(BuildCalculationSheet(c.project, traced, trace, *row, ',', id));
    ASSERT_GT(pages.size(), 1u);
    ExpectSamePages(pages);
}

}  // namespace
}  // namespace tervana::testing
