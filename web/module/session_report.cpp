// The printed report of the session's calculation: the desktop's print window's choices, checked
// as it checks them, and the pages laid out by the desktop's own layout, as SVG sheets that
// the page hands to the browser's print.
#include "engine/length_choice.h"
#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/pages/page_svg.h"
#include "reports/pages/report_pages.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"

namespace tervana::web {

namespace {

// An empty field means no bound. A `ConversionError` from `FieldToInteger` is turned into a
// message by `ReportJson`'s catch.
std::optional<int> Metres(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    return FieldToInteger(text);
}

}  // namespace

// Refuses when there are no results or they are out of date. Otherwise it checks the print choices
// and lays out the pages as SVG. Success returns from inside the `try`; every refusal and
// conversion error falls through to the common "messages" answer below.
std::string Session::ReportJson(const ReportRequest& request) const {
    JsonWriter j;
    j.BeginObject();
    if (!run_ || OutOfDate()) {
        j.Bool("ok", false);
        j.String("message", run_ ? kResultsOutOfDate : "Brak wyników obliczeń.");
        j.EndObject();
        return j.Text();
    }
    const CalculationResult& r = run_->result;
    const Project& inputs = run_->inputs;
    std::vector<std::string> refused;
    try {
        PrintSelection s;
        s.text = request.text;
        // The foundation's values stand in only when the text part is printed.
        s.substituteFoundation = request.text && request.foundation;
        s.pileValues = request.pileValues;
        s.foundationValues = request.foundationValues;
        s.charts = request.charts;
        s.from = Metres(request.from);
        s.to = Metres(request.to);
        s.chartLength = Metres(request.chartLength);
        // When no length is listed, that single message replaces the check of the selection.
        if (const auto none = NoListedLengthMessage(inputs, r, separator_))
            refused = {*none};
        else
            refused = ValidatePrintSelection(r, s);
        if (refused.empty()) {
            ReportStyle style;
            style.precision = precision_;
            style.separator = separator_;
            style.date = request.date;
            style.captions = CaptionsOfPile(inputs.pileType);
            // Points into `run_`, so it is only good while this run is kept; it is used just for
            // the layout below.
            style.ec7 = run_->ec7 ? &*run_->ec7 : nullptr;
            const ReportPages report = LayOutReport(inputs, r, s, style);
            j.Bool("ok", true);
            j.BeginArray("pages");
            for (const PrintedPage& page : report.pages) {
                j.BeginObject();
                j.Bool("landscape", page.orientation == PageOrientation::Landscape);
                j.String("svg", PageSvg(page));
                j.EndObject();
            }
            j.EndArray();
            j.EndObject();
            return j.Text();
        }
    } catch (const ConversionError& e) {
        refused = {e.what()};
    }
    j.Bool("ok", false);
    j.BeginArray("messages");
    for (const std::string& m : refused)
        j.String({}, m);
    j.EndArray();
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
