// The import of a data file of the companion stiffness program Rigmont Hestora (".rgm"):
// a text of lines and numbers turned into a new project.
#pragma once

#include <string_view>

#include "engine/project.h"
#include "files/project_reader.h"

namespace tervana {

// Reads the file over `fresh` (start-up or new-project state, its blank layer dropped):
// title, layers, fresh fill, precast section, head level, length in the cap, negative
// friction, support, interpolation level, group, length range, required capacities and the
// whole-profile option. Afterwards "Brak wody gruntowej" is chosen, the pile is the precast
// pile driven ("wbijany"), the normative-conditions analysis is on and the restore button is
// shown. Fields receive two-decimal numbers with `separator`.
// Throws FileError naming the line for a missing or malformed number; nothing is applied then.
OpenedProject ImportRgm(std::string_view bytes, const Project& fresh, char separator);

}  // namespace tervana
