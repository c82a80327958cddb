#include "tools/manual_document.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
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
            const bool last = !next.isValid() ||
                              !next.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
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
            const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(f.name()))
                                     .value<QImage>();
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

int PageOf(const QTextDocument& doc, const QTextBlock& b, bool bottom) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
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
        const bool tied = b.blockFormat().headingLevel() > 1 || (IsPictureBlock(b) && IsCaption(next));
        if (tied && PageOf(doc, next, true) > PageOf(doc, b, false) && BreakBefore(b, nullptr))
            return true;
    }
    return false;
}

void KeepTogether(QTextDocument& doc) {
    for (int pass = 0; pass < 100 && MoveOne(doc); ++pass) {
    }
}

}  // namespace

void LoadChapters(QTextDocument& doc, const QStringList& files) {
    QString markdown;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(QStringLiteral("Nie można odczytać pliku %1").arg(path));
        markdown += WithAbsolutePictures(QString::fromUtf8(file.readAll()),
                                         QFileInfo(path).absoluteDir());
        markdown += QStringLiteral("\n\n");
    }
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    LoadPictures(doc);
}

void Paginate(QTextDocument& doc, QPaintDevice* device, QSizeF page) {
    doc.documentLayout()->setPaintDevice(device);
    doc.setDocumentMargin(0);
    doc.setPageSize(page);
    const double pt = device->logicalDpiY() / 72.0;
    StyleBlocks(doc, pt);
    StyleTables(doc.rootFrame(), pt);
    FitPictures(doc, device->logicalDpiX(), page);
    KeepTogether(doc);
}

std::vector<Heading> Headings(const QTextDocument& doc, int deepestLevel) {
    std::vector<Heading> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level > 0 && level <= deepestLevel)
            out.push_back({level, b.text().trimmed(), PageOf(doc, b, false)});
    }
    return out;
}

}  // namespace tervana::manual
