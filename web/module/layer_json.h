// A soil layer's fields as the page's grids show and edit them, in the page's JSON.
#pragma once

#include "engine/project.h"
#include "web/module/json_writer.h"

namespace tervana::web {

// {"shown":…,"edit":…}: the field with the grid's fixed decimals, and in the general form the
// cell is edited in; "" for an empty field.
void WriteLayerField(JsonWriter& j, const InputRow& row, const char* name, char separator);

}  // namespace tervana::web
