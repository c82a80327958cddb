// The parameters section of the text results file: the soil layers as the Input table holds
// them and the numbered lines describing fill, friction, water, pile and group.
#include <string>

#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "reports/results_text_sections.h"
#include "reports/text_fields.h"

namespace tervana {

namespace {

const char* const kSoilHeader1 =
    "                                    Z      ID/IL  Gamma  Gamma_p  Wsp. mat.    q       t "
    "      tn    ";
const char* const kSoilHeader2 =
    "     Nr  Nazwa gruntu            [m ppt]    [-]  [kN/m3] [kN/m3]    [-]      [kPa]   [kPa]"
    "    [kPa]    ";

// Builds one fixed-width soil row. Nr is padded to 6 characters and the name to 22, then each
// value takes a fixed width and number of decimals. An unset number prints as 0 and an unset name
// prints as blanks.
std::string soilLine(const InputRow& layer, bool negativeFriction) {
    std::string line = PadLeft(std::to_string(layer.Nr.value_or(0)), 6);
    line += "   " + PadRight(layer.Nazwa.value_or(""), 22);
    line += FixedField(8, 2, layer.H.value_or(0));
    line += FixedField(8, 2, layer.IDIL.value_or(0));
    line += FixedField(8, 1, layer.Gamma.value_or(0));
    line += FixedField(8, 1, layer.Gamma_p.value_or(0));
    line += FixedField(9, 2, layer.Gm.value_or(0));
    line += FixedField(11, 1, layer.Q.value_or(0));
    line += FixedField(7, 1, layer.T.value_or(0));
    // When negative friction is off, the tn column always shows 0.0, whatever Tn the layer holds.
    line += negativeFriction ? FixedField(8, 1, layer.Tn.value_or(0)) : PadLeft("0.0", 8);
    return line;
}

// "brak …" when the top layers are not chosen or their count is 0, the layers otherwise; an
// unchosen option gives an empty text.
std::string topLayersText(const std::optional<int>& choice, const std::string& count,
                          const char* none) {
    // An unset choice gives empty text. A choice of 0, or a count that parses to 0, gives the
    // `none` text. Otherwise the count string is appended as typed, so a count of "3" gives
    // "występuje w warstwach nr 1÷3".
    if (!choice)
        return {};
    if (*choice == 0 || FieldToInteger(count) == 0)
        return none;
    if (FieldToInteger(count) == 1)
        return "występuje w warstwie nr 1";
    return "występuje w warstwach nr 1÷" + count;
}

// An unset option gives empty text and 0 means no water. Any other value prints the typed depth,
// parsed with `separator` and shown with two decimals.
std::string groundWaterText(const Project& p, char separator) {
    if (!p.groundWater)
        return {};
    if (*p.groundWater == 0)
        return "brak wody gruntowej";
    return "poziom ustabilizowanego zwierciadła " +
           FileDecimal2(FieldToNumber(p.groundWaterZ, separator)) + " m ppt";
}

// The support option m = 0.7, 0.8 or 0.9; the hidden option m = 1.0 has no text.
std::string supportText(const std::optional<int>& option) {
    // An unset option is read as 0, so it also falls to the default and prints no text.
    switch (option.value_or(0)) {
        case 1:
            return "na 1 palu (m=" + FileDecimal2(0.7) + ")";
        case 2:
            return "na 2 palach (m=" + FileDecimal2(0.8) + ")";
        case 3:
            return "na co najmniej 3 palach (m=" + FileDecimal2(0.9) + ")";
        default:
            return {};
    }
}

std::string pileKind(const Project& p) {
    // For a user pile, the user's own name replaces the catalogue entry.
    return p.pileType == kUserPileType ? p.userPile.name : PileTypeEntry(p.pileType);
}

std::string technology(const Project& p) {
    // Technology 0 prints as "-" rather than being looked up by name.
    return p.pileTechnology == 0 ? "-" : TechnologyName(p.pileTechnology);
}

// The numbered lines: two blanks, the counter from 2 on, the label and its value.
class NumberedLines {
public:
    // Holds a reference to `out`, so it must not outlive that TextLines.
    explicit NumberedLines(TextLines& out) : out_(out) {}
    void add(const std::string& label, const std::string& value) {
        out_.add("  " + std::to_string(counter_++) + label + value);
    }

private:
    TextLines& out_;
    // Starts at 2 because item 1 is the soil heading, which WriteParameters writes itself. The
    // order of the add calls therefore fixes every number.
    int counter_ = 2;
};

// A user pile or an expanded base adds two numbered lines, and any other pile adds one. This
// shifts the numbers that follow: the cap-length line is item 9 with a user pile and item 8 for a
// plain pile.
void writePileSection(NumberedLines& n, const Project& p, const CalculationResult& r,
                      char separator) {
    if (p.pileType == kUserPileType) {
        n.add(". Obwód przekroju trzonu pala:       ",
              FileDecimal2(FieldToNumber(p.userPile.circumference, separator)) + " m");
        n.add(". Pole podstawy stopy pala:          ",
              FileDecimal2(FieldToNumber(p.userPile.baseArea, separator)) + " m2");
    } else if (p.expandedBase.withExpandedBase.value_or(0) == 1) {
        // The shaft diameter comes from the calculation context, while the base diameter is parsed
        // from the project's text.
        n.add(". Średnica trzonu pala:              ", FileDecimal2(r.context.srednica) + " m");
        n.add(". Średnica podstawy pala:            ",
              FileDecimal2(FieldToNumber(p.expandedBase.baseText, separator)) + " m");
    } else {
        n.add(". Średnica pala / szerokość boku:    ", FileDecimal2(r.context.srednica) + " m");
    }
}

// These lines are written to `out` directly, so they take no number. They appear indented under
// the group item.
void writeGroupLines(TextLines& out, const Project& p, char separator) {
    auto metres = [&](const std::string& text) {
        return FileDecimal2(FieldToNumber(text, separator)) + " m";
    };
    out.add("      - Rozstaw osiowy pali:            " + metres(p.pileGroupDistance));
    out.add("      - Długość grupy pali:             " + metres(p.pileGroupLength));
    out.add("      - Szerokość grupy pali:           " + metres(p.pileGroupWidth));
    // The pile count is printed as the typed text, with no parsing.
    out.add("      - Liczba pali w grupie:           " + p.pileGroupNo);
}

}  // namespace

void WriteParameters(TextLines& out, const Project& p, const CalculationResult& r, char separator) {
    out.add("PARAMETRY OBLICZEŃ");
    out.blank();
    out.add("  1. Charakterystyka podłoża gruntowego");
    out.blank();
    out.add(kSoilHeader1);
    out.add(kSoilHeader2);
    out.blank();
    // This flag decides whether the tn column shows each layer's value or 0.0.
    const bool negativeFriction = p.negativeFriction.value_or(0) == 1;
    for (const InputRow& layer : p.layers)
        out.add(soilLine(layer, negativeFriction));
    out.blank();

    NumberedLines n(out);
    n.add(". Świeży nasyp gruntowy:             ",
          topLayersText(p.recentSoilLayer, p.recentSoilLayerNo, "brak swieżego nasypu gruntowego"));
    n.add(
        ". Tarcie negatywne gruntu:           ",
        topLayersText(p.negativeFriction, p.negativeFrictionNo, "brak tarcia negatywnego gruntu"));
    n.add(". Woda gruntowa:                     ", groundWaterText(p, separator));
    n.add(". Rodzaj pala:                       ", pileKind(p));
    n.add(". Technologia wykonania pala:        ", technology(p));
    writePileSection(n, p, r, separator);
    n.add(". Długość pala w zwieńczeniu:        ",
          FileDecimal2(FieldToNumber(p.pileHeadInFoundation, separator)) + " m");
    n.add(". Rzędna spodu zwieńczenia pala:     ",
          FileDecimal2(FieldToNumber(p.pileHeadZ, separator)) + " m ppt");
    n.add(". Oparcie fundamentu na palach:      ", supportText(p.pileNoInFoundation));
    // The label already contains the value, so an empty string is passed.
    n.add(". Współczynnik materiałowy dla tn:   1.1 - dla tarcia negatywnego", "");
    // An unset option gives empty text, 1 means a group, and any other value means a single pile.
    const std::string kind =
        !p.pileGroup ? "" : (*p.pileGroup == 1 ? "grupa pali" : "pal pojedynczy");
    n.add(". Pal pojedynczy/grupa pali:         ", kind);
    // Must follow the group line so that the spacing, length, width and count appear beneath it.
    if (p.pileGroup.value_or(0) == 1)
        writeGroupLines(out, p, separator);
}

}  // namespace tervana
