// The values a calculation run used before it rounded them, and the choices it made that the
// tables do not keep, for the calculation sheet of one pile length. The run fills a trace only
// when its caller passes one; the plain run pays one null-pointer test at each place that
// would record.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/decimal.h"

namespace tervana {

// The base values of one level for one soil: the span and the quotient before round2.
struct BaseTrace {
    Decimal span;  // hc: critical depth of the soil [m]
    Decimal qr;    // qr = qrmax·(Z − RzHz)/hc, limited to 0 … qrmax [kPa]
    Decimal np;    // Np = Sp·qr·Ap [kN]
};

// A weaker layer's qrmax that the normative analysis took for a level, and what it replaced.
struct AdoptedBase {
    double replaced = 0;                   // qrmax before [kPa]
    double adopted = 0;                    // qrmax after, round2 [kPa]
    double spReplaced = 0, spAdopted = 0;  // Sp before and after, with the weaker layer's q
    bool below = false;                    // the weaker layer lies below the base (else above it)
    double boundary = 0;                   // depth of the change of soil [m ppt]
    int soil = 0;                          // soil file code of the weaker layer
    // The level's own base values before the adoption: the trace, and qr and Np as stored.
    BaseTrace before;
    double qrBefore = 0, npBefore = 0;
};

// Why a slice adds nothing to the stress zone of a group (or that it does).
enum class ZoneSlice { Counts, AboveHead, NegativeFriction, Fill, DrivenNonCohesive };

// Why m2 has the value it has.
enum class M2Case {
    NotDriven,  // m2 < 1 only for driven piles
    Cohesive,   // … in non-cohesive soil
    NotLoose,   // … with ID < 0.33
    Wide,       // r ≥ 4·d: 1
    Formula1,   // 3·d ≤ r < 4·d: 1.6 − 0.15·r/d
    Formula2,   // 2.5·d ≤ r < 3·d: 2.05 − 0.3·r/d
    Close,      // r < 2.5·d: 1.3
};

// The embedment of a level as the analysis took it.
struct EmbedmentTrace {
    // Np of the level when its minimum was set, and the Ns its capacity counts (down to the
    // base, or to the shaft reduction above an expanded base) [kN].
    double np = 0, nssum = 0;
    Decimal ratio;  // the embedment ratio before round2
    // A joint ratio: J, the ratio of the bearing layers above that it adds, and the level
    // whose ratio J was taken from (the last level above the change of soil).
    std::optional<Decimal> joint;
    double jointFrom = 0;
};

// The next change of soil below a level, as the analysis of the soil under the base met it.
struct SoilChangeTrace {
    double depth = 0;                  // S [m ppt]
    int soilAbove = 0, soilBelow = 0;  // soil file codes at S and just below it
    double qrmax = 0, sp = 0;          // qrmax and Sp of the level at S
    double qrmax2 = 0, spBelow = 0;    // qrmax of the layer below and its Sp
    bool weaker = false;               // qrmax2·Sp(below) < qrmax·Sp
};

// One computation level, in the order of the Calc table.
struct LevelTrace {
    double z = 0;
    bool submerged = false;              // the interval above the level is under water (γ')
    Decimal sigma;                       // the overburden σ = Σ h·γ before round2 [kPa]
    BaseTrace base;                      // the values of the row as the run left them
    std::vector<AdoptedBase> adoptions;  // in the order the analysis made them
    std::optional<BaseTrace> below;      // the layer below a boundary (qr2, Np2)
    Decimal tr, trw, ns, nw;             // unit shaft resistances and slice capacities
    Decimal trneg, tn;                   // negative skin friction of the slice
    Decimal m2;                          // m2 before round2 (1 when no formula applies)
    M2Case m2Case = M2Case::NotDriven;
    std::optional<Decimal> rn, mn;  // group: stress-zone radius and mn before round2
    double rnFrom = 0;              // the level whose Tn and σ gave rn
    Decimal m1, m1w;                // the m1 curve at r/R before round2
    ZoneSlice zone = ZoneSlice::AboveHead;
    bool zoneRestarts = false;  // in a weak run thicker than 0.5 m: R = d/2
    // Group: the substitute foundation's base (qrFz, NpFz), the layer below a boundary, and
    // its slices before round2.
    BaseTrace baseFz;
    std::optional<BaseTrace> belowFz;
    Decimal nsFz, nwFz, tnFz;
    std::optional<EmbedmentTrace> embedment;
    std::optional<SoilChangeTrace> soilChange;
};

// One candidate pile length, in the order of the Output table.
struct LengthTrace {
    Decimal nw, nt, ntgr, nwgr;
    Decimal ntFz, nwFz;  // group
};

// One layer of the profile as the interpolation level weighs it: its bottom and thickness,
// its part above the groundwater table with γ and its part below with γ' (each part round2,
// as the thickness is; a layer wholly on one side has 0 on the other).
struct LayerWeight {
    double bottom = 0, h = 0;
    double gamma = 0, gammaSubmerged = 0;  // γ and γ' [kN/m3]
    double hAbove = 0, hBelow = 0;         // [m]
    // h·γ above the water plus h·γ' below it [kPa].
    Decimal Weight() const {
        return Decimal::FromDouble(hAbove) * Decimal::FromDouble(gamma) +
               Decimal::FromDouble(hBelow) * Decimal::FromDouble(gammaSubmerged);
    }
};

// The unit weight that divides the overburden of an interpolation level: that of the layer
// just below the weak layers, on the side of the water table where their bottom lies.
struct DividingWeight {
    double gamma = 0;
    bool submerged = false;  // γ' (the bottom of the weak layers at or below the water table)
};

// The interpolation level below one weak run (option "Dla spągu każdej nienośnej warstwy
// gruntu"): the layers above the run's bottom (the first `count` of the profile), Σ h·γ, hz
// and the level before round2; the layer below the run is layer `count`.
struct RunLevelTrace {
    double bottom = 0;
    std::size_t count = 0;
    Decimal sum;
    Decimal hz, level;
    DividingWeight below;
};

struct CalculationTrace {
    // The pile section before round3.
    Decimal baseArea, perimeter, equivalentDiameter;
    // Group: the diameter of the substitute foundation's base Dfz = √(4·A·B/π).
    Decimal substituteDiameter;
    // The groundwater table, when there is one [m ppt], and the layers of the profile.
    std::optional<double> waterLevel;
    std::vector<LayerWeight> layers;
    // The global interpolation level: the first `weakCount` layers, Σ h·γ over them, the
    // depth the level is measured up from; the layer below them is layer `weakCount`.
    std::size_t weakCount = 0;
    Decimal weakSum;
    double weakBottom = 0;
    DividingWeight weakBelow;
    std::vector<RunLevelTrace> runLevels;  // in depth order
    std::vector<LevelTrace> levels;
    std::vector<LengthTrace> lengths;

    // The level at depth z (the levels are unique); nullptr when none. The run asks mostly
    // for the level it has just added, so the search starts from the deepest.
    LevelTrace* LevelAt(double z) {
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            if (it->z == z)
                return &*it;
        return nullptr;
    }
    const LevelTrace* LevelAt(double z) const {
        return const_cast<CalculationTrace*>(this)->LevelAt(z);
    }
};

}  // namespace tervana
