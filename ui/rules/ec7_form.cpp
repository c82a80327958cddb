/*
 * Converts between Ec7Settings and the text fields of its form, in both directions. FormOf writes
 * every decimal with the given separator. SettingsOf parses each field back, collecting one
 * message per field it cannot read, and only when every field parses does it run
 * Ec7SettingsProblems on the result; it returns settings only when no problem remains. A
 * default-constructed Ec7Settings serves as the recommended values. It decides whether a factor is
 * the user's, and it is what the two WithRecommendedFactors overloads restore, while mode, n,
 * loads and notes are kept.
 */
#include "ui/rules/ec7_form.h"

#include <algorithm>

#include "engine/typed_text.h"

namespace tervana {

namespace {

// At least two decimals, more when -exponent is larger: exponent -3 gives max(2, 3) = 3 decimals,
// exponent 0 gives 2.
std::string FactorText(const Decimal& d, char sep) {
    return d.ToFixed(std::max(2, -d.exponent()), sep);
}

// A missing load becomes an empty field. A present one gets -exponent decimals, so exponent -1
// gives one decimal and exponent 0 or above gives none.
std::string LoadText(const std::optional<Decimal>& d, char sep) {
    if (!d)
        return "";
    return d->ToFixed(std::max(0, -d->exponent()), sep);
}

// A decimal typed with either separator, blanks around it dropped; nullopt for anything else
// (an exponent included: no factor or load is typed so).
std::optional<Decimal> Typed(std::string text) {
    // Only spaces are trimmed. An empty or all-space text is no number; optional() tests Blank
    // first, so there such a text means "left out" instead.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The comma becomes a point before parsing, so "1,35" and "1.35" give the same value.
    std::replace(text.begin(), text.end(), ',', '.');
    // Texts longer than 20 characters after trimming are refused before Decimal::Parse sees them.
    if (text.size() > 20 || text.find_first_of("eE") != std::string::npos)
        return std::nullopt;
    return Decimal::Parse(text);
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

Ec7Form FormOf(const Ec7Settings& s, char sep) {
    Ec7Form f;
    f.enabled = s.enabled;
    f.gammaB = FactorText(s.gammaB.value, sep);
    f.gammaS = FactorText(s.gammaS.value, sep);
    f.gammaT = FactorText(s.gammaT.value, sep);
    f.gammaST = FactorText(s.gammaST.value, sep);
    f.gammaRd = FactorText(s.gammaRd.value, sep);
    f.gammaG = FactorText(s.gammaG.value, sep);
    f.gammaQ = FactorText(s.gammaQ.value, sep);
    f.note = s.modelFactorNote;
    f.profiles = s.profileCount;
    f.stiff = s.stiffStructure;
    // An absent ξ becomes an empty field, which SettingsOf reads back as absent.
    f.xi3 = s.xi3 ? FactorText(*s.xi3, sep) : std::string();
    f.xi4 = s.xi4 ? FactorText(*s.xi4, sep) : std::string();
    f.characteristicLoads = s.loads == Ec7Loads::Characteristic;
    f.fcd = LoadText(s.designCompression, sep);
    f.ftd = LoadText(s.designTension, sep);
    f.gk = LoadText(s.permanentCompression, sep);
    f.qk = LoadText(s.variableCompression, sep);
    f.gtk = LoadText(s.permanentTension, sep);
    f.qtk = LoadText(s.variableTension, sep);
    f.dragInResistance = s.drag == Ec7Drag::InResistance;
    f.annex = s.annexNote;
    return f;
}

Ec7FormOutcome SettingsOf(const Ec7Form& f, const Ec7Settings& previous) {
    static const Ec7Settings recommended;
    Ec7FormOutcome out;
    // Starting from previous keeps every setting the form does not carry.
    Ec7Settings s = previous;
    const auto factor = [&](const std::string& text, const char* symbol,
                            Ec7Factor Ec7Settings::*field) {
        const std::optional<Decimal> v = Typed(text);
        if (!v) {
            out.problems.push_back(std::string("Współczynnik ") + symbol +
                                   " musi być liczbą.");
            return;
        }
        // A typed value that differs from the recommended value r is the user's. Typing r keeps it
        // the user's only if previous was the user's and already r; typing r over a different user
        // value hands the factor back to the standard.
        const Ec7Factor& before = previous.*field;
        (s.*field).value = *v;
        (s.*field).byUser =
            *v != (recommended.*field).value || (before.byUser && before.value == *v);
    };
    // An optional number: blank leaves it out, anything else must be a number.
    const auto optional = [&](const std::string& text, std::optional<Decimal> Ec7Settings::*field,
                              const std::string& refusal) {
        // Blank clears the value, so ξ3 or ξ4 falls back to the table and a load counts as not
        // given.
        if (Blank(text)) {
            (s.*field).reset();
            return;
        }
        const std::optional<Decimal> v = Typed(text);
        if (!v)
            out.problems.push_back(refusal);
        else
            s.*field = *v;
    };
    const auto load = [&](const std::string& text, const char* symbol,
                          std::optional<Decimal> Ec7Settings::*field) {
        optional(text, field,
                 std::string("Obciążenie ") + symbol + " musi być liczbą kN albo pozostać puste.");
    };
    s.enabled = f.enabled;
    factor(f.gammaB, "γb", &Ec7Settings::gammaB);
    factor(f.gammaS, "γs", &Ec7Settings::gammaS);
    factor(f.gammaT, "γt", &Ec7Settings::gammaT);
    factor(f.gammaST, "γs,t", &Ec7Settings::gammaST);
    factor(f.gammaRd, "γRd", &Ec7Settings::gammaRd);
    s.modelFactorNote = f.note;
    // Length is counted by TextChars. A note that is too long is still copied into s, but the
    // outcome then carries no settings.
    if (const std::size_t chars = TextChars(f.note); chars > kMaxTypedTextChars)
        out.problems.push_back(TextTooLongMessage("Uzasadnienie γRd", chars));
    s.annexNote = f.annex;
    if (const std::size_t chars = TextChars(f.annex); chars > kMaxTypedTextChars)
        out.problems.push_back(TextTooLongMessage(kEc7AnnexCaption, chars));
    // There is no ξ for no profile at all: n below 1 is refused, never taken as 1.
    if (f.profiles < 1)
        out.problems.push_back("Liczba profili badań podłoża n musi wynosić co najmniej 1.");
    else
        s.profileCount = f.profiles;
    s.stiffStructure = f.stiff;
    const auto xi = [&](const std::string& text, const char* symbol,
                        std::optional<Decimal> Ec7Settings::*field) {
        optional(text, field,
                 std::string("Współczynnik ") + symbol +
                     " musi być liczbą albo pozostać pusty (wartość z tablicy A.10).");
    };
    xi(f.xi3, "ξ3", &Ec7Settings::xi3);
    xi(f.xi4, "ξ4", &Ec7Settings::xi4);
    s.loads = f.characteristicLoads ? Ec7Loads::Characteristic : Ec7Loads::Design;
    load(f.fcd, "Fc,d", &Ec7Settings::designCompression);
    load(f.ftd, "Ft,d", &Ec7Settings::designTension);
    load(f.gk, "Gk", &Ec7Settings::permanentCompression);
    load(f.qk, "Qk", &Ec7Settings::variableCompression);
    load(f.gtk, "Gt,k", &Ec7Settings::permanentTension);
    load(f.qtk, "Qt,k", &Ec7Settings::variableTension);
    factor(f.gammaG, "γG", &Ec7Settings::gammaG);
    factor(f.gammaQ, "γQ", &Ec7Settings::gammaQ);
    s.drag = f.dragInResistance ? Ec7Drag::InResistance : Ec7Drag::Action;
    // Parse errors return on their own, with settings empty; the rule checks below only ever see a
    // fully parsed s.
    if (!out.problems.empty())
        return out;
    out.problems = Ec7SettingsProblems(s);
    if (out.problems.empty())
        out.settings = s;
    return out;
}

Ec7Form WithRecommendedFactors(const Ec7Form& form, char separator) {
    static const Ec7Settings recommended;
    // The defaults go through FormOf, so the restored texts get the same decimals and separator as
    // any filled form.
    const Ec7Form defaults = FormOf(recommended, separator);
    Ec7Form f = form;
    f.gammaB = defaults.gammaB;
    f.gammaS = defaults.gammaS;
    f.gammaT = defaults.gammaT;
    f.gammaST = defaults.gammaST;
    f.gammaRd = defaults.gammaRd;
    f.gammaG = defaults.gammaG;
    f.gammaQ = defaults.gammaQ;
    f.xi3.clear();
    f.xi4.clear();
    // The form version also turns the stiffness option off; the settings version below leaves
    // stiffStructure unchanged.
    f.stiff = false;
    return f;
}

Ec7Settings WithRecommendedFactors(const Ec7Settings& settings) {
    static const Ec7Settings recommended;
    Ec7Settings s = settings;
    for (Ec7Factor Ec7Settings::*factor :
         {&Ec7Settings::gammaB, &Ec7Settings::gammaS, &Ec7Settings::gammaT, &Ec7Settings::gammaST,
          &Ec7Settings::gammaRd, &Ec7Settings::gammaG, &Ec7Settings::gammaQ})
        s.*factor = recommended.*factor;
    s.xi3.reset();
    s.xi4.reset();
    return s;
}

}  // namespace tervana
