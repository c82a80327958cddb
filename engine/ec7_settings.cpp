/*
 * Maps a pile's type and technology to the kind whose resistance table applies, names that table,
 * and tells a table value from a user's. It also lists why a set of settings cannot be used.
 * Ec7SettingsProblems collects one message per offending value, in a fixed order, and checks only
 * the loads of the chosen load mode.
 */
#include "engine/ec7_settings.h"

#include "engine/pile_types.h"

namespace tervana {

Ec7PileKind Ec7PileKindOf(int pileType, int technology) {
    // Technology is checked first, so a CFA pile type with a driven technology counts as Driven.
    if (IsDrivenTechnology(technology))
        return Ec7PileKind::Driven;
    if (pileType == kCfaPileType)
        return Ec7PileKind::Cfa;
    return Ec7PileKind::Bored;
}

std::string Ec7ResistanceSource(Ec7PileKind kind) {
    switch (kind) {
        case Ec7PileKind::Driven:
            return "PN-EN 1997-1, tabl. A.6";
        case Ec7PileKind::Cfa:
            return "PN-EN 1997-1, tabl. A.8";
        case Ec7PileKind::Bored:
            break;
    }
    // Bored breaks out of the switch to reach this return, as does any value the switch does not
    // name, so both get table A.7.
    return "PN-EN 1997-1, tabl. A.7";
}

std::string Ec7Source(const Ec7Factor& factor, const Decimal& recommended,
                      const std::string& table) {
    // A factor is the user's when flagged so or when its value differs from the recommended one;
    // an unflagged factor equal to it keeps the table as its source.
    return factor.byUser || factor.value != recommended ? kEc7UserValue : table;
}

std::vector<std::string> Ec7SettingsProblems(const Ec7Settings& s) {
    std::vector<std::string> problems;
    // NOTE: a partial or model factor below 1 would raise a resistance or lessen an action
    // above what the calculation gives; no set of PN-EN 1997-1 has one.
    const auto value = [&](const Decimal& v, const char* symbol) {
        // Exactly 1 and exactly kEc7MaxFactor pass; a value outside that range gets one message.
        if (v < 1)
            problems.push_back(std::string("Współczynnik ") + symbol +
                               " nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje "
                               "współczynnika, który zmniejsza bezpieczeństwo).");
        else if (v > kEc7MaxFactor)
            problems.push_back(std::string("Współczynnik ") + symbol +
                               " nie może być większy od " + std::to_string(kEc7MaxFactor) +
                               ".");
    };
    const auto factor = [&](const Ec7Factor& f, const char* symbol) { value(f.value, symbol); };
    factor(s.gammaB, "γb");
    factor(s.gammaS, "γs");
    factor(s.gammaT, "γt");
    factor(s.gammaST, "γs,t");
    factor(s.gammaRd, "γRd");
    if (s.profileCount < 1)
        problems.push_back("Liczba profili badań podłoża n musi być nie mniejsza od 1.");
    // ξ is checked only when typed; the table's values are not checked.
    if (s.xi3)
        value(*s.xi3, "ξ3");
    if (s.xi4)
        value(*s.xi4, "ξ4");
    const auto load = [&](const std::optional<Decimal>& value, const char* symbol) {
        // An empty load passes, and so does zero, since only Sign() < 0 is refused.
        if (value && value->Sign() < 0)
            problems.push_back(std::string("Obciążenie ") + symbol + " nie może być ujemne.");
    };
    if (s.loads == Ec7Loads::Design) {
        load(s.designCompression, "Fc,d");
        load(s.designTension, "Ft,d");
    } else {
        load(s.permanentCompression, "Gk");
        load(s.variableCompression, "Qk");
        load(s.permanentTension, "Gt,k");
        load(s.variableTension, "Qt,k");
    }
    factor(s.gammaG, "γG");
    factor(s.gammaQ, "γQ");
    return problems;
}

}  // namespace tervana
