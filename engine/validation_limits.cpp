// The limits of physical sense checked after every other input check: a profile no deeper
// than 1000 m, depths, sizes and levels within 10000 m, ID/IL within -10..10 and at most
// 10000 piles. NOTE: without them a typing slip such as a bottom at 100000 m passed and the
// run then took minutes and hundreds of megabytes while the window stayed frozen.
#include <cmath>
#include <optional>

#include "engine/validation_checks.h"

namespace tervana::validation {

namespace {

// A field's number, or nullopt when it is empty or no number: those are the business of the
// checks before, so that a limit never stops validation with a conversion error.
std::optional<double> ValueOf(const Checker& c, const std::string& text) {
    if (text.empty())
        return std::nullopt;
    try {
        return FieldToNumber(text, c.separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

void CheckMagnitude(Checker& c, const std::string& text, const char* what) {
    const std::optional<double> v = ValueOf(c, text);
    if (v && !(std::fabs(*v) <= kMaxMagnitude))
        c.Add(MessageCode::ValueTooLarge, {what, text});
}

void CheckLayerLimits(Checker& c) {
    bool tooDeep = false;
    for (std::size_t i = 0; i < c.p.layers.size(); ++i) {
        const InputRow& r = c.p.layers[i];
        if (r.H && !(round2(*r.H) <= kMaxProfileDepth))
            tooDeep = true;
        if (r.IDIL && !(std::fabs(*r.IDIL) <= kMaxIdil))
            c.Add(MessageCode::IdilOutOfRange,
                  {std::to_string(i + 1), FormatNumber(2, *r.IDIL, c.separator)});
    }
    if (tooDeep)
        c.Add(MessageCode::ProfileTooDeep);
}

}  // namespace

void CheckPhysicalLimits(Checker& c) {
    const Project& p = c.p;
    CheckLayerLimits(c);
    CheckMagnitude(c, p.groundLevel, "rzędnej terenu");
    CheckMagnitude(c, p.groundWaterZ, "rzędnej ustabilizowanego zwierciadła wody gruntowej");
    CheckMagnitude(c, p.pileDiameter, "średnicy pala/długości boku pala");
    CheckMagnitude(c, p.expandedBase.baseText, "poszerzonej średnicy podstawy pala");
    CheckMagnitude(c, p.pileHeadZ, "rzędnej spodu zwieńczenia pala");
    CheckMagnitude(c, p.pileHeadInFoundation, "długości pala w zwieńczeniu");
    if (p.pileGroup == 1) {
        CheckMagnitude(c, p.pileGroupDistance, "rozstawu osiowego pali w grupie");
        CheckMagnitude(c, p.pileGroupLength, "długości prostokątnej grupy pali");
        CheckMagnitude(c, p.pileGroupWidth, "szerokości prostokątnej grupy pali");
        const std::optional<long long> count = WholeNumber(p.pileGroupNo);
        if (count && *count > kMaxPileCount)
            c.Add(MessageCode::PileCountTooLarge);
    }
    CheckMagnitude(c, p.interpolationLevelZ, "poziomu interpolacji oporów q i t");
    CheckMagnitude(c, p.lengthRangeBegin, "początku przedziału długości pala");
    CheckMagnitude(c, p.lengthRangeEnd, "końca przedziału długości pala");
    const UserPile& u = p.userPile;
    CheckMagnitude(c, u.diameter, "średnicy trzonu pala użytkownika");
    CheckMagnitude(c, u.circumference, "obwodu przekroju trzonu pala użytkownika");
    CheckMagnitude(c, u.frictionReductionLength,
                   "długości odcinka redukcji oporów na pobocznicy pala");
}

}  // namespace tervana::validation
