// The page "Obliczenia" of the session: the completeness check, the normative grid with the
// values the user typed over the table values, and the command that restores the table values.
#include "engine/layer_cells.h"
#include "engine/messages.h"
#include "engine/normative.h"
#include "ui/rules/grid_keys.h"
#include "ui/rules/normative_cell_look.h"
#include "web/module/json_writer.h"
#include "web/module/layer_json.h"
#include "web/module/session.h"

namespace tervana::web {

namespace {

// The columns of the normative grid, as the desktop's grid numbers them (0..9).
constexpr const char* kNormativeColumns[] = {"Nr", "Nazwa", "Gamma", "Gamma_p", "Q",
                                             "T",  "Tn",    "Sp",    "Ss",      "Sw"};

int NormativeColumnOf(std::string_view field) {
    for (int c = 2; c < kNormativeGridColumns; ++c)
        if (SameFieldName(field, kNormativeColumns[c]))
            return c;
    return -1;
}

}  // namespace

std::string Session::CalculationPageJson() {
    JsonWriter j;
    j.BeginObject();
    CalculationPage page;
    try {
        page = EnterCalculationPage(project_, separator_);
        Rebased();
    } catch (const ConversionError& e) {
        // A user-pile coefficient that is no number: the grid is not refreshed.
        j.BeginArray("messages").String({}, e.what()).EndArray();
        j.String("caption", "").Bool("grid", false).Bool("restore", false);
        j.EndObject();
        return j.Text();
    }
    if (page.hideRestoreButton)
        restoreVisible_ = false;
    restoreVisible_ = restoreVisible_ || AnyOverrideFlag(project_);
    j.BeginArray("messages");
    for (const Message& m : page.messages)
        j.String({}, MessageText(m));
    j.EndArray();
    j.String("caption", page.gridVisible ? page.caption : "");
    j.Bool("grid", page.gridVisible);
    j.Bool("restore", page.gridVisible && restoreVisible_);
    j.BeginArray("layers");
    for (std::size_t r = 0; page.gridVisible && r < project_.layers.size(); ++r) {
        const InputRow& row = project_.layers[r];
        j.BeginObject();
        j.BeginObject("cells");
        for (int c = 0; c < kNormativeGridColumns; ++c)
            WriteLayerField(j, row, kNormativeColumns[c], separator_);
        j.EndObject();
        j.BeginArray("user");
        for (int c = 0; c < kNormativeGridColumns; ++c)
            j.Bool({}, OverriddenInColumn(row, c));
        j.EndArray();
        // Each cell's look as the desktop's grid draws it: null colours are the grid's own.
        j.BeginArray("looks");
        for (int c = 0; c < kNormativeGridColumns; ++c) {
            const NormativeCellLook look = NormativeCellLookOf(row, c);
            j.BeginObject();
            j.Bool("bold", look.bold);
            j.Raw("text", look.text ? cli::JsonString(CssColour(*look.text)) : "null");
            j.Raw("background",
                  look.background ? cli::JsonString(CssColour(*look.background)) : "null");
            j.String("hint", look.hint);
            j.EndObject();
        }
        j.EndArray();
        j.Bool("tnTypeable", NormativeTnTypeable(project_, static_cast<int>(r)));
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();
    return j.Text();
}

char32_t Session::NormativeKey(int row, int column, char32_t key) const {
    return NormativeGridKeyPress(project_, row, column, key, separator_);
}

std::string Session::SetNormativeCell(int row, std::string_view field, std::string_view text) {
    const int column = NormativeColumnOf(field);
    if (row < 0 || row >= static_cast<int>(project_.layers.size()) || column < 0)
        return {};
    if (column == 6 && !NormativeTnTypeable(project_, row))
        return {};
    const auto index = static_cast<std::size_t>(row);
    std::string refusal = LayerCellRefusal(project_, index, field, text, separator_);
    if (!refusal.empty())
        return refusal;
    InputRow& layer = project_.layers[index];
    SetLayerText(layer, field, text, separator_);
    // The post is made on the page "Obliczenia" with the cell's column selected.
    if (ApplyOverrideFlag(layer, true, column))
        restoreVisible_ = true;
    Edited();
    return {};
}

void Session::RestoreNormative() {
    try {
        RestoreNormativeParameters(project_, separator_);
    } catch (const ConversionError&) {
        // The flags are cleared; the values follow when the page is entered with numbers.
    }
    restoreVisible_ = false;
    Edited();
}

}  // namespace tervana::web
