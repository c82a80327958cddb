#include "tools/manual_document.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <stdexcept>

namespace tervana::manual {

namespace {

const QColor kBlue(1, 114, 180);  // the program's own blue, as in its icon
const QColor kRule(150, 150, 150);
const QColor kHeaderCell(228, 236, 243);

std::runtime_error Failure(const QString& text) {
    return std::runtime_error(text.toLocal8Bit().toStdString());
}

// Picture names made absolute, so that every chapter may name its pictures from its own folder.
QString WithAbsolutePictures(const QString& markdown, const QDir& folder) {
    static const QRegularExpression picture(QStringLiteral(R"((!\[[^\]]*\]\()([^)\s]+)\))"));
    QString out;
    qsizetype last = 0;
    for (auto it = picture.globalMatch(markdown); it.hasNext();) {
        const auto m = it.next();
        out += markdown.mid(last, m.capturedStart() - last);
        out += m.captured(1) + folder.absoluteFilePath(m.captured(2)) + u')';
        last = m.capturedEnd();
    }
    return out + markdown.mid(last);
}

bool IsPictureBlock(const QTextBlock& block) {
    bool picture = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().isImageFormat())
            return false;
        picture = true;
    }
    return picture;
}

bool IsCaption(const QTextBlock& block) {
    return block.text().startsWith(QStringLiteral("Rys. "));
}

// Spacing in points, turned into the pixels of the device by `pt`.
void StyleBlocks(QTextDocument& doc, double pt) {
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat bf = b.blockFormat();
        const int level = bf.headingLevel();
        if (level > 0) {
            bf.setTopMargin(pt * (level == 1 ? 0 : (level == 2 ? 14 : 8)));
            bf.setBottomMargin(pt * (level == 1 ? 12 : 5));
            if (level == 1 && !first)
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.setBlockFormat(bf);
            c.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat cf;
            cf.setForeground(kBlue);
            cf.setFontWeight(QFont::Bold);
            c.mergeCharFormat(cf);
        } else if (IsPictureBlock(b) || IsCaption(b)) {
            bf.setAlignment(Qt::AlignHCenter);
            bf.setTopMargin(pt * (IsCaption(b) ? 2 : 6));
            bf.setBottomMargin(pt * (IsCaption(b) ? 10 : 2));
            c.setBlockFormat(bf);
        } else if (bf.hasProperty(QTextFormat::BlockCodeFence) || b.charFormat().fontFixedPitch()) {
            bf.setBackground(QColor(244, 244, 244));
            bf.setLeftMargin(pt * 10);
            const QTextBlock next = b.next();
            const bool last =
                !next.isValid() || !next.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
            bf.setBottomMargin(last ? pt * 8 : 0);
            c.setBlockFormat(bf);
        } else if (bf.hasProperty(QTextFormat::BlockQuoteLevel)) {
            // Formulas are written as quotations: set off from the text, as on paper.
            bf.setLeftMargin(pt * 24);
            bf.setTopMargin(pt * 2);
            bf.setBottomMargin(pt * 7);
            c.setBlockFormat(bf);
        } else if (b.textList()) {
            bf.setTopMargin(0);
            bf.setBottomMargin(pt * 2);
            c.setBlockFormat(bf);
        } else if (!c.currentTable()) {
            bf.setBottomMargin(pt * 5);
            bf.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            c.setBlockFormat(bf);
        }
        first = false;
    }
}

void StyleTables(QTextFrame* frame, double pt) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat f = table->format();
            f.setBorder(0.5 * pt);
            f.setBorderBrush(kRule);
            f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            f.setBorderCollapse(true);
            f.setCellSpacing(0);
            f.setCellPadding(2 * pt);
            f.setTopMargin(3 * pt);
            f.setBottomMargin(8 * pt);
            f.setHeaderRowCount(1);
            table->setFormat(f);
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(0, column);
                QTextCharFormat cf = cell.format();
                cf.setBackground(kHeaderCell);
                cell.setFormat(cf);
            }
        }
        StyleTables(child, pt);
    }
}

void LoadPictures(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            const QImage image(name);
            if (image.isNull())
                throw Failure(QStringLiteral("Brak rysunku %1").arg(name));
            doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
}

