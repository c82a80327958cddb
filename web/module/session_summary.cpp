// "Zestawienie projektów" over the files the designer chose: each read and calculated as the
// desktop's window does it (over a project as the program starts), listed by the desktop's
// table with its heading.
#include "files/project_summary.h"
#include "reports/tables/summary_table.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/table_json.h"

namespace tervana::web {

void Session::AddSummaryFile(std::string_view name, std::string_view bytes) {
    const Project fresh = NewProjectAtStartup(materialFactor_, analysisDefault_);
    summary_.push_back(SummarizeProjectBytes(std::string(name), bytes, fresh, separator_));
}

std::string Session::SummaryJson() {
    const ReportTable table = SummaryTable(summary_, precision_, separator_);
    JsonWriter j;
    j.BeginObject();
    j.String("heading", SummaryHeading(summary_));
    WriteTableJson(j, table);
    j.EndObject();
    summary_.clear();
    return j.Text();
}

}  // namespace tervana::web
