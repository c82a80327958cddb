// How every report marks a normative value the user overrode: the value used, then
// "(wartość użytkownika; normowa …)" with the value the tables give.
#pragma once

#include <string>
#include <vector>

#include "engine/normative.h"

namespace tervana {

// The symbol, unit and decimals a grid column's value is written with (γ, γ', q, t, tn, Sp,
// Ss, Sw).
struct OverrideColumn {
    const char* symbol;
    const char* unit;  // "" for the coefficients
    int decimals;
};
OverrideColumn OverrideColumnOf(int gridColumn);

// " (wartość użytkownika; normowa 10,5)" after a value of the column.
std::string OverrideMark(const OverriddenValue& v, char written);

// "Warstwa 2 (Glina piaszczysta zwięzła): γ' = 8,0 kN/m3 (wartość użytkownika; normowa 10,5)",
// one line per overridden value; none when the user overrode nothing.
std::vector<std::string> OverrideLines(const Project& project, char separator, char written);

// The heading the reports put over those lines.
inline constexpr const char* kOverridesHeading =
    "Parametry gruntu przyjęte przez użytkownika zamiast normowych:";

}  // namespace tervana
