/*
 * Builds the caption and value pairs of a calculated project that decide one pile's resistance
 * apart from the soil. The type and technology come from the project. The sizes come from the run,
 * printed with three decimals and the given separator. The user pile's items are added only for
 * kUserPileType, and the group's only when run.group is set. The order of the calls is the order
 * of the list, so two lists compare item by item with PileProperty's ==.
 */
#include "files/pile_properties.h"

#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

std::vector<PileProperty> PilePropertiesOf(const Project& p, const CalculationContext& run,
                                           char separator) {
    std::vector<PileProperty> out;
    const auto add = [&](const char* caption, std::string value) {
        out.push_back({caption, std::move(value)});
    };
    // The geometry is kept to three decimals by the run (round3), the rest as the file has it.
    const auto size = [&](const char* caption, double v) {
        add(caption, FormatNumber(3, v, separator));
    };
    add("rodzaj pala", PileTypeEntry(p.pileType));
    add("technologia wykonania", TechnologyName(p.pileTechnology));
    size("średnica pala D", run.srednica);
    size("obwód trzonu pala", run.shaft_perimeter);
    add("poszerzona podstawa", run.expanded_base ? "tak" : "nie");
    size("zastępcza średnica podstawy pala", run.srednica_sprowadzona);
    size("pole podstawy pala", run.base_area);
    add("odcinek pobocznicy bez oporu nad podstawą", run.shaft_reduction.ToFixed(3, separator));
    size("rzędna spodu zwieńczenia", run.head_depth);
    size("długość pala w zwieńczeniu", run.cap_length);
    size("współczynnik m", run.m_factor);
    if (p.pileType == kUserPileType) {
        add("przekrój pala użytkownika",
            p.userPile.crossSection ? std::to_string(*p.userPile.crossSection) : "");
        for (std::size_t i = 0; i < p.userPile.coefficients.size(); ++i) {
            std::string value = p.userPile.coefficients[i];
            try {
                // A coefficient that reads as a number is shown with two decimals; one that does
                // not keeps the project's text, since the ConversionError is swallowed.
                value = FormatNumber(2, FieldToNumber(value, separator), separator);
            } catch (const ConversionError&) {
            }
            static const char* const kSymbols[] = {"Sp", "Ss", "Sw"};
            // The coefficients come in threes per soil group, so index 4 is Ss of group 2.
            out.push_back({std::string("współczynnik ") + kSymbols[i % 3] +
                               " pala użytkownika (grupa gruntów " + std::to_string(i / 3 + 1) +
                               ")",
                           value});
        }
    }
    add("grupa pali", run.group ? "tak" : "nie");
    if (run.group) {
        size("rozstaw osiowy pali", run.spacing);
        add("liczba pali w grupie", std::to_string(run.pile_count));
        size("długość grupy pali", run.group_length);
        size("szerokość grupy pali", run.group_width);
    }
    return out;
}

}  // namespace tervana
