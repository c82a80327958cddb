// The limits of physical sense checked after every other input check: a profile no deeper
// than 1000 m, depths, sizes and levels within 10000 m, ID/IL within what the standard's
// tables cover (else within -10..10) and at most 10000 piles. NOTE: without them a typing
// slip such as a bottom at 100000 m passed and the run then took minutes and hundreds of
// megabytes while the window stayed frozen.
// The pile itself is at most 10 m across, and the soil parameters and coefficients stay
// within what any soil and any technology can give: γm 0.1 to 2, Sp, Ss, Sw 0 to 2 (0 is the
// standard's own value where a technology takes no resistance), γ and γ' 0 to 50 kN/m3,
// q 0 to 100000 kPa, t and tn 0 to 1000 kPa. NOTE: a q of 99999999999 kPa, a material factor
// of 2^63 or a pile 9999.99 m wide passed before, and only made forces of astronomic size.
#include <cmath>
#include <optional>

#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"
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

// A limit as the messages write it: a whole number bare, else with one decimal.
std::string LimitText(double limit, char separator) {
    return FormatNumber(limit == std::floor(limit) ? 0 : 1, limit, separator);
}

void CheckMagnitude(Checker& c, const std::string& text, const char* what,
                    double limit = kMaxMagnitude) {
    const std::optional<double> v = ValueOf(c, text);
    if (v && !(std::fabs(*v) <= limit))
        c.Add(MessageCode::ValueTooLarge, {what, text, LimitText(limit, c.separator) + " m"});
}

// A size of the pile: within the pile limit when the run uses it, else only within the
// limit of every other size (a value left in a hidden field refuses nothing it did not).
void CheckPileSize(Checker& c, const std::string& text, const char* what, bool used) {
    CheckMagnitude(c, text, what, used ? kMaxPileSize : kMaxMagnitude);
}

struct Range {
    double lower, upper;
    const char* unit;  // "" or " kPa", " kN/m3"
};

constexpr Range kMaterialFactor{kMinMaterialFactor, kMaxMaterialFactor, ""};
constexpr Range kCoefficient{0, kMaxCoefficient, ""};
constexpr Range kUnitWeight{0, kMaxUnitWeight, " kN/m3"};
constexpr Range kBaseResistance{0, kMaxBaseResistance, " kPa"};
constexpr Range kShaftResistance{0, kMaxShaftResistance, " kPa"};

bool Outside(double v, const Range& range) {
    return !(v >= range.lower && v <= range.upper);
}

void CheckLayerValue(Checker& c, std::size_t i, const std::optional<double>& v, const char* what,
                     const Range& range) {
    if (!v || !Outside(*v, range))
        return;
    c.Add(MessageCode::LayerValueOutOfRange,
          {what, std::to_string(i + 1), FormatNumber(2, *v, c.separator),
           LimitText(range.lower, c.separator), LimitText(range.upper, c.separator) + range.unit});
}

void CheckLayerParameters(Checker& c, std::size_t i) {
    const InputRow& r = c.p.layers[i];
    CheckLayerValue(c, i, r.Gm, "współczynnika materiałowego γm", kMaterialFactor);
    // A unit weight of 0 or less has been refused with the soil profile already.
    const auto heavy = [](const std::optional<double>& v) {
        return v > 0.0 ? v : std::optional<double>();
    };
    CheckLayerValue(c, i, heavy(r.Gamma), "ciężaru objętościowego γ", kUnitWeight);
    CheckLayerValue(c, i, heavy(r.Gamma_p), "ciężaru objętościowego γ'", kUnitWeight);
    CheckLayerValue(c, i, r.Q, "jednostkowego oporu gruntu pod podstawą pala q", kBaseResistance);
    CheckLayerValue(c, i, r.T, "jednostkowego oporu gruntu na pobocznicy pala t", kShaftResistance);
    CheckLayerValue(c, i, r.Tn, "jednostkowego tarcia negatywnego gruntu tn", kShaftResistance);
    // The coefficients of a user pile's layers are copies of its table, checked there by
    // their own fields; only the values typed into the grid are checked here for it.
    const bool userPile = c.p.pileType == kUserPileType;
    const struct {
        const std::optional<double>& value;
        const std::optional<int>& typed;
        const char* what;
    } coefficients[] = {{r.Sp, r.ZmianaSp, "współczynnika technologicznego Sp"},
                        {r.Ss, r.ZmianaSs, "współczynnika technologicznego Ss"},
                        {r.Sw, r.ZmianaSw, "współczynnika technologicznego Sw"}};
    for (const auto& k : coefficients)
        if (!userPile || k.typed == 1)
            CheckLayerValue(c, i, k.value, k.what, kCoefficient);
}

