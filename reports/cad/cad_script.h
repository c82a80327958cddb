// The CAD command script that draws the soil profile of the project: layer boundaries, soil
// symbols with ID/IL, depth scales on both sides, levels above sea level, the groundwater
// symbol and the title, for pasting into the CAD program's command line.
#pragma once

#include <string>

#include "engine/project.h"

namespace tervana {

// The script as UTF-8 text, every line followed by CR LF; an empty line stands for Enter.
// Decimal values carry the system separator. A ground level or water depth text that is no
// number throws ConversionError.
std::string CadProfileScript(const Project& project, char separator);

}  // namespace tervana
