// tervana-manual: makes a PDF document of the menu "Pomoc" from chapters in Markdown, without
// a display: a title page, a table of contents when asked, every page but the title page with
// a running head and its number; an outline of the chapters and sections beside the pages,
// and the rows of the contents and the text's references leading to their headings.
//
//   tervana-manual --out FILE.pdf --title TEXT [--subtitle TEXT] [--icon PICTURE] [--contents]
//                  [--numbered] CHAPTER.md...
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextTable>
#include <cstdio>
#include <exception>

#include "engine/program_info.h"
#include "tools/manual_document.h"
#include "tools/pdf_links.h"

namespace {

using tervana::manual::Heading;
using tervana::manual::Link;
using tervana::manual::Links;
using tervana::manual::PdfLink;
using tervana::manual::PdfOutlineItem;
using tervana::manual::PdfPlace;
using tervana::manual::PlaceOf;

struct Arguments {
    QString out, title, subtitle, icon;
    bool contents = false;
    bool numbered = false;
    QStringList chapters;
};

bool Parse(const QStringList& args, Arguments& a) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& s = args[i];
        const bool hasValue = i + 1 < args.size();
        if (s == QStringLiteral("--contents"))
            a.contents = true;
        else if (s == QStringLiteral("--numbered"))
            a.numbered = true;
        else if (s == QStringLiteral("--out") && hasValue)
            a.out = args[++i];
        else if (s == QStringLiteral("--title") && hasValue)
            a.title = args[++i];
        else if (s == QStringLiteral("--subtitle") && hasValue)
            a.subtitle = args[++i];
        else if (s == QStringLiteral("--icon") && hasValue)
            a.icon = args[++i];
        else if (s.startsWith(QStringLiteral("--")))
            return false;
        else
            a.chapters << s;
    }
    return !a.out.isEmpty() && !a.title.isEmpty() && !a.chapters.isEmpty();
}

const QColor kBlue(1, 114, 180);

// Millimetres in the pixels of the writer.
struct Page {
    double px;  // pixels to a millimetre
    QRectF full, body, head, foot;
};

Page PageOf(const QPdfWriter& w) {
    Page p;
    p.px = w.resolution() / 25.4;
    p.full = QRectF(0, 0, w.width(), w.height());
    p.body = QRectF(25 * p.px, 27 * p.px, w.width() - 45 * p.px, w.height() - 52 * p.px);
    p.head = QRectF(p.body.left(), 14 * p.px, p.body.width(), 8 * p.px);
    p.foot = QRectF(p.body.left(), w.height() - 18 * p.px, p.body.width(), 8 * p.px);
    return p;
}

QFont Font(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void TitlePage(QPainter& p, const Page& page, const Arguments& a) {
    const double mm = page.px;
    double y = 55 * mm;
    if (!a.icon.isEmpty()) {
        const QImage icon(a.icon);
        const double side = 38 * mm;
        p.drawImage(QRectF(page.full.center().x() - side / 2, y, side, side), icon);
        y += side + 14 * mm;
    }
    const QRectF line(page.body.left(), y, page.body.width(), 16 * mm);
    p.setPen(kBlue);
    p.setFont(Font(30, true));
    p.drawText(line, Qt::AlignCenter, QString::fromUtf8(tervana::kProgramTitle));
    p.setPen(Qt::black);
    p.setFont(Font(14));
    p.drawText(line.translated(0, 15 * mm), Qt::AlignCenter,
               QStringLiteral("wersja ") + QString::fromUtf8(tervana::kProgramVersion));
    p.setPen(QPen(kBlue, 0.6 * mm));
    const double rule = line.top() + 38 * mm;
    p.drawLine(QPointF(page.body.left() + 30 * mm, rule),
               QPointF(page.body.right() - 30 * mm, rule));
    p.setPen(Qt::black);
    p.setFont(Font(24, true));
    p.drawText(QRectF(page.body.left(), rule + 10 * mm, page.body.width(), 14 * mm),
               Qt::AlignCenter, a.title);
    if (!a.subtitle.isEmpty()) {
        p.setFont(Font(13));
        p.drawText(QRectF(page.body.left(), rule + 26 * mm, page.body.width(), 30 * mm),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, a.subtitle);
    }
}

// The table of contents, one row a heading; `first` is the printed number of the body's first
// page, `pt` the device pixels of a point.
QTextTable* FillContents(QTextDocument& doc, const std::vector<Heading>& headings, int first,
                         double pt) {
    doc.clear();
    QTextCursor c(&doc);
    QTextBlockFormat title;
    title.setBottomMargin(10 * pt);
    QTextCharFormat big;
    big.setFont(Font(18, true));
    big.setForeground(kBlue);
    c.setBlockFormat(title);
    c.insertText(QStringLiteral("Spis treści"), big);
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellPadding(2.5 * pt);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                  QTextLength(QTextLength::PercentageLength, 10)});
    QTextTable* table = c.insertTable(static_cast<int>(headings.size()), 2, tf);
    for (int row = 0; row < static_cast<int>(headings.size()); ++row) {
        const Heading& h = headings[row];
        QTextCharFormat cf;
        cf.setFont(Font(h.level == 1 ? 11 : 10, h.level == 1));
        QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
        QTextBlockFormat indent;
        indent.setLeftMargin(h.level == 1 ? 0 : 14 * pt);
        indent.setTopMargin(h.level == 1 ? 6 * pt : 0);
        cell.setBlockFormat(indent);
        cell.insertText(h.text, cf);
        cell = table->cellAt(row, 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setTopMargin(indent.topMargin());
        cell.setBlockFormat(right);
        cell.insertText(QString::number(first + h.page), cf);
    }
    return table;
}

