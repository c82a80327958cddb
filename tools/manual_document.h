// The user documents of the menu "Pomoc" (the manual and the change history): chapters
// written in Markdown, laid out with Qt's own text layout on the pages of a PDF.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <vector>

class QPaintDevice;

namespace tervana::manual {

// Reads the chapters (UTF-8 Markdown, one file each, opening with a level-1 heading) into one
// document: pictures named relative to their chapter, each chapter on a new page, headings in
// the program's blue, tables ruled. Throws std::runtime_error naming a chapter that cannot be
// read or a picture that is missing: a broken document must stop the build.
void LoadChapters(QTextDocument& doc, const QStringList& files);

// Lays the document out on pages of `page` device pixels of `device`: pictures no wider than
// the text, a heading never alone at the foot of a page, nor a picture without its caption.
void Paginate(QTextDocument& doc, QPaintDevice* device, QSizeF page);

struct Heading {
    int level;
    QString text;
    int page;  // 0-based page of the laid-out document
};
std::vector<Heading> Headings(const QTextDocument& doc, int deepestLevel);

}  // namespace tervana::manual
