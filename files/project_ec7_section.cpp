#include "files/project_ec7_section.h"

#include <array>
#include <optional>
#include <string>

#include "files/file_error.h"

namespace tervana::pal {

namespace {

struct FactorKey {
    const char* key;
    Ec7Factor Ec7Settings::*field;
};
constexpr std::array<FactorKey, 7> kFactorKeys = {{
    {"EC7_GAMMA_B", &Ec7Settings::gammaB},
    {"EC7_GAMMA_S", &Ec7Settings::gammaS},
    {"EC7_GAMMA_T", &Ec7Settings::gammaT},
    {"EC7_GAMMA_ST", &Ec7Settings::gammaST},
    {"EC7_GAMMA_RD", &Ec7Settings::gammaRd},
    {"EC7_GAMMA_G", &Ec7Settings::gammaG},
    {"EC7_GAMMA_Q", &Ec7Settings::gammaQ},
}};

struct LoadKey {
    const char* key;
    std::optional<Decimal> Ec7Settings::*field;
};
constexpr std::array<LoadKey, 6> kLoadKeys = {{
    {"EC7_FCD", &Ec7Settings::designCompression},
    {"EC7_FTD", &Ec7Settings::designTension},
    {"EC7_GK", &Ec7Settings::permanentCompression},
    {"EC7_QK", &Ec7Settings::variableCompression},
    {"EC7_GTK", &Ec7Settings::permanentTension},
    {"EC7_QTK", &Ec7Settings::variableTension},
}};

// A decimal as the user typed it, with a point: "1.1", "1.35", "1250.5".
std::string FileDecimal(const Decimal& value) {
    return value.ToString();
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

class SectionReader {
public:
    SectionReader(const IniDocument& d) : d_(d) {}

    // The value of a key as the file holds it, empty when the key is missing.
    std::string Value(const std::string& key) const {
        const std::string* v = d_.Find(kEc7, key);
        return v ? *v : std::string();
    }

    // The value of a number, a flag or a choice: blanks around it are no part of it, as the
    // other sections read their numbers, and a value of blanks only is an empty one.
    std::string Trimmed(const std::string& key) const {
        const std::string v = Value(key);
        const std::size_t first = v.find_first_not_of(" \t");
        if (first == std::string::npos)
            return std::string();
        return v.substr(first, v.find_last_not_of(" \t") - first + 1);
    }

    // A decimal written with a point or a comma, in plain notation: a factor or a load in
    // kN has no use for an exponent, and "1e99999" would be a number no line can print.
    std::optional<Decimal> Number(const std::string& key) const {
        std::string v = Trimmed(key);
        if (v.empty())
            return std::nullopt;
        for (char& c : v)
            if (c == ',')
                c = '.';
        const bool plain = v.size() <= 20 && v.find_first_of("eE") == std::string::npos;
        const std::optional<Decimal> d = plain ? Decimal::Parse(v) : std::nullopt;
        if (!d)
            throw BadKeyValueError(key, Value(key));
        return d;
    }

    // A factor: a number no larger than kEc7MaxFactor. A larger one is refused here, for no
    // field could show it; one below 1 is read, and the verification says why it is refused.
    std::optional<Decimal> Factor(const std::string& key) const {
        const std::optional<Decimal> d = Number(key);
        if (d && *d > kEc7MaxFactor)
            throw ValueTooLargeError(key, Value(key), std::to_string(kEc7MaxFactor));
        return d;
    }

    // A flag or a choice, a whole number from `min` to `max`; empty keeps the item,
    // anything else refuses the file.
    std::optional<int> Choice(const std::string& key, int min, int max) const {
        const std::string v = Trimmed(key);
        if (v.empty())
            return std::nullopt;
        for (int c = min; c <= max; ++c)
            if (v == std::to_string(c))
                return c;
        throw BadWholeNumberError(key, Value(key), min, max);
    }

private:
    const IniDocument& d_;
};

}  // namespace

void WriteEc7Section(IniDocument& d, const Ec7Settings& s) {
    if (s == Ec7Settings{})
        return;
    d.Set(kEc7, "EC7_VERIFICATION", Flag(s.enabled));
    for (const FactorKey& k : kFactorKeys) {
        d.Set(kEc7, k.key, FileDecimal((s.*k.field).value));
        d.Set(kEc7, std::string(k.key) + "_USER", Flag((s.*k.field).byUser));
    }
    d.Set(kEc7, "EC7_MODEL_FACTOR_NOTE", s.modelFactorNote);
    d.Set(kEc7, "EC7_PROFILES", std::to_string(s.profileCount));
    d.Set(kEc7, "EC7_STIFF_STRUCTURE", Flag(s.stiffStructure));
    // Only a typed ξ is written: a file without the key takes table A.10, as it always did.
    if (s.xi3)
        d.Set(kEc7, "EC7_XI3", FileDecimal(*s.xi3));
    if (s.xi4)
        d.Set(kEc7, "EC7_XI4", FileDecimal(*s.xi4));
    d.Set(kEc7, "EC7_LOADS", s.loads == Ec7Loads::Design ? "1" : "2");
    for (const LoadKey& k : kLoadKeys) {
        const std::optional<Decimal>& v = s.*k.field;
        d.Set(kEc7, k.key, v ? FileDecimal(*v) : "");
    }
    d.Set(kEc7, "EC7_DRAG", s.drag == Ec7Drag::Action ? "1" : "2");
    // Written only when named, last: a file without a note keeps the bytes it had.
    if (!s.annexNote.empty())
        d.Set(kEc7, "EC7_ANNEX_NOTE", s.annexNote);
}

void ReadEc7Section(const IniDocument& d, Ec7Settings& s) {
    if (!d.SectionIndex(kEc7))
        return;
    const SectionReader r(d);
    if (auto on = r.Choice("EC7_VERIFICATION", 0, 1))
        s.enabled = *on == 1;
    static const Ec7Settings recommended;
    for (const FactorKey& k : kFactorKeys) {
        Ec7Factor& f = s.*k.field;
        if (auto v = r.Factor(k.key))
            f.value = *v;
        if (auto user = r.Choice(std::string(k.key) + "_USER", 0, 1))
            f.byUser = *user == 1;
        // A value other than the recommended one is the user's, flag or none (Ec7Source
        // counts it so): read so, the form's unchanged OK gives back the same settings.
        if (f.value != (recommended.*k.field).value)
            f.byUser = true;
    }
    s.modelFactorNote = r.Value("EC7_MODEL_FACTOR_NOTE");
    const std::string profiles = r.Trimmed("EC7_PROFILES");
    if (!profiles.empty()) {
        const std::optional<long long> n = IniWholeNumber(profiles);
        if (!n || *n < 1 || *n > 1000)
            throw BadWholeNumberError("EC7_PROFILES", r.Value("EC7_PROFILES"), 1, 1000);
        s.profileCount = static_cast<int>(*n);
    }
    if (auto stiff = r.Choice("EC7_STIFF_STRUCTURE", 0, 1))
        s.stiffStructure = *stiff == 1;
    if (auto xi = r.Factor("EC7_XI3"))
        s.xi3 = *xi;
    if (auto xi = r.Factor("EC7_XI4"))
        s.xi4 = *xi;
    if (auto loads = r.Choice("EC7_LOADS", 1, 2))
        s.loads = *loads == 1 ? Ec7Loads::Design : Ec7Loads::Characteristic;
    for (const LoadKey& k : kLoadKeys)
        if (auto v = r.Number(k.key))
            s.*k.field = *v;
    if (auto drag = r.Choice("EC7_DRAG", 1, 2))
        s.drag = *drag == 1 ? Ec7Drag::Action : Ec7Drag::InResistance;
    s.annexNote = r.Value("EC7_ANNEX_NOTE");
}

}  // namespace tervana::pal
