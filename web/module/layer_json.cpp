/*
 * Writes one soil-layer field as a {"shown","edit"} object. It looks up the field's definition by
 * name and branches on the value's alternative: a double gets the definition's fixed decimals for
 * "shown" and the general form for "edit", while an int or string is written identically in both.
 */
#include "web/module/layer_json.h"

#include "engine/numbers.h"
#include "engine/table.h"

namespace tervana::web {

void WriteLayerField(JsonWriter& j, const InputRow& row, const char* name, char separator) {
    const FieldDef<InputRow>* f = FindField<InputRow>(name);
    const FieldValue v = GetField(row, *f);
    j.BeginObject(name);
    if (const auto* d = std::get_if<double>(&v)) {
        j.String("shown", FormatNumber(f->decimals, *d, separator));
        j.String("edit", GeneralNumber(*d, separator));
    } else if (const auto* i = std::get_if<int>(&v)) {
        j.String("shown", std::to_string(*i));
        j.String("edit", std::to_string(*i));
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        j.String("shown", *s);
        j.String("edit", *s);
    } else {
        j.String("shown", "");
        j.String("edit", "");
    }
    j.EndObject();
}

}  // namespace tervana::web
