#include "files/user_pile.h"

#include "engine/geometry.h"
#include "engine/numbers.h"

namespace tervana {

namespace {

constexpr const char* kReductionRule =
    "Zgodnie z PN-83/B-02482 dla pala z poszerzoną podstawą należy pominąć opory na "
    "pobocznicy pala na odcinku o długości 2 średnic od spodu podstawy pala.";

}  // namespace

std::string UserPileDiameterCaption(std::optional<int> crossSection) {
    switch (crossSection.value_or(0)) {
        case 2:
            return "Średnica trzonu pala";
        case 1:
            return "Szerokość boku trzonu pala";
        case 4:
            return "Średnica zastępcza trzonu pala";
        default:
            return "Średnica trzonu pala / szerokość boku trzonu pala";
    }
}

std::optional<PerimeterAndArea> ComputePerimeterAndArea(std::optional<int> crossSection,
                                                        std::string_view diameterText,
                                                        char separator) {
    if (diameterText.empty() || (crossSection != 1 && crossSection != 2))
        return std::nullopt;
    // NOTE: exact decimals, as in the engine's geometry: a product worked out in binary
    // fractions could fall on the other side of a half when written with two decimals, and
    // differently on another machine.
    const Decimal d = FieldToDecimal(diameterText, separator);
    Decimal perimeter, area;
    if (crossSection == 2) {
        // Round shaft: U = π·D [m], A = π·D²/4 [m2].
        perimeter = d * kPi;
        area = d * d * kPi / 4;
    } else {
        // Square shaft of side D: U = 4·D [m], A = D² [m2].
        perimeter = 4 * d;
        area = d * d;
    }
    return PerimeterAndArea{FormatNumber(2, perimeter, separator),
                            FormatNumber(2, area, separator)};
}

ReductionProposal ProposeReductionLength(std::string_view baseAreaText, char separator) {
    const Decimal a = baseAreaText.empty() ? Decimal() : FieldToDecimal(baseAreaText, separator);
    // NOTE: a base area of 0 or less has no equivalent diameter; it is answered like a
    // missing one instead of offering a length that is no number.
    if (!(a > 0))
        return {false,
                std::string(kReductionRule) +
                    " Dla wyznaczenia średnicy zastępczej De należy "
                    "uprzednio określić pole podstawy pala.",
                ""};
    // Equivalent diameter of the base: De = √(4·A/π) [m]; shaft friction is ignored on 2·De
    // above the base underside (PN-83/B-02482, piles with an expanded base).
    const Decimal de = Sqrt(4 * a / kPi);
    const std::string length = FormatNumber(2, 2 * de, separator);
    std::string text =
        std::string(kReductionRule) + " Dla określonej powierzchni podstawy pala " +
        FormatNumber(2, a, separator) + " m2, średnica zastępcza podstawy pala De wynosi " +
        FormatNumber(2, de, separator) + " m.\r" +
        "Czy przyjąć redukcję oporów na odcinku o długości 2 x De = " + length + " m?";
    return {true, std::move(text), length};
}

const std::array<std::string, 18>& DefaultCoefficientKeys() {
    static const std::array<std::string, 18> keys = [] {
        static constexpr const char* kGroups[] = {"NIESP_PD_ZAG",     "NIESP_PD_LUZ",
                                                  "NIESP_POZOST_ZAG", "NIESP_POZOST_LUZ",
                                                  "SP_ZWARTE",        "SP_MIEK"};
        static constexpr const char* kCoefficients[] = {"Sp", "Ss", "Sw"};
        std::array<std::string, 18> k;
        for (int g = 0; g < 6; ++g)
            for (int c = 0; c < 3; ++c)
                k[static_cast<std::size_t>(g * 3 + c)] =
                    std::string(kCoefficients[c]) + "_" + kGroups[g];
        return k;
    }();
    return keys;
}

void SaveDefaultCoefficients(const SettingsFile& file, const std::array<std::string, 18>& fields,
                             char separator) {
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty())
            continue;
        const double v = FieldToNumber(fields[i], separator);
        values.emplace_back(DefaultCoefficientKeys()[i],
                            ToFileDecimal(FormatNumber(2, v, separator)));
    }
    if (!values.empty())
        file.WriteStrings(settings::kCoefficientSection, values);
}

std::optional<std::string> LoadDefaultCoefficients(const SettingsFile& file,
                                                   std::array<std::string, 18>& fields,
                                                   char separator) {
    std::array<std::optional<std::string>, 18> loaded;
    bool any = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string v =
            file.ReadString(settings::kCoefficientSection, DefaultCoefficientKeys()[i]);
        if (v.empty())
            continue;
        loaded[i] = FormatNumber(2, ParseNumber(v, separator), separator);
        any = true;
    }
    if (!any)
        return std::string(kNoDefaultCoefficientsMessage);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (loaded[i])
            fields[i] = *loaded[i];
    return std::nullopt;
}

}  // namespace tervana
