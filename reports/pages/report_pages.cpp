/*
 * Lays the printed report out as pages. PartsToPrint turns the print window's ticks into an
 * ordered list of parts, and ValidatePrintSelection refuses a selection before anything is laid
 * out. LayOutPart lays one part on its own canvas, in that part's orientation. LayOutReport joins
 * the pages of the parts, records where each part begins and then adds the feet. Only the text
 * part is portrait; the others are landscape.
 */
#include "reports/pages/report_pages.h"

#include "engine/pile_types.h"
#include "reports/length_range.h"
#include "reports/pages/page_frames.h"
#include "reports/pages/report_parts.h"

namespace tervana {

DiameterCaptions CaptionsOfPile(int pileType) {
    DiameterCaptions captions;
    // Each caption keeps the default of DiameterCaptions unless the technology list of this pile
    // type supplies one.
    const TechnologyList list = FillTechnologyList(pileType);
    if (list.diameterCaption)
        captions.diameter = *list.diameterCaption;
    if (list.shaftCaption)
        captions.shaft = *list.shaftCaption;
    if (list.baseCaption)
        captions.base = *list.baseCaption;
    return captions;
}

PageOrientation OrientationOf(ReportPart part) {
    return part == ReportPart::Text ? PageOrientation::Portrait : PageOrientation::Landscape;
}

// NOTE: a selection without a part to print wrote a blank page into the PDF and printed
// nothing, without a word; it is refused, naming the parts to tick.
std::vector<std::string> ValidatePrintSelection(const CalculationResult& result,
                                                const PrintSelection& s) {
    std::vector<std::string> lines;
    if (PartsToPrint(result, s).empty())
        lines.emplace_back(kNothingTickedMessage);
    if (s.text)
        for (std::size_t i = 0; i < ValidateLengthRange(result, {s.from, s.to}).size(); ++i)
            lines.emplace_back(kBadTextRangeMessage);
    if (s.charts) {
        const LengthRange listed = ListedLengthRange(result);
        // The chart length must lie inside the listed range, ends included, and an empty edit is
        // refused. For example, with lengths 5 to 20 listed, 20 is accepted and 21 is not.
        if (!s.chartLength || *s.chartLength < *listed.from || *s.chartLength > *listed.to)
            lines.emplace_back(kBadChartLengthMessage);
    }
    return lines;
}

std::vector<ReportPart> PartsToPrint(const CalculationResult& result, const PrintSelection& s) {
    std::vector<ReportPart> parts;
    if (s.text)
        parts.push_back(ReportPart::Text);
    if (s.charts)
        parts.push_back(ReportPart::Charts);
    if (s.pileValues)
        parts.push_back(ReportPart::PileValues);
    // The substitute foundation's values exist only for a pile group. Without a group the tick is
    // dropped here without a message, and if it was the only tick ValidatePrintSelection reports
    // kNothingTickedMessage.
    if (s.foundationValues && result.context.group)
        parts.push_back(ReportPart::FoundationValues);
    return parts;
}

std::vector<PrintedPage> LayOutPart(ReportPart part, const Project& project,
                                    const CalculationResult& result,
                                    const PrintSelection& selection, const ReportStyle& style) {
    std::vector<PrintedPage> pages;
    // Each part gets a fresh canvas and page list, so every part begins on a page of its own and
    // all its pages share its orientation.
    PageCanvas page(pages, OrientationOf(part));
    switch (part) {
        case ReportPart::Text:
            LayOutTextPart(page, project, result, selection, style);
            // The EC7 part goes on the same canvas after the text part, in its portrait
            // orientation.
            if (style.ec7)
                LayOutEc7Part(page, *style.ec7, selection, style);
            break;
        case ReportPart::Charts:
            // An empty chart length is laid out as 0, which ValidatePrintSelection keeps from
            // reaching here for an accepted selection.
            LayOutChartsPage(page, project, result, selection.chartLength.value_or(0), style);
            break;
        case ReportPart::PileValues:
            LayOutIntermediateValues(page, project, result, false, style);
            break;
        case ReportPart::FoundationValues:
            LayOutIntermediateValues(page, project, result, true, style);
            break;
    }
    return pages;
}

ReportPages LayOutReport(const Project& project, const CalculationResult& result,
                         const PrintSelection& selection, const ReportStyle& style) {
    ReportPages report;
    for (ReportPart part : PartsToPrint(result, selection)) {
        // The index is taken before the part's pages are appended. For example, a three-page text
        // part followed by the charts gives firstPage {0, 3}.
        report.firstPage.push_back(report.pages.size());
        for (PrintedPage& p : LayOutPart(part, project, result, selection, style))
            report.pages.push_back(std::move(p));
    }
    // The feet are added once all parts are in, so the page numbers count the whole report.
    AddPageFeet(report.pages, style.date);
    return report;
}

}  // namespace tervana