// ID or IL within what the standard's tables cover: ID from 0 to 1 for a non-cohesive soil,
// IL up to 1 (the liquid limit, where the tables of the unit weights and of tgα end) for a
// cohesive one, whose "IL < 0" column has no lower end; any other soil only within the limits
// of physical sense. NOTE: outside them q and t came out 0 and a length could still be graded
// correct.
void CheckIndex(Checker& c, std::size_t i) {
    const InputRow& r = c.p.layers[i];
    if (!r.IDIL)
        return;
    const double x = *r.IDIL;
    const std::string number = std::to_string(i + 1), name = r.Nazwa.value_or("");
    const std::string value = FormatNumber(2, x, c.separator);
    const SoilCategory category = SoilCategoryOf(SoilClassCode(name));
    if (category == SoilCategory::NonCohesive && !(x >= kMinDensityIndex && x <= kMaxDensityIndex))
        c.Add(MessageCode::DensityIndexOutOfRange,
              {number, name, value, FormatNumber(2, kMinDensityIndex, c.separator),
               FormatNumber(2, kMaxDensityIndex, c.separator)});
    else if (category == SoilCategory::Cohesive && !(x <= kMaxLiquidityIndex))
        c.Add(MessageCode::LiquidityIndexOutOfRange,
              {number, name, value, FormatNumber(2, kMaxLiquidityIndex, c.separator)});
    else if (!(std::fabs(x) <= kMaxIdil))
        c.Add(MessageCode::IdilOutOfRange, {number, name, value});
}

void CheckLayerLimits(Checker& c) {
    bool tooDeep = false;
    for (std::size_t i = 0; i < c.p.layers.size(); ++i) {
        const InputRow& r = c.p.layers[i];
        if (r.H && !(round2(*r.H) <= kMaxProfileDepth))
            tooDeep = true;
        CheckIndex(c, i);
        CheckLayerParameters(c, i);
    }
    if (tooDeep)
        c.Add(MessageCode::ProfileTooDeep);
}

// The column headings of the coefficient table, in the order of UserCoefficientGroup.
constexpr const char* kUserGroups[] = {
    "piaski drobne i piaski pylaste, ID > 0.67",
    "piaski drobne i piaski pylaste, ID = 0.67 ÷ 0.20",
    "pozostałe grunty niespoiste, ID > 0.67",
    "pozostałe grunty niespoiste, ID = 0.67 ÷ 0.20",
    "grunty spoiste, IL < 0",
    "grunty spoiste, IL = 0 ÷ 0.75",
};

void CheckUserPileLimits(Checker& c) {
    const UserPile& u = c.p.userPile;
    const bool used = c.p.pileType == kUserPileType;
    CheckPileSize(c, u.diameter, "średnicy trzonu pala użytkownika", used);
    CheckMagnitude(c, u.circumference, "obwodu przekroju trzonu pala użytkownika",
                   used ? kMaxPilePerimeter : kMaxMagnitude);
    CheckMagnitude(c, u.frictionReductionLength,
                   "długości odcinka redukcji oporów na pobocznicy pala");
    if (!used)
        return;
    if (const std::optional<double> area = ValueOf(c, u.baseArea);
        area && !(*area <= kMaxPileBaseArea))
        c.Add(MessageCode::ValueTooLarge, {"pola podstawy pala użytkownika", u.baseArea,
                                           LimitText(kMaxPileBaseArea, c.separator) + " m2"});
    static constexpr const char* kNames[] = {"Sp", "Ss", "Sw"};
    for (std::size_t k = 0; k < u.coefficients.size(); ++k) {
        const std::optional<double> v = ValueOf(c, u.coefficients[k]);
        if (v && Outside(*v, kCoefficient))
            c.Add(MessageCode::UserCoefficientOutOfRange,
                  {kNames[k % 3], kUserGroups[k / 3], u.coefficients[k],
                   LimitText(kCoefficient.lower, c.separator),
                   LimitText(kCoefficient.upper, c.separator)});
    }
}

}  // namespace

void CheckPhysicalLimits(Checker& c) {
    const Project& p = c.p;
    CheckLayerLimits(c);
    CheckMagnitude(c, p.groundLevel, "rzędnej terenu");
    CheckMagnitude(c, p.groundWaterZ, "rzędnej ustabilizowanego zwierciadła wody gruntowej");
    CheckPileSize(c, p.pileDiameter, "średnicy pala/długości boku pala", true);
    CheckPileSize(c, p.expandedBase.baseText, "poszerzonej średnicy podstawy pala",
                  p.pileType != kUserPileType && p.expandedBase.withExpandedBase == 1);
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
    CheckUserPileLimits(c);
}

}  // namespace tervana::validation
