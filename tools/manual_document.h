// The user documents of the menu "Pomoc" (the manual and the change history): chapters
// written in Markdown, laid out with Qt's own text layout on the pages of a PDF.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <utility>
#include <vector>

class QPaintDevice;

namespace tervana::manual {

// Reads the chapters (UTF-8 Markdown, one file each, opening with a level-1 heading) into one
// document: pictures named relative to their chapter, each chapter on a new page, headings in
// the program's blue, tables ruled. A link "[…](#warunki-normowe)" leads to the heading whose
// title makes that name (`Slug`). In a `numbered` document the numbers are the document's
// own: chapters (level 1) and their sections (level 2) are numbered in order, whatever
// number a heading was written with, and so are the captions "Rys. N."; a link shows the
// number of its heading. So a chapter file may be added anywhere without renumbering the
// others. Throws std::runtime_error naming a chapter that cannot be read, a picture that is
// missing or a link to no heading: a broken document must stop the build.
void LoadChapters(QTextDocument& doc, const QStringList& files, bool numbered);

// The name a heading is linked by: its title in lower case, every run of characters other
// than letters and digits made one "-" ("Okno „Wydruk wyników”" gives okno-wydruk-wyników).
QString Slug(const QString& title);

// Lays the document out on pages of `page` device pixels of `device`: pictures no wider than
// the text, a heading never alone at the foot of a page, nor a picture without its caption,
// no line cut by a page break (throws if one were).
void Paginate(QTextDocument& doc, QPaintDevice* device, QSizeF page);

struct Heading {
    int level;
    QString text;  // with its number
    int page;      // 0-based page of the laid-out document
    double top;    // its top on that page, in device pixels
    QString slug;
};
std::vector<Heading> Headings(const QTextDocument& doc, int deepestLevel);

// A link of the text to a heading, where it stands on its page (device pixels from the top
// left corner of the text area); a link broken over two lines gives two.
struct Link {
    int page;
    QRectF rect;
    QString slug;
};
std::vector<Link> Links(const QTextDocument& doc);

// Where `block` lies: its page and its rectangle on that page (device pixels).
std::pair<int, QRectF> PlaceOf(const QTextDocument& doc, const QTextBlock& block);

}  // namespace tervana::manual
