/*
 * Turns the verification's warnings, kept as data, into the Polish sentences a page prints.
 * Ec7WarningText picks the sentence by the warning's code. It formats the warning's values as
 * factors (Factors) or as a list of lengths (Lengths), always with the caller's decimal separator.
 * OfProject names the project only when the warning carries a label. Ec7MethodLine gives the fixed
 * line that states γm and m as 1.
 */
#include "engine/ec7_warnings.h"

#include "engine/numbers.h"

namespace tervana {

namespace {

// "0,90" or "0,90; 0,80": a factor as typed, with at least two decimals.
std::string Factors(const std::vector<Decimal>& values, char separator) {
    std::string text;
    for (const Decimal& v : values) {
        // Decimals are the larger of two and the value's own places: 0.9 gives "0,90", 0.875 gives
        // "0,875".
        const int places = std::max(2, -v.exponent());
        text += (text.empty() ? "" : "; ") + v.ToFixed(places, separator);
    }
    return text;
}

// "10,00 m i 11,00 m", "9,00 m, 10,00 m i 11,00 m".
std::string Lengths(const std::vector<Decimal>& values, char separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += i + 1 == values.size() ? " i " : ", ";
        text += FormatNumber(2, values[i], separator) + " m";
    }
    return text;
}

// An empty label, as a single project's warnings carry, adds nothing.
std::string OfProject(const Ec7Warning& w) {
    return w.project.empty() ? "" : " (projekt: " + w.project + ")";
}

}  // namespace

std::string Ec7WarningText(const Ec7Warning& w, char separator) {
    // With ',' this is "1,0", the value γm and m are compared with.
    const std::string one = FormatNumber(1, Decimal(1), separator);
    switch (w.code) {
        case Ec7WarningCode::ModelFactorWithoutNote:
            return "Współczynnik modelu γRd = " + Factors(w.values, separator) +
                   " przyjęto bez uzasadnienia.";
        case Ec7WarningCode::CompressionLoadMissing:
            return "Nie podano obciążenia wciskającego pal, więc warunku Fc,d ≤ Rc,d nie "
                   "sprawdzono.";
        case Ec7WarningCode::TensionLoadMissing:
            return "Nie podano obciążenia wyciągającego pal, więc warunku Ft,d ≤ Rt,d nie "
                   "sprawdzono.";
        case Ec7WarningCode::MaterialFactorNotOne:
            return "Opory charakterystyczne obliczono ze współczynnikiem materiałowym γm = " +
                   Factors(w.values, separator) + " zamiast " + one + OfProject(w) + ".";
        case Ec7WarningCode::WorkingFactorNotOne:
            return "Opory charakterystyczne obliczono ze współczynnikiem warunków pracy m = " +
                   Factors(w.values, separator) + " zamiast " + one + OfProject(w) + ".";
        case Ec7WarningCode::NegativeFrictionFactored:
            return "Tarcie negatywne obliczono ze współczynnikiem materiałowym innym niż " + one +
                   OfProject(w) + ".";
        case Ec7WarningCode::LengthsNotCommon:
            return "Długości pala Lc = " + Lengths(w.values, separator) +
                   " nie występują we wszystkich projektach, więc ich nie zweryfikowano.";
    }
    // Reached only for a code outside the enumerators.
    return {};
}

std::string Ec7MethodLine(char separator) {
    const std::string one = FormatNumber(1, Decimal(1), separator);
    return "Opory pala obliczono metodą PN-83/B-02482 z γm = " + one + " i m = " + one +
           "; współczynniki częściowe, korelacyjne i modelu przyjął użytkownik.";
}

}  // namespace tervana
