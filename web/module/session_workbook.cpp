// The desktop's two workbooks of the session's calculation, "Plik XLSX (wartości nośności
// pala)" of the results-file dialog and "Zapisz do pliku XLSX" of "Wyniki szczegółowe": the
// very cells the desktop writes, which the page hands to its workbook library.
#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"

namespace tervana::web {

namespace {

// {"name":…,"cells":[[row,column,text],[row,column,number,format],…]}: rows and columns
// count from 1, as the desktop's cell list does.
void WorkbookSheetJson(JsonWriter& j, const SheetCells& cells) {
    j.BeginObject();
    j.String("name", kWorkbookSheetName);
    j.BeginArray("cells");
    for (const SheetCell& cell : cells) {
        if (!IsWrittenCell(cell))
            continue;
        j.BeginArray();
        j.Integer({}, cell.row);
        j.Integer({}, cell.column);
        if (const auto* text = std::get_if<std::string>(&cell.value)) {
            j.String({}, *text);
        } else {
            j.Number({}, std::get<double>(cell.value));
            j.String({}, NumberFormatOf(cell.decimals));
        }
        j.EndArray();
    }
    j.EndArray();
    j.EndObject();
}

std::string Refused(const std::vector<std::string>& messages) {
    JsonWriter j;
    j.BeginObject();
    j.Bool("ok", false);
    j.BeginArray("messages");
    for (const std::string& m : messages)
        j.String({}, m);
    j.EndArray();
    j.EndObject();
    return j.Text();
}

}  // namespace

std::string Session::WorkbookName(std::string_view contents) const {
    // As the desktop proposes it: "hala - wyniki.xlsx" beside a project file, "wyniki.xlsx" for
    // a project never saved.
    return (fileName_.empty() ? std::string() : BaseName() + " - ") + std::string(contents) +
           ".xlsx";
}

std::string Session::WorkbookJson(bool detailed, std::string_view from, std::string_view to) const {
    if (!run_ || OutOfDate())
        return Refused({run_ ? kResultsOutOfDate : "Brak wyników obliczeń."});
    const CalculationResult& r = run_->result;
    const Ec7Verification* ec7 = run_->ec7 ? &*run_->ec7 : nullptr;
    SheetCells cells;
    if (detailed) {
        cells = DetailedTableCells(r);
        if (ec7)
            AppendEc7DetailedCells(cells, *ec7);
    } else {
        std::vector<std::string> refused;
        LengthRange range;
        try {
            if (!from.empty())
                range.from = FieldToInteger(from);
            if (!to.empty())
                range.to = FieldToInteger(to);
            if (const auto none = NoListedLengthMessage(run_->inputs, r, separator_))
                refused = {*none};
            else
                refused = ValidateLengthRange(r, range);
        } catch (const ConversionError& e) {
            refused = {e.what()};
        }
        if (!refused.empty())
            return Refused(refused);
        cells = CapacityTableCells(run_->inputs, r, *range.from, *range.to, precision_, separator_);
        if (ec7)
            AppendEc7Cells(cells, *ec7, *range.from, *range.to);
    }
    JsonWriter j;
    j.BeginObject();
    j.Bool("ok", true);
    j.String("name", WorkbookName(detailed ? "wyniki szczegółowe" : "wyniki"));
    j.BeginArray("sheets");
    WorkbookSheetJson(j, cells);
    j.EndArray();
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
