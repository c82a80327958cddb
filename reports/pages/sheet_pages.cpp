#include "reports/pages/sheet_pages.h"

#include <algorithm>
#include <string_view>

#include "reports/pages/page_canvas.h"
#include "reports/pages/page_frames.h"

namespace tervana {

namespace {

// Columns [cm]: the calculation from 3.0 to 16.0, the clause from 16.2 to 19.5.
constexpr double kLeft = 3.0, kSubheading = 3.2, kIndent = 3.6, kTextRight = 16.0, kMargin = 16.2,
                 kRight = 19.5;
// The running line (the sheet's name and "Strona X z Y") under the header band, then the lines.
constexpr double kRunningY = 3.0, kTop = 3.8, kBottom = 27.0;
// A section's note under the running line, above the first line of the page.
constexpr double kNoteStep = 0.35;
// The signature block: two columns with a line to sign under each.
constexpr double kSignatureHeight = 2.2, kSecondSignature = 11.5, kSignatureLine = 6.5;

// The font of a line of the given kind.
void UseLineFont(PageCanvas& page, SheetLine::Kind kind) {
    if (kind == SheetLine::Kind::Title)
        page.useFont("Verdana", 10, true);
    else if (kind == SheetLine::Kind::Heading)
        page.useFont("Verdana", 9, true);
    else if (kind == SheetLine::Kind::Subheading)
        page.useFont("Tahoma", 8, true);
    else
        page.useFont("Tahoma", 8);
    page.useColour(page_colours::kBlack);
}

void UseReferenceFont(PageCanvas& page) {
    page.useFont("Tahoma", 7);
    page.useColour(page_colours::kNoteGrey);
}

double Indent(SheetLine::Kind kind) {
    if (kind == SheetLine::Kind::Text || kind == SheetLine::Kind::Formula)
        return kIndent;
    return kind == SheetLine::Kind::Subheading ? kSubheading : kLeft;
}

// A unit stays on the line of its number: the blank before it (and inside "m ppt") does not
// break.
std::string GlueUnits(const std::string& text) {
    static constexpr std::string_view kNoBreak = "\u00A0";
    static constexpr std::string_view kUnits[] = {"kN/m3", "kN", "kPa", "m ppt", "m²", "m"};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterNumber =
            i > 0 && ((text[i - 1] >= '0' && text[i - 1] <= '9') ||
                      (i >= 3 && std::string_view(text).substr(i - 3, 3) == "…"));
        if (text[i] == ' ' && afterNumber) {
            const std::string_view rest = std::string_view(text).substr(i + 1);
            const bool unit = std::any_of(std::begin(kUnits), std::end(kUnits), [&](auto u) {
                return rest.substr(0, u.size()) == u &&
                       (rest.size() == u.size() ||
                        std::string_view(" ,;:.)").find(rest[u.size()]) != std::string_view::npos);
            });
            if (unit) {
                out += kNoBreak;
                continue;
            }
        }
        out += text[i];
    }
    for (std::size_t at = out.find("m ppt"); at != std::string::npos; at = out.find("m ppt", at))
        out.replace(at + 1, 1, kNoBreak);
    return out;
}

// The height [cm] of a text wrapped between x1 and x2 in the current font.
double TextHeight(const PageCanvas& page, double x1, double x2, const std::string& text) {
    return static_cast<double>(WrapLines(page.font(), x2 - x1, text).size()) *
           LineSpacing(page.font());
}

// One line placed on a page: where, and how high with its space above.
struct Placed {
    const SheetLine* line;
    int page;
    double y, height;
};

double SpaceAbove(SheetLine::Kind kind) {
    if (kind == SheetLine::Kind::Heading)
        return 0.3;
    if (kind == SheetLine::Kind::Subheading || kind == SheetLine::Kind::Signatures)
        return 0.12;
    return 0;
}

// A title, a heading or a subheading stays with the line after it.
bool KeepsWithNext(SheetLine::Kind kind) {
    return kind == SheetLine::Kind::Title || kind == SheetLine::Kind::Heading ||
           kind == SheetLine::Kind::Subheading;
}

double LineHeight(PageCanvas& page, const SheetLine& line) {
    if (line.kind == SheetLine::Kind::Signatures)
        return kSignatureHeight;
    UseLineFont(page, line.kind);
    double h = TextHeight(page, Indent(line.kind), kTextRight, GlueUnits(line.text));
    if (!line.reference.empty()) {
        UseReferenceFont(page);
        h = std::max(h, TextHeight(page, kMargin, kRight, line.reference));
    }
    return h + 0.04;
}

// A line taller than a page (a long note) as lines of one wrapped line each, the margin's
// reference with the first, so that it goes on over the pages instead of running into the
// band at the foot; every other line as it is.
std::vector<SheetLine> SplitTallLines(PageCanvas& page, const std::vector<SheetLine>& lines) {
    std::vector<SheetLine> out;
    out.reserve(lines.size());
    for (const SheetLine& l : lines) {
        if (l.kind == SheetLine::Kind::PageHeader || l.kind == SheetLine::Kind::SectionHeader ||
            l.kind == SheetLine::Kind::Signatures || LineHeight(page, l) <= kBottom - kTop) {
            out.push_back(l);
            continue;
        }
        UseLineFont(page, l.kind);
        const std::vector<std::string> wrapped =
            WrapLines(page.font(), kTextRight - Indent(l.kind), GlueUnits(l.text));
        for (std::size_t i = 0; i < wrapped.size(); ++i)
            out.push_back({l.kind, wrapped[i], i == 0 ? l.reference : std::string()});
    }
    return out;
}

// The pages of the sheet: each line on the page where it fits whole; a block of headings with
// the line after them moves to the next page together, so no heading ends a page.
std::vector<Placed> Layout(PageCanvas& page, const std::vector<SheetLine>& lines, int& pages) {
    std::vector<const SheetLine*> flow;
    for (const SheetLine& l : lines)
        if (l.kind != SheetLine::Kind::PageHeader && l.kind != SheetLine::Kind::SectionHeader)
            flow.push_back(&l);
    std::vector<double> heights;
    for (const SheetLine* l : flow)
        heights.push_back(LineHeight(page, *l));
    // NOTE: the verdict and the block to sign could stand alone on the last page, away from
    // what they conclude. The last section keeps together from its heading when it fits on a
    // page, and otherwise from the two lines above the verdict.
    std::size_t keepFrom = flow.size();
    for (std::size_t k = flow.size(); k-- > 0;)
        if (flow[k]->kind == SheetLine::Kind::Heading) {
            keepFrom = k;
            break;
        }
    double tail = 0;
    for (std::size_t k = keepFrom; k < flow.size(); ++k)
        tail += SpaceAbove(flow[k]->kind) + heights[k];
    if (keepFrom < flow.size() && tail > kBottom - kTop) {
        std::size_t verdict = flow.size() - 1;
        while (verdict > keepFrom && flow[verdict]->kind != SheetLine::Kind::Title)
            --verdict;
        keepFrom = std::max(keepFrom + 1, verdict >= 2 ? verdict - 2 : 0);
    }
    std::vector<Placed> placed;
    int p = 0;
    double y = kTop;
    for (std::size_t i = 0; i < flow.size();) {
        // The block: the lines that keep with the next one, and that next one.
        std::size_t end = i;
        while (end + 1 < flow.size() && (KeepsWithNext(flow[end]->kind) || end >= keepFrom))
            ++end;
        double block = 0;
        for (std::size_t k = i; k <= end; ++k)
            block += (k == i && y == kTop ? 0 : SpaceAbove(flow[k]->kind)) + heights[k];
        if (y + block > kBottom && y > kTop) {
            ++p;
            y = kTop;
        }
        for (std::size_t k = i; k <= end; ++k) {
            if (y > kTop)
                y += SpaceAbove(flow[k]->kind);
            if (y + heights[k] > kBottom && y > kTop) {  // a block longer than a page
                ++p;
                y = kTop;
            }
            placed.push_back({flow[k], p, y, heights[k]});
            y += heights[k];
        }
        i = end + 1;
    }
    pages = p + 1;
    return placed;
}

void PaintSignatures(PageCanvas& page, const SheetLine& line, double y) {
    std::vector<std::string> labels;
    for (std::size_t start = 0;;) {
        const std::size_t bar = line.text.find('|', start);
        labels.push_back(line.text.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    const double xs[] = {kLeft, kSecondSignature};
    for (std::size_t i = 0; i < 2 && i < labels.size(); ++i) {
        page.useFont("Tahoma", 8, true);
        page.useColour(page_colours::kBlack);
        page.text(xs[i], y + 0.1, labels[i]);
        page.line(xs[i], y + 1.5, xs[i] + kSignatureLine, y + 1.5, page_colours::kBlack, 0);
        page.useFont("Tahoma", 7);
        page.useColour(page_colours::kNoteGrey);
        page.text(xs[i], y + 1.6, kSignatureCaption);
    }
}

void PaintLine(PageCanvas& page, const Placed& at) {
    const SheetLine& line = *at.line;
    if (line.kind == SheetLine::Kind::Signatures) {
        PaintSignatures(page, line, at.y);
        return;
    }
    UseLineFont(page, line.kind);
    page.wrappedText(Indent(line.kind), at.y, kTextRight, GlueUnits(line.text));
    if (!line.reference.empty()) {
        UseReferenceFont(page);
        page.wrappedText(kMargin, at.y + 0.02, kRight, line.reference);
    }
}

// The frame of a page with the sheet's own title, and the running line under it; the note of
// the section on the page, when it has one, under that, cut to the line.
void DrawSheetPage(PageCanvas& page, const std::string& running, int number, int pages,
                   const std::string& note = {}) {
    DrawPortraitFrame(page, UpperCase(kSheetTitle));
    page.useFont("Tahoma", 7);
    page.useColour(page_colours::kNoteGrey);
    page.text(kLeft, kRunningY, running);
    const std::string of = "Strona " + std::to_string(number) + " z " + std::to_string(pages);
    page.text(kRight - page.textWidth(of), kRunningY, of);
    if (note.empty())
        return;
    page.text(kLeft, kRunningY + kNoteStep, FirstLineOf(page.font(), kRight - kLeft, note));
}

}  // namespace

std::vector<PrintedPage> LayOutCalculationSheet(const std::vector<SheetLine>& lines) {
    std::vector<PrintedPage> pages;
    PageCanvas page(pages, PageOrientation::Portrait);
    std::string running;
    for (const SheetLine& l : lines)
        if (l.kind == SheetLine::Kind::PageHeader)
            running = std::string(kSheetTitle) + ": " + l.text;
    int count = 1;
    const std::vector<SheetLine> flow = SplitTallLines(page, lines);
    const std::vector<Placed> placed = Layout(page, flow, count);
    // The section's note heads every page from the one that holds the first line after it
    // (the section's heading, which it follows).
    const SheetLine* section = nullptr;
    for (const SheetLine& l : flow)
        if (l.kind == SheetLine::Kind::SectionHeader)
            section = &l;
    int noteFrom = count;
    for (const Placed& at : placed)
        if (section && at.line > section) {
            noteFrom = at.page;
            break;
        }
    const auto note = [&](int p) { return section && p >= noteFrom ? section->text : std::string(); };
    int current = 0;
    DrawSheetPage(page, running, 1, count, note(0));
    for (const Placed& at : placed) {
        while (current < at.page) {
            page.newPage();
            ++current;
            DrawSheetPage(page, running, current + 1, count, note(current));
        }
        PaintLine(page, at);
    }
    return pages;
}

}  // namespace tervana
