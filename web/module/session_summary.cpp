// "Zestawienie projektów" over the files the designer chose: each read and calculated as the
// desktop's window does it (over a project as the program starts), listed by the desktop's
// table with its heading; in the mode "Jeden pal w kilku otworach" also verified together as
// one pile in several boreholes, in the lines and table the desktop's window shows under it.
#include "files/project_summary.h"
#include "files/summary_boreholes.h"
#include "reports/ec7/ec7_boreholes.h"
#include "reports/ec7/ec7_report.h"
#include "reports/pages/page_svg.h"
#include "reports/pages/table_pages.h"
#include "reports/tables/summary_table.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/table_json.h"

namespace tervana::web {

namespace {

// The part under the list: the heading, the lines (which projects were taken, the factors,
// the warnings; or why nothing was verified), then, when verified, the table and the
// shortest length.
void WriteBoreholes(JsonWriter& j, const BoreholeVerification& b, char separator) {
    const Ec7Verification& v = b.verification;
    j.BeginObject("boreholes");
    j.String("heading", kEc7BoreholesHeading);
    j.Bool("ran", v.ran);
    j.BeginArray("lines");
    for (const std::string& line : Ec7BoreholesHeaderLines(b, separator))
        j.String({}, line);
    j.EndArray();
    WriteTableJson(j, v.ran ? Ec7Table(v, separator) : ReportTable{});
    j.BeginArray("shortest");
    if (v.ran)
        for (const std::string& line : Ec7ShortestLines(v, std::nullopt, separator, false))
            j.String({}, line);
    j.EndArray();
    j.EndObject();
}

}  // namespace

void Session::AddSummaryFile(std::string_view name, std::string_view bytes) {
    summaryFiles_.emplace_back(std::string(name), std::string(bytes));
}

// NOTE: the files are kept and calculated here, not as they are added, so that turning the
// mode on calculates the characteristic runs the verification needs, as the desktop's window
// calculates its list again for it.
std::string Session::SummaryJson(bool boreholes) {
    const Project fresh = NewProjectAtStartup(materialFactor_, analysisDefault_);
    const auto files = std::move(summaryFiles_);
    summaryFiles_.clear();
    std::vector<SummaryRow> rows;
    rows.reserve(files.size());
    for (const auto& [name, bytes] : files)
        rows.push_back(SummarizeProjectBytes(name, bytes, fresh, separator_, boreholes));
    const ReportTable table = SummaryTable(rows, precision_, separator_);
    summaryTable_ = table;
    summaryRefusal_.clear();
    summaryBand_ = kSummaryBandSuffix;
    summaryHeading_ = SummaryHeading(rows);
    JsonWriter j;
    j.BeginObject();
    j.String("heading", SummaryHeading(rows));
    WriteTableJson(j, table);
    if (boreholes && !rows.empty()) {
        const BoreholeVerification b = VerifyBoreholes(rows);
        WriteBoreholes(j, b, separator_);
        // With the mode on the window saves the verification's table; when there is none, why.
        if (b.verification.ran) {
            summaryTable_ = Ec7Table(b.verification, separator_);
            summaryBand_ = kEc7BoreholesBandSuffix;
            summaryHeading_ = Ec7BoreholesProjects(b.verification);
        } else {
            for (const std::string& line : Ec7BoreholesHeaderLines(b, separator_))
                summaryRefusal_ += (summaryRefusal_.empty() ? "" : "\n") + line;
        }
    }
    j.EndObject();
    return j.Text();
}

std::string Session::SummaryCsv() {
    JsonWriter j;
    j.BeginObject();
    j.Bool("ok", summaryRefusal_.empty());
    if (summaryRefusal_.empty()) {
        bytesOut = TableCsv(summaryTable_, separator_);
        j.String("name", "zestawienie projektów.csv");
    } else {
        j.String("message", summaryRefusal_);
    }
    j.EndObject();
    return j.Text();
}

std::string Session::SummaryPagesJson(std::string_view date) const {
    JsonWriter j;
    j.BeginObject();
    j.Bool("ok", summaryRefusal_.empty());
    if (!summaryRefusal_.empty()) {
        j.String("message", summaryRefusal_);
    } else {
        j.BeginArray("pages");
        for (const PrintedPage& page :
             LayOutTablePages(summaryTable_, summaryBand_, summaryHeading_, std::string(date))) {
            j.BeginObject();
            j.Bool("landscape", page.orientation == PageOrientation::Landscape);
            j.String("svg", PageSvg(page));
            j.EndObject();
        }
        j.EndArray();
    }
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
