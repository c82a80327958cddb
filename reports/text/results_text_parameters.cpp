// The parameters section of the text results file: the soil layers as the Input table holds
// them and the numbered lines describing fill, friction, water, pile and group.
#include <algorithm>
#include <string>

#include "engine/numbers.h"
#include "reports/override_marks.h"
#include "reports/report_parameters.h"
#include "reports/text/results_text_sections.h"
#include "reports/text_fields.h"

namespace tervana {

namespace {

const char* const kSoilHeader1 =
    "                                    Z      ID/IL  Gamma  Gamma_p  Wsp. mat.    q       t "
    "      tn    ";
const char* const kSoilHeader2 =
    "     Nr  Nazwa gruntu            [m ppt]    [-]  [kN/m3] [kN/m3]    [-]      [kPa]   [kPa]"
    "    [kPa]    ";

// The name column is 22 characters wide, or as wide as the longest name.
constexpr std::size_t kNameWidth = 22;

std::size_t nameColumnWidth(const std::vector<InputRow>& layers) {
    std::size_t width = kNameWidth;
    for (const InputRow& l : layers) {
        const std::string& name = l.Nazwa ? *l.Nazwa : std::string();
        // UTF-8 characters: every byte that does not continue one.
        width = std::max<std::size_t>(width, std::count_if(name.begin(), name.end(), [](char c) {
                                          return (c & 0xC0) != 0x80;
                                      }));
    }
    return width;
}

// A header line with the name column widened by `extra` blanks.
std::string soilHeader(const char* line, std::size_t extra) {
    std::string text = line;
    // The name column ends at character 31 of the line (all of it ASCII up to there).
    return text.insert(31, extra, ' ');
}

std::string soilLine(const InputRow& layer, bool negativeFriction, std::size_t nameWidth) {
    std::string line = PadLeft(std::to_string(layer.Nr.value_or(0)), 6);
    line += "   " + PadRight(layer.Nazwa.value_or(""), nameWidth);
    line += FixedField(8, 2, layer.H.value_or(0));
    line += FixedField(8, 2, layer.IDIL.value_or(0));
    line += FixedField(8, 1, layer.Gamma.value_or(0));
    line += FixedField(8, 1, layer.Gamma_p.value_or(0));
    line += FixedField(9, 2, layer.Gm.value_or(0));
    line += FixedField(11, 1, layer.Q.value_or(0));
    line += FixedField(7, 1, layer.T.value_or(0));
    line += negativeFriction ? FixedField(8, 1, layer.Tn.value_or(0)) : PadLeft("0.0", 8);
    return line;
}

// The numbered lines: two blanks, the counter from 2 on, the label padded to one width and
// its value.
void writeNumberedLines(TextLines& out, const std::vector<ParameterLine>& lines) {
    int counter = 2;
    for (const ParameterLine& line : lines)
        out.add("  " + std::to_string(counter++) + PadRight(". " + line.label, 37) + line.value);
}

void writeGroupLines(TextLines& out, const GroupParameters& g) {
    out.add("      - Rozstaw osiowy pali:            " + g.spacing);
    out.add("      - Długość grupy pali:             " + g.length);
    out.add("      - Szerokość grupy pali:           " + g.width);
    out.add("      - Liczba pali w grupie:           " + g.count);
}

}  // namespace

void WriteParameters(TextLines& out, const Project& p, const CalculationResult& r, char separator,
                     bool spellGreek) {
    out.add("PARAMETRY OBLICZEŃ");
    out.blank();
    out.add("  1. Charakterystyka podłoża gruntowego");
    out.blank();
    // NOTE: a longer name ("Glina piaszczysta zwięzła") pushed the rest of its line out of
    // the columns; the column is as wide as the longest name, header included.
    const std::size_t nameWidth = nameColumnWidth(p.layers);
    out.add(soilHeader(kSoilHeader1, nameWidth - kNameWidth));
    out.add(soilHeader(kSoilHeader2, nameWidth - kNameWidth));
    out.blank();
    const CalculationInputs& in = r.context.numbers;
    const bool negativeFriction = in.negativeFriction == NegativeFriction::Layers;
    for (const InputRow& layer : p.layers)
        out.add(soilLine(layer, negativeFriction, nameWidth));
    out.blank();
    if (const auto own = OverrideLines(p, separator, '.'); !own.empty()) {
        out.add(std::string("  ") + kOverridesHeading);
        for (std::string line : own) {
            // Windows-1250 has no γ: the symbol is spelt as the verification's lines spell it.
            if (spellGreek)
                for (std::size_t at = line.find("γ"); at != std::string::npos;
                     at = line.find("γ", at))
                    line.replace(at, std::string("γ").size(), "gamma");
            out.add("   - " + line);
        }
        out.blank();
    }

    writeNumberedLines(out, NumberedParameters(p, r, '.'));
    if (in.arrangement == PileArrangement::Group)
        writeGroupLines(out, GroupParameterValues(p, r, '.'));
}

}  // namespace tervana
