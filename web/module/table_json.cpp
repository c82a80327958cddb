#include "web/module/table_json.h"

namespace tervana::web {

void WriteTableJson(JsonWriter& j, const ReportTable& table) {
    j.BeginArray("columns");
    for (const TableColumn& c : table.columns)
        j.String({}, c.caption);
    j.EndArray();
    j.BeginArray("rows");
    for (const TableRow& row : table.rows) {
        j.BeginObject();
        j.Bool("failing", row.failing);
        j.BeginArray("cells");
        for (const TableCell& cell : row.cells)
            j.String({}, cell.text);
        j.EndArray();
        j.EndObject();
    }
    j.EndArray();
}

}  // namespace tervana::web
