// An outline (bookmarks) and links inside a finished PDF file, added as an incremental update:
// the original bytes stay as they are and new versions of the catalogue and of the pages'
// annotation lists follow them with a cross-reference section of their own. Qt's PDF writer
// has neither, so the manual gets them here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tervana::manual {

// A place in the document: a page (0-based) and a height on it, in points from the page's top.
struct PdfPlace {
    int page = 0;
    double top = 0;
};

struct PdfOutlineItem {
    std::string title;  // UTF-8
    PdfPlace place;
    std::vector<PdfOutlineItem> children;
};

// A clickable rectangle on a page, in points from the page's top left corner, leading to a
// place in the document.
struct PdfLink {
    int page = 0;
    double left = 0, top = 0, width = 0, height = 0;
    PdfPlace target;
};

struct PdfFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `pdf` with the outline shown when the document opens and the links. Throws PdfFormatError
// for a file this writer cannot read (a cross-reference stream, a damaged table) or a page
// that is not in the document.
std::string WithOutlineAndLinks(const std::string& pdf, const std::vector<PdfOutlineItem>& outline,
                                const std::vector<PdfLink>& links);

}  // namespace tervana::manual
