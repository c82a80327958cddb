// The values a calculation run used before it rounded them, for the calculation sheet of one
// pile length. The run fills a trace only when its caller passes one; the plain run pays one
// null-pointer test at each place that would record.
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

// One computation level, in the order of the Calc table.
struct LevelTrace {
    double z = 0;
    BaseTrace base;                  // the values of the row as the run left them
    bool baseRecomputed = false;     // the normative analysis took a weaker layer's qrmax
    std::optional<BaseTrace> below;  // the layer below a boundary (qr2, Np2)
    Decimal tr, trw, ns, nw;         // unit shaft resistances and slice capacities
    Decimal trneg, tn;               // negative skin friction of the slice
    Decimal m2;                      // m2 before round2 (1 when no formula applies)
    std::optional<Decimal> rn, mn;   // group: stress-zone radius and mn before round2
    Decimal m1, m1w;                 // the m1 curve at r/R before round2
};

// One candidate pile length, in the order of the Output table.
struct LengthTrace {
    Decimal nw, nt, ntgr, nwgr;
};

// The interpolation level below one weak run (option "Dla spągu każdej nienośnej warstwy
// gruntu"): h and γ of every layer above the run's bottom, Σ h·γ, γ of the layer below the run,
// hz and the level before round2.
struct RunLevelTrace {
    double bottom = 0;
    std::vector<std::pair<double, double>> layers;
    Decimal sum;
    double gammaBelow = 0;
    Decimal hz, level;
};

struct CalculationTrace {
    // The pile section before round3.
    Decimal baseArea, perimeter, equivalentDiameter;
    // The global interpolation level: h and γ of the layers above it, Σ h·γ over them, γ of
    // the layer below them and the depth the level is measured up from.
    std::vector<std::pair<double, double>> weakLayers;
    Decimal weakSum;
    double gammaBelow = 0, weakBottom = 0;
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
