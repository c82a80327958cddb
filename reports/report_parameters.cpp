/*
 * Builds the label and value lines that describe a project's options and its calculated numbers,
 * for both the text file and the printed report. Option values come from the run's converted
 * inputs or from the project, while diameters and group sizes come from the run's context as
 * calculated. Every number is written with the caller's decimal separator. Each helper builds one
 * value and returns an empty text when its option was not chosen, so the line still appears with
 * its label.
 */
#include "reports/report_parameters.h"

#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

// Two decimals with the writer's separator: the text file always writes a point, the
// printed report the system's separator.
std::string decimal2(double value, char written) {
    return FormatNumber(2, value, written);
}

// "brak …" when the top layers are not chosen or their count is 0, the layers otherwise; an
// unchosen option gives an empty text.
template <class Option>
std::string topLayersText(const std::optional<Option>& choice, const std::optional<int>& count,
                          const char* none) {
    if (!choice)
        return {};
    // A missing count counts as 0, so from here on count holds a value of at least 1.
    if (*choice == Option::None || count.value_or(0) == 0)
        return none;
    if (*count == 1)
        return "występuje w warstwie nr 1";
    // For example, a count of 3 gives "występuje w warstwach nr 1÷3".
    return "występuje w warstwach nr 1÷" + std::to_string(*count);
}

std::string groundWaterText(const CalculationInputs& in, char written) {
    if (!in.groundWater)
        return {};
    if (!in.waterLevel)
        return "brak wody gruntowej";
    // For example, a level of 1.5 written with ',' gives "poziom ustabilizowanego zwierciadła 1,50
    // m ppt".
    return "poziom ustabilizowanego zwierciadła " + decimal2(in.waterLevel->ToDouble(), written) +
           " m ppt";
}

// The support option m = 0.7, 0.8 or 0.9; the hidden option m = 1.0 has no text.
std::string supportText(const std::optional<PileSupport>& option, char written) {
    if (!option)
        return {};
    switch (*option) {
        case PileSupport::OnePile:
            return "na 1 palu (m=" + decimal2(0.7, written) + ")";
        case PileSupport::TwoPiles:
            return "na 2 palach (m=" + decimal2(0.8, written) + ")";
        case PileSupport::ThreeOrMorePiles:
            return "na co najmniej 3 palach (m=" + decimal2(0.9, written) + ")";
        case PileSupport::UnitFactor:
            return {};
    }
    // Reached only for a value that no case above names.
    return {};
}

std::string pileKind(const Project& p) {
    // A user pile is shown by the name the user gave it; any other type is shown by its table
    // entry.
    return p.pileType == kUserPileType ? p.userPile.name : PileTypeEntry(p.pileType);
}

std::string technology(const Project& p) {
    // Technology 0 is shown as "-".
    if (p.pileTechnology == 0)
        return "-";
    // NOTE: a bored technology brings the table's coefficients, and the user pile's own
    // eighteen are not used: a reader who typed them must be told.
    if (p.pileType == kUserPileType && IsBoredTechnology(p.pileTechnology))
        return TechnologyName(p.pileTechnology) + " (" + kTableCoefficientsOfUserPile + ")";
    return TechnologyName(p.pileTechnology);
}

void addPileLines(std::vector<ParameterLine>& out, const Project& p, const CalculationResult& r,
                  char written, const DiameterCaptions& captions) {
    const CalculationInputs& in = r.context.numbers;
    auto metres = [&](double v) { return decimal2(v, written) + " m"; };
    // A user pile gives its circumference and base area from the inputs. An expanded base gives
    // two lines, shaft and base. Any other pile gives a single diameter line, and both shaft and
    // diameter come from the context's calculated srednica.
    if (p.pileType == kUserPileType) {
        out.push_back({"Obwód przekroju trzonu pala:", metres(in.userCircumference.ToDouble())});
        out.push_back(
            {"Pole podstawy stopy pala:", decimal2(in.userBaseArea.ToDouble(), written) + " m2"});
    } else if (in.expandedBaseSize) {
        out.push_back({captions.shaft + ":", metres(r.context.srednica)});
        out.push_back({captions.base + ":", metres(in.expandedBaseSize->ToDouble())});
    } else {
        out.push_back({captions.diameter + ":", metres(r.context.srednica)});
    }
}

}  // namespace

std::vector<ParameterLine> NumberedParameters(const Project& p, const CalculationResult& r,
                                              char written, const DiameterCaptions& captions) {
    const CalculationInputs& in = r.context.numbers;
    // Each line is pushed even when its value is empty, so the order stays fixed: eleven lines, or
    // twelve for a user pile or an expanded base.
    std::vector<ParameterLine> out;
    out.push_back({"Świeży nasyp gruntowy:", topLayersText(in.freshFill, in.freshFillLayers,
                                                           "brak świeżego nasypu gruntowego")});
    out.push_back(
        {"Tarcie negatywne gruntu:", topLayersText(in.negativeFriction, in.negativeFrictionLayers,
                                                   "brak tarcia negatywnego gruntu")});
    out.push_back({"Woda gruntowa:", groundWaterText(in, written)});
    out.push_back({"Rodzaj pala:", pileKind(p)});
    out.push_back({"Technologia wykonania pala:", technology(p)});
    addPileLines(out, p, r, written, captions);
    out.push_back({"Długość pala w zwieńczeniu:", decimal2(in.capLength.ToDouble(), written) + " m"});
    out.push_back(
        {"Rzędna spodu zwieńczenia pala:", decimal2(in.headDepth.ToDouble(), written) + " m ppt"});
    out.push_back({"Oparcie fundamentu na palach:", supportText(in.support, written)});
    // A fixed factor of 1.1 written with one decimal, unlike the two-decimal values around it.
    out.push_back({"Współczynnik materiałowy dla tn:",
                   FormatNumber(1, 1.1, written) + " - dla tarcia negatywnego"});
    // No arrangement gives an empty value.
    const std::string kind = !in.arrangement                             ? ""
                             : *in.arrangement == PileArrangement::Group ? "grupa pali"
                                                                         : "pal pojedynczy";
    out.push_back({"Pal pojedynczy/grupa pali:", kind});
    return out;
}

GroupParameters GroupParameterValues(const Project& p, const CalculationResult& result,
                                     char written) {
    const CalculationContext& c = result.context;
    auto metres = [&](double value) { return decimal2(value, written) + " m"; };
    // The count is the project's text as typed; spacing, length and width come from the run's
    // context.
    return {p.pileGroupNo, metres(c.spacing), metres(c.group_length), metres(c.group_width)};
}

GroupOutline GroupOutlineOf(const CalculationResult& result) {
    const CalculationContext& c = result.context;
    // The perimeter and area are copied from the context as the run computed them, not worked out
    // again here.
    return {c.group_length, c.group_width, c.srednica, c.fz_perimeter, c.fz_area};
}

}  // namespace tervana
