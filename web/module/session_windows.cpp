// The desktop's result windows and exports that the page shows or downloads from the
// session's calculation: "Wyniki szczegółowe" (the detailed tables as the spreadsheet export
// lays them out, and under them the verification to PN-EN 1997-1 per length as the desktop's
// grid shows it), the group's "Szczegóły" (the substitute foundation), a length picked on a
// chart, and the CAD script of the soil profile.
#include "engine/ec7_warnings.h"
#include "engine/numbers.h"
#include "files/cp1250.h"
#include "graphics/chart_layout.h"
#include "graphics/picture_scale.h"
#include "reports/cad/cad_script.h"
#include "reports/ec7/ec7_report.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/table_json.h"

namespace tervana::web {

std::string Session::DetailedJson() const {
    JsonWriter j;
    j.BeginObject();
    if (!run_ || OutOfDate()) {
        j.Bool("ok", false);
        j.String("message", run_ ? kResultsOutOfDate : "Brak wyników obliczeń.");
        j.EndObject();
        return j.Text();
    }
    // The cells by their rows, each number written as the window shows it.
    std::vector<std::vector<std::string>> rows;
    for (const SheetCell& c : DetailedTableCells(run_->result)) {
        if (c.row < 1 || c.column < 1)
            continue;
        if (rows.size() < static_cast<std::size_t>(c.row))
            rows.resize(static_cast<std::size_t>(c.row));
        auto& row = rows[static_cast<std::size_t>(c.row) - 1];
        if (row.size() < static_cast<std::size_t>(c.column))
            row.resize(static_cast<std::size_t>(c.column));
        row[static_cast<std::size_t>(c.column) - 1] =
            std::holds_alternative<double>(c.value)
                ? FormatNumber(c.decimals, std::get<double>(c.value), separator_)
                : std::get<std::string>(c.value);
    }
    j.Bool("ok", true);
    j.BeginArray("rows");
    for (const auto& row : rows) {
        j.BeginArray();
        for (const std::string& cell : row)
            j.String({}, cell);
        j.EndArray();
    }
    j.EndArray();
    // The verification's table when the run verified the pile: its method line, then one row
    // per length (a failing length marked).
    if (run_->ec7 && run_->ec7->ran) {
        j.BeginObject("ec7");
        j.String("method", Ec7MethodLine(separator_));
        WriteTableJson(j, Ec7Table(*run_->ec7, separator_));
        j.EndObject();
    }
    j.EndObject();
    return j.Text();
}

std::string Session::FoundationJson(int row) const {
    JsonWriter j;
    j.BeginObject();
    if (!run_ || OutOfDate() || !run_->result.context.group) {
        j.Bool("ok", false);
        j.String("message", !run_ ? "Brak wyników obliczeń."
                            : OutOfDate() ? kResultsOutOfDate
                                          : "Analiza fundamentu zastępczego dotyczy grupy pali.");
        j.EndObject();
        return j.Text();
    }
    j.Bool("ok", true);
    // The lengths as stored, the capacities with the set decimals, as the window's grid.
    const OptD OutputRow::*const fields[] = {&OutputRow::Z,     &OutputRow::Lc,   &OutputRow::Ntgr,
                                             &OutputRow::Nwgr,  &OutputRow::NNtgr, &OutputRow::NtFz,
                                             &OutputRow::NNwgr, &OutputRow::NwFz};
    j.BeginArray("rows");
    for (const OutputRow& o : run_->result.output) {
        if (!o.visible)
            continue;
        j.BeginArray();
        for (std::size_t c = 0; c < std::size(fields); ++c) {
            const OptD& v = o.*fields[c];
            j.String({}, !v ? "" : c < 2 ? GeneralNumber(*v, separator_)
                                         : FormatNumber(precision_, *v, separator_));
        }
        j.EndArray();
    }
    j.EndArray();
    const CalculationContext& c = run_->result.context;
    j.BeginObject("figures");
    j.String("n", std::to_string(c.pile_count));
    j.String("A", FormatNumber(2, c.group_length, separator_));
    j.String("B", FormatNumber(2, c.group_width, separator_));
    j.String("d", FormatNumber(2, c.srednica, separator_));
    j.String("L", FormatNumber(2, c.fz_perimeter, separator_));
    j.String("P", FormatNumber(2, c.fz_area, separator_));
    j.EndObject();
    const Listed chosen = ListedRow(row);
    if (chosen.row) {
        j.Integer("current", chosen.listed);
        j.String("uwaga4", chosen.row->Uwaga4.value_or(""));
        j.String("uwaga5", chosen.row->Uwaga5.value_or(""));
        // Red where its condition fails, as the window paints it.
        j.Bool("failing4", chosen.row->Warunek4.value_or(0) != 0);
        j.Bool("failing5", chosen.row->Warunek5.value_or(0) != 0);
    }
    j.EndObject();
    return j.Text();
}

int Session::PickedRow(int pictureY) const {
    if (!run_ || OutOfDate())
        return -1;
    const ChartInput charts = ChartInputOf(run_->inputs, run_->result, separator_, precision_);
    const double scale = DepthScale(ProfileBottom(charts.profile), kDepthTop);
    return PickOutputRow(pictureY, scale, charts.rows).value_or(-1);
}

std::string Session::CadScript() {
    JsonWriter j;
    j.BeginObject();
    // The profile of the run's inputs, as the desktop draws it: while the inputs were changed
    // after the run, the page asks first and the module refuses.
    if (!run_ || OutOfDate()) {
        j.Bool("ok", false);
        j.String("message", run_ ? kResultsOutOfDate : "Brak wyników obliczeń.");
        j.EndObject();
        return j.Text();
    }
    try {
        bool lossy = false;
        bytesOut = Utf8ToCp1250(CadProfileScript(run_->inputs, separator_), lossy);
        j.Bool("ok", true);
        j.String("name", BaseName() + "-profil.scr");
    } catch (const ConversionError& e) {
        j.Bool("ok", false);
        j.String("message", e.what());
    }
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
