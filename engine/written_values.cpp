/*
 * Copies the project and rounds each soil layer number and each listed number field to two
 * decimals by formatting and parsing them back, as a save would. Values that are empty, not finite
 * or not numbers stay unchanged.
 */
#include "engine/written_values.h"

#include <cmath>

#include "engine/numbers.h"

namespace tervana {

namespace {

void Round(std::optional<double>& value) {
    if (!value || !std::isfinite(*value))
        return;
    // A round trip with '.', so 0.004 becomes "0.00" and then 0.0.
    try {
        *value = ParseNumber(FormatNumber(2, *value, '.'), '.');
    } catch (const ConversionError&) {
    }
}

void Round(std::string& text, char separator) {
    if (text.empty())
        return;
    try {
        // Text that is no number throws here and so stays as typed.
        text = FormatNumber(2, FieldToNumber(text, separator), separator);
    } catch (const ConversionError&) {
    }
}

}  // namespace

Project AsWritten(const Project& p, char separator) {
    Project w = p;
    for (InputRow& r : w.layers)
        for (std::optional<double>* v : {&r.H, &r.IDIL, &r.Gm, &r.Gamma, &r.Gamma_p, &r.Q, &r.T,
                                         &r.Tn, &r.Sp, &r.Ss, &r.Sw})
            Round(*v);
    for (std::string* t :
         {&w.groundLevel, &w.groundWaterZ, &w.pileGroupDistance, &w.pileGroupLength,
          &w.pileGroupWidth, &w.pileDiameter, &w.expandedBase.baseText, &w.pileHeadZ,
          &w.pileHeadInFoundation, &w.interpolationLevelZ, &w.minNtRequiredValue,
          &w.minNwRequiredValue, &w.userPile.diameter, &w.userPile.circumference,
          &w.userPile.baseArea, &w.userPile.frictionReductionLength})
        Round(*t, separator);
    // Each user pile coefficient is a field of its own and is rounded the same way.
    for (std::string& c : w.userPile.coefficients)
        Round(c, separator);
    return w;
}

}  // namespace tervana