// A screen picture at the size it has on a common screen (96 pixels to the inch), smaller
// when the text is narrower or the page too short for it. NOTE: the layout reads a
// picture's size in pixels of such a screen and scales it to the device itself.
void FitPictures(QTextDocument& doc, double dotsPerInch, QSizeF page) {
    const double screen = dotsPerInch / 96.0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat f = fragment.charFormat().toImageFormat();
            if (!f.isValid())
                continue;
            const QImage image =
                doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
            double scale = 1.0;
            scale = std::min(scale, page.width() / screen / image.width());
            scale = std::min(scale, 0.62 * page.height() / screen / image.height());
            f.setWidth(image.width() * scale);
            f.setHeight(image.height() * scale);
            QTextCursor c(&doc);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        }
}

// Where a block's lines are in the document: from the top of its first line to the bottom of
// its last. NOTE: a block whose first line did not fit on a page keeps its place on that page
// and only its lines move to the next; the block's own rectangle would name the page before.
QRectF LinesRect(const QTextDocument& doc, const QTextBlock& b) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    const QTextLayout* layout = b.layout();
    if (layout->lineCount() == 0)
        return r;
    const QTextLine first = layout->lineAt(0), last = layout->lineAt(layout->lineCount() - 1);
    return QRectF(r.left(), r.top() + first.y(), r.width(), last.y() + last.height() - first.y());
}

int PageOf(const QTextDocument& doc, const QTextBlock& b, bool bottom) {
    const QRectF r = LinesRect(doc, b);
    const double y = bottom ? r.bottom() - 1 : r.top();
    return static_cast<int>(y / doc.pageSize().height());
}

bool Breaks(const QTextBlock& b) {
    return b.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
}

// What must not stay behind when `b` goes to the next page: the headings and the sentence
// introducing it ("...:") just above it.
QTextBlock StartOfRun(QTextBlock b) {
    for (QTextBlock p = b.previous(); p.isValid() && !QTextCursor(p).currentTable();
         p = p.previous()) {
        if (p.blockFormat().headingLevel() > 1 || p.text().trimmed().endsWith(u':'))
            b = p;
        else
            break;
    }
    return b;
}

// Starts `b` with what belongs to it on the next page; false when that run already starts
// a page (it then stays as it is).
bool BreakBefore(const QTextBlock& b, QTextTable* table) {
    const QTextBlock start = StartOfRun(b);
    if (start == b && table) {
        QTextTableFormat f = table->format();
        if (f.pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore)
            return false;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(f);
        return true;
    }
    if (Breaks(start) || start.blockFormat().headingLevel() == 1)
        return false;
    QTextBlockFormat bf = start.blockFormat();
    bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(start).setBlockFormat(bf);
    return true;
}

// Moves one run to the next page: a table shorter than a page that a page break cuts, a
// heading whose text starts on the next page or a picture whose caption does. Returns
// whether anything moved.
bool MoveOne(QTextDocument& doc) {
    const double page = doc.pageSize().height();
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        const QRectF r = doc.documentLayout()->frameBoundingRect(table);
        if (r.height() < 0.8 * page &&
            static_cast<int>(r.top() / page) != static_cast<int>((r.bottom() - 1) / page) &&
            BreakBefore(doc.findBlock(table->firstPosition()), table))
            return true;
    }
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlock next = b.next();
        if (!next.isValid())
            break;
        const bool tied =
            b.blockFormat().headingLevel() > 1 || (IsPictureBlock(b) && IsCaption(next));
        if (tied && PageOf(doc, next, true) > PageOf(doc, b, false) && BreakBefore(b, nullptr))
            return true;
    }
    return false;
}

void KeepTogether(QTextDocument& doc) {
    for (int pass = 0; pass < 100 && MoveOne(doc); ++pass) {
    }
}

// The slug of a heading, kept in its block for the contents, the outline and the links.
constexpr int kSlugProperty = QTextFormat::UserProperty + 1;

// Puts `text` in place of the first `length` characters of `b`, in the format of its text.
void ReplaceStart(const QTextBlock& b, int length, const QString& text) {
    QTextCursor c(b);
    const QTextCharFormat format =
        b.begin().atEnd() ? b.charFormat() : b.begin().fragment().charFormat();
    c.setPosition(b.position() + length, QTextCursor::KeepAnchor);
    c.insertText(text, format);
}

