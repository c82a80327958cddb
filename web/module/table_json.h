// A table of many calculations ("Dobór pala", "Zestawienie projektów") as the page shows it:
// its column captions and its rows of written cells, each row with its failing mark.
#pragma once

#include "reports/tables/report_table.h"
#include "web/module/json_writer.h"

namespace tervana::web {

// Writes the members "columns" and "rows" into the open object.
void WriteTableJson(JsonWriter& j, const ReportTable& table);

}  // namespace tervana::web