// What the reader clicks: the outline beside the pages (chapters holding their sections) and
// the rows of the contents and the links of the text, each leading to its heading.
struct Navigation {
    std::vector<PdfOutlineItem> outline;
    std::vector<PdfLink> links;
};

Navigation Navigate(const Page& page, double pointsPerPixel, int contentsPages,
                    const QTextDocument& contents, const QTextTable* table,
                    const QTextDocument& body, const std::vector<Heading>& headings) {
    Navigation n;
    const auto place = [&](int index, double top) {
        // A little above the heading, so that it is not cut off at the window's edge.
        return PdfPlace{index,
                        std::max(0.0, (page.body.top() + top - 4 * page.px) * pointsPerPixel)};
    };
    QHash<QString, PdfPlace> targets;
    const int firstBody = 1 + contentsPages;
    for (const Heading& h : headings) {
        const PdfPlace p = place(firstBody + h.page, h.top);
        targets.insert(h.slug, p);
        PdfOutlineItem item{h.text.toStdString(), p, {}};
        if (h.level == 1 || n.outline.empty())
            n.outline.push_back(item);
        else
            n.outline.back().children.push_back(item);
    }
    const auto link = [&](int index, const QRectF& r, const PdfPlace& target) {
        const QRectF on = r.translated(page.body.topLeft());
        n.links.push_back({index, on.left() * pointsPerPixel, on.top() * pointsPerPixel,
                           on.width() * pointsPerPixel, on.height() * pointsPerPixel, target});
    };
    if (table) {
        n.outline.insert(n.outline.begin(), {"Spis treści", place(1, 0), {}});
        for (int row = 0; row < table->rows(); ++row) {
            const auto [index, left] =
                PlaceOf(contents, table->cellAt(row, 0).firstCursorPosition().block());
            const QRectF right =
                PlaceOf(contents, table->cellAt(row, 1).firstCursorPosition().block()).second;
            const QRectF r(
                0, std::min(left.top(), right.top()), page.body.width(),
                std::max(left.bottom(), right.bottom()) - std::min(left.top(), right.top()));
            link(1 + index, r, targets.value(headings[static_cast<std::size_t>(row)].slug));
        }
    }
    for (const Link& l : Links(body))
        link(firstBody + l.page, l.rect, targets.value(l.slug));
    return n;
}

// The outline and the links written into the finished file (Qt's writer has neither).
void AddNavigation(const QString& file, const Navigation& n) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("nie można odczytać pliku PDF");
    const std::string pdf = in.readAll().toStdString();
    in.close();
    const std::string updated = tervana::manual::WithOutlineAndLinks(pdf, n.outline, n.links);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(updated.data(), static_cast<qint64>(updated.size())) !=
            static_cast<qint64>(updated.size()) ||
        !out.commit())
        throw std::runtime_error("nie można zapisać pliku PDF");
}