// Names the chapters and sections (their slugs) and, when `numbered`, gives them and the
// captions their numbers, in document order.
void NameHeadings(QTextDocument& doc, bool numbered) {
    static const QRegularExpression written(QStringLiteral(R"(^\s*\d+(\.\d+)*\.?\s+)"));
    static const QRegularExpression caption(QStringLiteral(R"(^Rys\. \d+\. )"));
    int chapter = 0, section = 0, picture = 0;
    QSet<QString> slugs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            const auto m = written.match(b.text());
            const int old = m.hasMatch() ? static_cast<int>(m.capturedLength()) : 0;
            QString slug = Slug(b.text().mid(old));
            for (int k = 1; slugs.contains(slug); ++k)
                slug = Slug(b.text().mid(old)) + u'-' + QString::number(k);
            slugs.insert(slug);
            const QString number = level == 1
                                       ? QStringLiteral("%1. ").arg(++chapter)
                                       : QStringLiteral("%1.%2. ").arg(chapter).arg(++section);
            if (level == 1)
                section = 0;
            if (numbered)
                ReplaceStart(b, old, number);
            QTextBlockFormat bf = b.blockFormat();
            bf.setProperty(kSlugProperty, slug);
            QTextCursor(b).setBlockFormat(bf);
        } else if (const auto m = caption.match(b.text()); numbered && m.hasMatch()) {
            ReplaceStart(b, static_cast<int>(m.capturedLength()),
                         QStringLiteral("Rys. %1. ").arg(++picture));
        }
    }
}

// Every link "#slug" in the program's blue and, in a numbered document, showing the number
// of its heading.
void ResolveLinks(QTextDocument& doc, bool numbered) {
    QHash<QString, QString> numbers;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString slug = b.blockFormat().stringProperty(kSlugProperty);
        if (!slug.isEmpty())
            numbers.insert(slug, b.text().section(u' ', 0, 0).chopped(1));
    }
    struct Found {
        int position, length;
        QTextCharFormat format;
    };
    std::vector<Found> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor() && f.anchorHref().startsWith(u'#'))
                found.push_back({it.fragment().position(), it.fragment().length(), f});
        }
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const QString slug = it->format.anchorHref().mid(1);
        if (!numbers.contains(slug))
            throw Failure(
                QStringLiteral("Odsyłacz #%1 nie prowadzi do żadnego rozdziału").arg(slug));
        QTextCharFormat f = it->format;
        f.setForeground(kBlue);
        f.setFontUnderline(false);
        QTextCursor c(&doc);
        c.setPosition(it->position);
        c.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        c.insertText(numbered ? numbers.value(slug) : c.selectedText(), f);
    }
}

// NOTE: the layout draws a block on every page its rectangle touches, all its lines each
// time; the page's clip hides the lines of the other page, but their text stays in the file,
// and a search finds it twice. So no block of the text may lie on two pages: a paragraph that
// a page break runs through becomes two, the second starting the next page (a list item's
// second part without a second marker), and a block whose lines the layout moved to the next
// page starts there itself. Tables are left to the layout, which moves whole rows.
bool SeparateOne(QTextDocument& doc) {
    const double page = doc.pageSize().height();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (layout->lineCount() == 0 || QTextCursor(b).currentTable())
            continue;
        const double top = doc.documentLayout()->blockBoundingRect(b).top();
        const auto pageOf = [&](int line) {
            return static_cast<int>((top + layout->lineAt(line).y()) / page);
        };
        const int first = pageOf(0);
        if (static_cast<int>(top / page) != first && !Breaks(b)) {
            QTextBlockFormat bf = b.blockFormat();
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).setBlockFormat(bf);
            return true;
        }
        for (int i = 1; i < layout->lineCount(); ++i) {
            if (pageOf(i) == first)
                continue;
            QTextBlockFormat upper = b.blockFormat(), lower = b.blockFormat();
            upper.setBottomMargin(0);
            lower.setTopMargin(0);
            lower.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor c(b);
            c.setBlockFormat(upper);
            c.setPosition(b.position() + layout->lineAt(i).textStart());
            c.insertBlock(lower, b.charFormat());
            if (QTextList* list = c.block().textList())
                list->remove(c.block());
            return true;
        }
    }
    return false;
}

