// The section EC7 of the project file: the settings of "Weryfikacja wg PN-EN 1997-1". It is
// written only when the settings differ from the defaults (the mode off, every factor the
// recommended one), so a project without the verification keeps the bytes it always had; a
// file without it, or with some of its keys missing, reads the defaults for them.
#pragma once

#include "engine/ec7_settings.h"
#include "files/ini.h"

namespace tervana::pal {

inline constexpr const char* kEc7 = "EC7";

// Appends the section after RESULTS, unless the settings are the defaults.
void WriteEc7Section(IniDocument& d, const Ec7Settings& settings);

// Reads the section over `settings`. Throws FileError (naming the key and the value) for a
// number that is not one, a flag or a choice outside its values; an empty value keeps the
// item. Whether the read settings can be used is Ec7SettingsProblems' question.
void ReadEc7Section(const IniDocument& d, Ec7Settings& settings);

}  // namespace tervana::pal
