// The fields of the form "Weryfikacja wg PN-EN 1997-1" as texts, and the settings they make:
// a plain value, so the desktop dialog and the browser edition read it by one rule, tested
// without a display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ec7_settings.h"

namespace tervana {

struct Ec7Form {
    bool enabled = false;
    // The factors as typed: γb, γs, γt, γs,t, γRd, γG, γQ.
    std::string gammaB, gammaS, gammaT, gammaST, gammaRd, gammaG, gammaQ;
    std::string note;  // why γRd has its value
    int profiles = 1;
    bool stiff = false;
    // ξ3 and ξ4 as typed; empty takes table A.10's value for n.
    std::string xi3, xi4;
    bool characteristicLoads = false;
    // Fc,d, Ft,d, Gk, Qk, Gt,k, Qt,k as typed; empty is "not given".
    std::string fcd, ftd, gk, qk, gtk, qtk;
    bool dragInResistance = false;
    std::string annex;  // the national annex or project note the values rely on
    friend bool operator==(const Ec7Form&, const Ec7Form&) = default;
};

// The fields of the settings: every decimal as typed, at least two decimals for a factor, the
// separator `separator`.
Ec7Form FormOf(const Ec7Settings& settings, char separator);

// The settings of the fields, or why they cannot be taken: a field that is no number (named by
// its symbol), then what Ec7SettingsProblems says of the rest. A factor is the user's when its
// value differs from the recommended one, or it was the user's in `previous` and kept its
// value. Either separator is taken.
struct Ec7FormOutcome {
    std::optional<Ec7Settings> settings;
    std::vector<std::string> problems;
};
Ec7FormOutcome SettingsOf(const Ec7Form& form, const Ec7Settings& previous);

// "Przywróć wartości zalecane": the factors of the form recommended again, ξ3 and ξ4 emptied
// (table A.10's) and the ÷1.1 option off; the mode, n, the loads and the note are the project's own and stay. The settings' form
// of it makes every factor the standard's again, not the user's, for SettingsOf's `previous`.
Ec7Form WithRecommendedFactors(const Ec7Form& form, char separator);
Ec7Settings WithRecommendedFactors(const Ec7Settings& settings);

}  // namespace tervana
