// Typing into the session: the keys and pasted texts of the fields and of the soil-layer grid,
// the cells taken or refused, the layer commands and the choices.
#include "engine/layer_cells.h"
#include "engine/numbers.h"
#include "engine/typed_text.h"
#include "ui/rules/grid_keys.h"
#include "ui/rules/key_rules.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/typed_text.h"

namespace tervana::web {

namespace {

// The undo group of the keys typed into one field.
int FieldGroup(InputField f) {
    // Each field gets its own undo group, one above its enumerator's value, so keys typed into
    // different fields never share a group; the first enumerator, 0, gives group 1.
    return 1 + static_cast<int>(f);
}

std::optional<InputField> FieldNamed(std::string_view name) {
    // Searches kAllInputFields in order for the name InputFieldName gives. An unknown name yields
    // nullopt, and every caller below then ignores the request or answers with nothing.
    for (InputField f : kAllInputFields)
        if (InputFieldName(f) == name)
            return f;
    return std::nullopt;
}

// Builds the page's answer to a paste: ok true with the taken text, or ok false with the refusal
// message. Callers pass an empty refusal when there is nothing to explain.
std::string PasteAnswer(const std::optional<std::string>& taken, const std::string& refusal) {
    JsonWriter j;
    j.BeginObject().Bool("ok", taken.has_value());
    if (taken)
        j.String("text", *taken);
    else
        j.String("message", refusal);
    j.EndObject();
    return j.Text();
}

}  // namespace

// Returns 0 for an unknown field name. Otherwise it returns the key FieldKeyPress lets through,
// judged with the text passed as beside. The key may also have changed the project.
char32_t Session::FieldKey(std::string_view field, char32_t key, std::string_view beside) {
    const std::optional<InputField> f = FieldNamed(field);
    if (!f)
        return 0;
    const char32_t taken = FieldKeyPress(project_, *f, key, separator_, std::string(beside));
    Edited(FieldGroup(*f));  // an option the key chose goes back with the field's text
    return taken;
}

void Session::SetFieldText(std::string_view field, std::string_view text) {
    const std::optional<InputField> f = FieldNamed(field);
    if (!f)
        return;
    // The page's field stops at the desktop's length; a longer text sent past it is cut alike.
    FieldText(project_, *f) = CutToTypedLimit(text);
    // After the new text is stored, only Edit14 also runs PileCountKeyRelease on the project.
    if (*f == InputField::Edit14)
        PileCountKeyRelease(project_);
    Edited(FieldGroup(*f));
}

std::string Session::FieldRefusal(std::string_view field) const {
    const std::optional<InputField> f = FieldNamed(field);
    // There is no message for an unknown field, for Edit11 (the title) or for an empty field.
    // Otherwise the text is converted only to see whether FieldToNumber throws, and its
    // ConversionError becomes the message.
    if (!f || *f == InputField::Edit11 || FieldText(project_, *f).empty())
        return {};
    try {
        FieldToNumber(FieldText(project_, *f), separator_);
    } catch (const ConversionError& e) {
        return FieldConversionMessage(project_, e);
    }
    return {};
}

std::string Session::PasteIntoField(std::string_view field, std::string_view pasted,
                                    std::string_view before, std::string_view after,
                                    std::string_view caption) {
    const std::optional<InputField> f = FieldNamed(field);
    if (!f)
        return PasteAnswer(std::nullopt, "");
    if (*f == InputField::Edit11)  // the title takes any text, up to the fields' length
        return PasteAnswer(CutToTypedLimit(pasted), "");
    // The couplings of the pasted keys apply only when the whole text is taken.
    Project coupled = project_;
    // The keys are pressed into a copy of the project, each judged with the text before the paste,
    // what has been taken so far and the text after it. The copy replaces project_ only when
    // TakenWhole returns a text, so a refused paste leaves the project as it was.
    const std::optional<std::string> taken =
        TakenWhole(pasted, [&](char32_t key, const std::string& so_far) {
            return FieldKeyPress(coupled, *f, key, separator_,
                                 std::string(before) + so_far + std::string(after));
        });
    if (taken) {
        project_ = std::move(coupled);
        Edited(FieldGroup(*f));
    }
    // An empty caption from the page falls back to the field's own caption in the refusal message.
    return PasteAnswer(taken,
                       RefusedPasteMessage(caption.empty() ? FieldCaption(*f) : caption, pasted));
}

// Judges a key of the layer grid by its column alone; the project is not consulted.
char32_t Session::LayerKey(int column, char32_t key) const {
    return LayerGridKeyPress(column, key, separator_);
}

std::string Session::PasteIntoCell(bool normative, int row, int column,
                                   std::string_view pasted) const {
    static constexpr const char* kLayerFields[] = {"Nr", "Nazwa", "H", "IDIL", "Gm"};
    static constexpr const char* kNormativeFields[] = {"Nr", "Nazwa", "Gamma", "Gamma_p", "Q",
                                                       "T",  "Tn",    "Sp",    "Ss",      "Sw"};
    // The normative grid has ten columns and the layer grid five, matching the two name tables
    // above. A column outside them gets an empty refusal, which also keeps the lookup below in
    // range.
    const int columns = normative ? 10 : 5;
    if (column < 0 || column >= columns)
        return PasteAnswer(std::nullopt, "");
    const std::optional<std::string> taken =
        TakenWhole(pasted, [&](char32_t key, const std::string&) {
            return normative ? NormativeGridKeyPress(project_, row, column, key, separator_)
                             : LayerGridKeyPress(column, key, separator_);
        });
    const char* field = normative ? kNormativeFields[column] : kLayerFields[column];
    return PasteAnswer(taken, RefusedCellPasteMessage(row, LayerColumnCaption(field), pasted));
}

std::string Session::SetLayerCell(int row, std::string_view field, std::string_view text) {
    // A row outside the layers returns an empty string, the same as an accepted cell, and changes
    // nothing.
    if (row < 0 || row >= static_cast<int>(project_.layers.size()))
        return {};
    const auto index = static_cast<std::size_t>(row);
    // The text is stored and an edit recorded only when LayerCellRefusal finds nothing to refuse;
    // the refusal itself is returned for the page to show.
    std::string refusal = LayerCellRefusal(project_, index, field, text, separator_);
    if (refusal.empty()) {
        SetLayerText(project_.layers[index], field, text, separator_);
        Edited();
    }
    return refusal;
}

void Session::LayerCommand(std::string_view command, int row) {
    // A negative row counts as 0. Append ignores the row, while insert and delete act only on an
    // existing row. Edited runs even when no command matched.
    const auto index = static_cast<std::size_t>(row < 0 ? 0 : row);
    if (command == "append")
        AppendLayer(project_);
    else if (command == "insert" && index < project_.layers.size())
        InsertLayerBefore(project_, index);
    else if (command == "delete" && index < project_.layers.size())
        DeleteLayer(project_, index);
    Edited();
}

}  // namespace tervana::web