void SeparatePages(QTextDocument& doc) {
    for (int pass = 0; pass < 1000 && SeparateOne(doc); ++pass) {
    }
}

// The first line that a page break cuts or that runs past the right edge of the text (an
// example too long for the page), if any.
QTextBlock CutLine(const QTextDocument& doc) {
    const double page = doc.pageSize().height(), width = doc.pageSize().width();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Lines are placed from the block's corner (see LinesRect).
        const QPointF origin = doc.documentLayout()->blockBoundingRect(b).topLeft();
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = origin.y() + line.y();
            if (static_cast<int>(top / page) !=
                    static_cast<int>((top + line.height() - 0.5) / page) ||
                origin.x() + line.x() + line.naturalTextWidth() > width + 1)
                return b;
        }
    }
    return {};
}

}  // namespace

QString Slug(const QString& title) {
    QString out;
    bool gap = false;
    for (const QChar c : title.toLower()) {
        if (c.isLetterOrNumber()) {
            if (gap && !out.isEmpty())
                out += u'-';
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

void LoadChapters(QTextDocument& doc, const QStringList& files, bool numbered) {
    QString markdown;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(QStringLiteral("Nie można odczytać pliku %1").arg(path));
        markdown +=
            WithAbsolutePictures(QString::fromUtf8(file.readAll()), QFileInfo(path).absoluteDir());
        markdown += QStringLiteral("\n\n");
    }
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    LoadPictures(doc);
    NameHeadings(doc, numbered);
    ResolveLinks(doc, numbered);
}

void Paginate(QTextDocument& doc, QPaintDevice* device, QSizeF page) {
    doc.documentLayout()->setPaintDevice(device);
    doc.setDocumentMargin(0);
    // NOTE: the layout keeps positions in 1/64 of a pixel; a page height of whole pixels puts
    // its page breaks exactly where the pages are cut, so no line shows a sliver on the page
    // before its own (which a search then finds twice).
    doc.setPageSize(QSizeF(std::floor(page.width()), std::floor(page.height())));
    const double pt = device->logicalDpiY() / 72.0;
    StyleBlocks(doc, pt);
    StyleTables(doc.rootFrame(), pt);
    FitPictures(doc, device->logicalDpiX(), page);
    KeepTogether(doc);
    SeparatePages(doc);
    if (const QTextBlock cut = CutLine(doc); cut.isValid())
        throw Failure(QStringLiteral("Wiersz przecięty przez podział strony albo szerszy niż "
                                     "strona: %1")
                          .arg(cut.text().left(60)));
}

std::pair<int, QRectF> PlaceOf(const QTextDocument& doc, const QTextBlock& block) {
    const double page = doc.pageSize().height();
    const QRectF r = LinesRect(doc, block);
    const int index = static_cast<int>(r.top() / page);
    return {index, r.translated(0, -index * page)};
}

std::vector<Heading> Headings(const QTextDocument& doc, int deepestLevel) {
    std::vector<Heading> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level > 0 && level <= deepestLevel) {
            const auto [page, rect] = PlaceOf(doc, b);
            out.push_back({level, b.text().trimmed(), page, rect.top(),
                           b.blockFormat().stringProperty(kSlugProperty)});
        }
    }
    return out;
}

std::vector<Link> Links(const QTextDocument& doc) {
    const double page = doc.pageSize().height();
    std::vector<Link> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const QPointF origin = doc.documentLayout()->blockBoundingRect(b).topLeft();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString href = f.charFormat().anchorHref();
            if (!f.charFormat().isAnchor() || !href.startsWith(u'#'))
                continue;
            const int start = f.position() - b.position(), end = start + f.length();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int from = std::max(start, line.textStart());
                const int to = std::min(end, line.textStart() + line.textLength());
                if (from >= to)
                    continue;
                const double x1 = line.cursorToX(from), x2 = line.cursorToX(to);
                const QRectF r(origin.x() + x1, origin.y() + line.y(), x2 - x1, line.height());
                const int index = static_cast<int>(r.top() / page);
                out.push_back({index, r.translated(0, -index * page), href.mid(1)});
            }
        }
    }
    return out;
}

}  // namespace tervana::manual
