// The writer of the project file (".pal"): every fixed key in its order, the soil layers and
// the result rows of the Output table.
#pragma once

#include <span>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "files/ini.h"

namespace tervana {

// The project as the sections MAIN, GROUND, PILE and RESULTS. Texts typed into number fields
// are converted with `separator` and written with two decimals and a point; a text that is
// no number throws ConversionError. The result rows are the Output rows the views show
// (`visible`); with no rows no result key is written, and the four group keys of a row only
// when "Grupa pali" is chosen.
IniDocument ProjectToIni(const Project& project, std::span<const OutputRow> results,
                         char separator);

// The same as the bytes of the file (Windows-1250, CR LF). A project of more layers than the
// reader takes (kMaxLayers) throws FileError with the reader's own message.
IniBytes WriteProject(const Project& project, std::span<const OutputRow> results, char separator);

}  // namespace tervana
