// Hand-built Calc rows and contexts for the stages that read the Calc table, so that each
// case shows exactly the values that decide it.
#pragma once

#include <vector>

#include "engine/calc_tables.h"

namespace tervana::testing {

// A level with the coefficients of a single pile (m1 = m1w = m2 = mn = 1) and zero sums.
inline CalcRow Level(double z) {
    CalcRow r;
    r.Z = z;
    r.M1 = r.M1w = r.M2 = r.Mn = 1.0;
    r.Np = r.Nssum = r.Tnsum = r.Nwsum = 0.0;
    return r;
}

// Levels at the given depths, each H the distance to the level above (the first from 0).
inline std::vector<CalcRow> Levels(const std::vector<double>& depths) {
    std::vector<CalcRow> rows;
    double prev = 0;
    for (double z : depths) {
        rows.push_back(Level(z));
        rows.back().H = z - prev;
        prev = z;
    }
    return rows;
}

inline CalculationContext SinglePile(double head, double cap, double m = 0.7) {
    CalculationContext c;
    c.head_depth = head;
    c.cap_length = cap;
    c.m_factor = m;
    c.srednica = c.srednica_sprowadzona = 0.4;
    c.base_area = 0.126;
    return c;
}

inline CalculationContext Group(double head, double cap, int piles, double m = 0.9) {
    CalculationContext c = SinglePile(head, cap, m);
    c.group = true;
    c.pile_count = piles;
    c.group_length = c.group_width = 3.0;
    c.fz_area = 3.4 * 3.4;
    c.fz_perimeter = 4 * 3.4;
    c.spacing = 1.2;
    return c;
}

}  // namespace tervana::testing

namespace tervana::testing {

// One soil of a hand-built profile: its bottom, class, index, bearing flag, design Qrmax and
// Sp. Gamma tells a water-table split from a change of soil.
struct Soil {
    double bottom;
    int kod;
    double idil;
    int nosny;
    double qrmax;
    double sp = 1.0;
    double gamma = 18.0;
};

// Calc rows at the given levels as the level computation leaves them for the normative
// analysis: each level carries the soil of the interval above it; the base resistance is
// fully developed (RzHz far above), none at or above the head; a level at a soil bottom is a
// boundary (P = 2) with the values of the soil below. Nssum exceeds Np everywhere.
inline std::vector<CalcRow> Profile(const std::vector<Soil>& soils,
                                    const std::vector<double>& levels,
                                    const CalculationContext& ctx) {
    std::vector<CalcRow> rows = Levels(levels);
    for (CalcRow& r : rows) {
        std::size_t k = 0;
        while (k + 1 < soils.size() && soils[k].bottom < *r.Z)
            ++k;
        const Soil& s = soils[k];
        r.Kod = s.kod;
        r.IDIL = s.idil;
        r.Nosny = s.nosny;
        r.Gamma = s.gamma;
        r.Sp = s.sp;
        r.RzHz = -30.0;
        r.Qrmax = r.Qr = *r.Z > ctx.head_depth + 0.001 ? s.qrmax : 0.0;
        r.Np = *r.Qr * s.sp * ctx.base_area;
        r.Nssum = 10000.0;
        if (*r.Z == s.bottom && k + 1 < soils.size()) {
            const Soil& b = soils[k + 1];
            r.P = 2;
            r.Qrmax2 = r.Qr2 = b.qrmax;
            r.Sp2 = b.sp;
            r.Np2 = b.qrmax * b.sp * ctx.base_area;
        }
    }
    return rows;
}

}  // namespace tervana::testing