void Furniture(QPainter& p, const Page& page, const QString& left, const QString& right, int number,
               int total) {
    p.setFont(Font(8));
    p.setPen(QColor(90, 90, 90));
    p.drawText(page.head, Qt::AlignLeft | Qt::AlignBottom, left);
    p.drawText(page.head, Qt::AlignRight | Qt::AlignBottom, right);
    p.setPen(QPen(QColor(150, 150, 150), 0.25 * page.px));
    p.drawLine(page.head.bottomLeft() + QPointF(0, 1.5 * page.px),
               page.head.bottomRight() + QPointF(0, 1.5 * page.px));
    p.setPen(QColor(90, 90, 90));
    p.drawText(page.foot, Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Strona %1 z %2").arg(number).arg(total));
}

void DrawPage(QPainter& p, const Page& page, QTextDocument& doc, int index) {
    const double h = doc.pageSize().height();
    p.save();
    p.translate(page.body.left(), page.body.top() - index * h);
    QAbstractTextDocumentLayout::PaintContext ctx;
    const QRectF area(0, index * h, page.body.width(), h);
    p.setClipRect(area);
    // NOTE: the layout draws every line that touches its clip, and a clipped line is still
    // text in the file, which a search then finds twice: a line lying on the page's edge
    // (ending where the page ends, or beginning where the next begins) must be left to the
    // page it belongs to.
    ctx.clip = area.adjusted(0, 0.5, 0, -0.5);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Arguments a;
    if (!Parse(QCoreApplication::arguments(), a)) {
        std::fprintf(stderr,
                     "Użycie: tervana-manual --out PLIK.pdf --title TYTUŁ [--subtitle TEKST] "
                     "[--icon RYSUNEK] [--contents] [--numbered] ROZDZIAŁ.md...\n");
        return 2;
    }
    try {
        QPdfWriter writer(a.out);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QString::fromUtf8(tervana::kProgramTitle) + QStringLiteral(" - ") +
                        a.title);
        writer.setCreator(QString::fromUtf8(tervana::kProgramTitle));
        const Page page = PageOf(writer);

        QTextDocument body;
        body.setDefaultFont(Font(10));
        tervana::manual::LoadChapters(body, a.chapters, a.numbered);
        tervana::manual::Paginate(body, &writer, page.body.size());
        const std::vector<Heading> headings = tervana::manual::Headings(body, 2);

        // The contents come before the body, so their own length sets the body's numbers:
        // laid out once to count their pages, then again with the numbers.
        QTextDocument contents;
        contents.setDefaultFont(Font(10));
        int contentsPages = 0;
        QTextTable* table = nullptr;
        if (a.contents) {
            for (int pass = 0; pass < 2; ++pass) {
                table =
                    FillContents(contents, headings, 2 + contentsPages, writer.resolution() / 72.0);
                contents.documentLayout()->setPaintDevice(&writer);
                contents.setDocumentMargin(0);
                contents.setPageSize(body.pageSize());
                contentsPages = contents.pageCount();
            }
        }
        const int total = 1 + contentsPages + body.pageCount();
        const QString head = QString::fromUtf8(tervana::kProgramTitle) + u' ' +
                             QString::fromUtf8(tervana::kProgramVersion) + QStringLiteral(" · ") +
                             a.title;

        QPainter p(&writer);
        TitlePage(p, page, a);
        int number = 1;
        for (int i = 0; i < contentsPages; ++i) {
            writer.newPage();
            Furniture(p, page, head, QStringLiteral("Spis treści"), ++number, total);
            DrawPage(p, page, contents, i);
        }
        for (int i = 0; i < body.pageCount(); ++i) {
            writer.newPage();
            QString chapter;
            for (const Heading& h : headings)
                if (h.level == 1 && h.page <= i)
                    chapter = h.text;
            Furniture(p, page, head, chapter, ++number, total);
            DrawPage(p, page, body, i);
        }
        if (!p.end())
            throw std::runtime_error("nie można zapisać pliku PDF");
        AddNavigation(a.out, Navigate(page, 72.0 / writer.resolution(), contentsPages, contents,
                                      table, body, headings));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tervana-manual: %s\n", e.what());
        return 1;
    }
    return 0;
}
