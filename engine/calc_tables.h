// The tables and the context of one calculation run: the Basic table (layer profile), the
// Calc table (one row per computation level), the Output table (one row per candidate pile
// length) and the Graph table (points of the capacity-growth curves). Field names are those
// the views, reports and the JSON output use; an empty field stays empty (std::nullopt).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calculation_inputs.h"
#include "engine/decimal.h"
#include "engine/table.h"

namespace tervana {

struct CalculationTrace;

using OptD = std::optional<double>;
using OptI = std::optional<int>;
using OptS = std::optional<std::string>;

// Run-wide values of one calculation: geometry, m factor, group values, depths of fill,
// negative friction and profile, interpolation values, and the running sums (unrounded).
struct CalculationContext {
    // The project's number fields as this run converted them, once: what every stage and
    // every product reads in place of a text.
    CalculationInputs numbers;

    // Geometry set-up (round3).
    double srednica = 0;              // pile diameter or side [m]
    double srednica_sprowadzona = 0;  // equivalent base diameter [m]
    double base_area = 0;             // Ap [m2]
    double shaft_perimeter = 0;       // U [m]
    bool expanded_base = false;
    // With an expanded base, the stretch above the base on which the shaft takes no positive
    // resistance [m]: 2·srednica_sprowadzona, or the user pile's own reduction length where
    // that is longer; 0 without an expanded base.
    Decimal shaft_reduction;

    // Inputs of `numbers` as the nearest double, for the stages that compute in doubles.
    double head_depth = 0;  // Edit4 [m ppt]
    double cap_length = 0;  // Edit5 [m]
    double spacing = 100;   // r: Edit1 for a group, 100 m for a single pile
    bool group = false;

    double m_factor = 0;
    double group_length = 0, group_width = 0;  // A, B [m]
    int pile_count = 0;                        // n
    double fz_area = 0, fz_perimeter = 0;      // substitute foundation [m2], [m]

    double fill_bottom = 0;
    double negative_friction_bottom = 0;
    double profile_bottom = 0;
    double levels_bottom = 0;
    double grid_offset = 0;
    Decimal global_hz;  // unrounded quotient, kept exact to 34 digits
    Decimal global_rzhz;
    double water_layer_gamma = 0;

    // Square roots every level needs, taken once: √(srednica_sprowadzona/0.4) of the critical
    // depth and the span 10·√(Dfz/0.4) of the substitute foundation's base (group only).
    Decimal critical_root;
    Decimal substitute_span;

    // Running sums, reset at the start of the layer profile; exact decimals.
    Decimal sigma;           // overburden stress
    Decimal shaftSum;        // s
    Decimal tensionSum;      // w
    Decimal negativeSum;     // n
    Decimal shaftSumFz;      // sFz
    Decimal tensionSumFz;    // wFz
    Decimal negativeSumFz;   // nFz
    Decimal zoneSum;         // ΣR, compression
    Decimal zoneSumTension;  // ΣRw
    // The Tn and σ the radius rn of the stress zone was last taken from (a level without
    // either keeps the radius above it); zero before the first.
    Decimal stressZoneTn, stressZoneSigma;
    double stressZoneZ = 0;  // the level they were taken at

    // Where the run records the values it rounds, for the calculation sheet; null in a plain run.
    CalculationTrace* trace = nullptr;
    // The characteristic run of the verification to PN-EN 1997-1 (RunOptions): negative
    // friction takes the material factor 1.0 in place of 1.1.
    bool characteristic = false;
};

// One interval of the layer profile.
struct BasicRow {
    OptD Z, H;
    OptI Kod, Nr;
    OptD IDIL, Gamma, Gm;
    OptI Nosny, Tn;
    OptD Tneguser, Tuser, Quser, SpUser, SsUser, SwUser;
    OptD StropNie, SpagNie, Hz, RzHz;
    // Below the groundwater table, so that Gamma is γ' (for the calculation sheet; no field).
    bool submerged = false;
    static const std::vector<FieldDef<BasicRow>>& Fields();
};

// One computation level: a depth at which the pile base may stand.
struct CalcRow {
    OptD Z, H;
    OptI Kod, Nr;
    OptD IDIL, Gamma, Gm, Sigma;
    OptI Nosny;
    OptD StropNie, SpagNie, H_Nie, Hz, RzHz;
    OptD Qmax, Tmax, Tnegmax;
    OptD Qrmax, Qr, Sp, Np;
    OptI P;
    OptD Qrmax2, Qr2, Sp2, Np2;
    OptD Trmax, Tr, Ss, Ns, Nssum;
    OptD Trwmax, Trw, Sw, Nw, Nwsum;
    OptD Trnegmax, Trneg, Tn, Tnsum;
    OptD Mn;
    OptD Ri, SumR, R_r, M1;
    OptD Riw, SumRw, R_rw, M1w;
    OptD M2;
    OptD NiespoZag, SpoZwa;
    OptD ZNosny, MinZagl, ZNosnyWsp;
    OptI Wspolnie, Warunek;
    OptD PNosny;
    OptI Warunek2;
    OptD QrFz, NpFz, Qr2Fz, Np2Fz;
    OptD NsFz, NssumFz, NwFz, NwsumFz, TnFz, TnsumFz;
    static const std::vector<FieldDef<CalcRow>>& Fields();
};

// One candidate pile length. `visible` marks the rows the length selection keeps; the views
// and reports read only those.
struct OutputRow {
    OptD Z, L, Lc, Np, Ns, Tn, Nt, Nw, Ntgr, Nwgr;
    OptI Warunek, Warunek2;
    VerdictText Uwaga, Uwaga2;
    OptD NpFz, NNtgr, NNwgr, NtFz, NwFz;
    OptI Warunek3, Warunek4, Warunek5;
    VerdictText Uwaga3, Uwaga4, Uwaga5;
    // Where the analysis graded the soil under the base and the profile ends less than 5·D'
    // below it: the depth Z + 5·D' the soil was not investigated to [m ppt]; else empty.
    OptD NierozpoznaneDo;
    bool visible = true;
    static const std::vector<FieldDef<OutputRow>>& Fields();
};

// One point of the capacity-growth curves.
struct GraphRow {
    OptD Z, Np, Ns, Tn, Nt;
    OptI P;
    OptD Np2, Ns2, Nt2, Nw;
    static const std::vector<FieldDef<GraphRow>>& Fields();
};

// Everything one calculation produces.
struct CalculationResult {
    CalculationContext context;
    std::vector<BasicRow> basic;
    std::vector<CalcRow> calc;
    std::vector<OutputRow> output;  // every row BuildOutputTable wrote; see OutputRow::visible
    std::vector<GraphRow> graph;
    bool analysis = false;  // the normative conditions were analysed
};

}  // namespace tervana
