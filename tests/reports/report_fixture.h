// Hand-built projects and results for the report tests: a single pile and a group of nine
// piles in three layers, with values chosen so that rounding, widths and empty fields show.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/decimal.h"
#include "engine/numbers.h"
#include "engine/project.h"

namespace tervana::testing {

inline InputRow Layer(int nr, const char* name, double h, double idil, double gamma, double gammaP,
                      double q, double t, double tn) {
    InputRow r;
    r.Nr = nr;
    r.Nazwa = name;
    r.H = h;
    r.IDIL = idil;
    r.Gm = 0.9;
    r.Gamma = gamma;
    r.Gamma_p = gammaP;
    r.Q = q;
    r.T = t;
    r.Tn = tn;
    return r;
}

// Precast 0.40 m pile, head at 1.30 m, 0.50 m in the cap, water at 2.00 m, no friction.
// Window texts use the given separator, as the user typed them on that system.
inline Project SinglePileProject(char separator = '.') {
    auto typed = [separator](std::string text) {
        for (char& c : text)
            if (c == '.')
                c = separator;
        return text;
    };
    Project p;
    p.fileTitle = "Hala magazynowa – oś A, pal P1";
    p.groundLevel = typed("112.30");
    p.layers = {
        Layer(1, "Piasek drobny", 3.50, 0.60, 17.5, 9.5, 0, 31.0, 0),
        Layer(2, "Glina piaszczysta zwięzła", 7.00, 0.25, 21.0, 11.0, 0, 24.5, 0),
        Layer(3, "Piasek średni", 12.00, 0.55, 18.5, 10.0, 3150.0, 62.3, 0),
    };
    p.recentSoilLayer = 0;
    p.negativeFriction = 0;
    p.groundWater = 1;
    p.groundWaterZ = typed("2.00");
    p.pileGroup = 0;
    p.pileNoInFoundation = 1;
    p.pileType = 2;
    p.pileTechnology = 1;
    p.pileDiameter = typed("0.40");
    p.pileHeadZ = typed("1.30");
    p.pileHeadInFoundation = typed("0.50");
    return p;
}

// The group: 9 piles, spacing 1.20 m, 3.00 × 2.00 m, two top layers of fresh fill with
// negative friction.
inline Project GroupProject(char separator = '.') {
    Project p = SinglePileProject(separator);
    auto typed = [separator](std::string text) {
        for (char& c : text)
            if (c == '.')
                c = separator;
        return text;
    };
    p.layers[0].Tn = -5.0;
    p.layers[1].Tn = -10.0;
    p.recentSoilLayer = 1;
    p.recentSoilLayerNo = "2";
    p.negativeFriction = 1;
    p.negativeFrictionNo = "2";
    p.pileGroup = 1;
    p.pileNoInFoundation = 3;
    p.pileGroupDistance = typed("1.20");
    p.pileGroupLength = typed("3.00");
    p.pileGroupWidth = typed("2.00");
    p.pileGroupNo = "9";
    return p;
}

inline OutputRow Length(double z, double l, double lc, bool visible) {
    OutputRow r;
    r.Z = z;
    r.L = l;
    r.Lc = lc;
    r.visible = visible;
    return r;
}

// Output rows of the pile: the head row and a layer boundary are not listed; the listed
// lengths are 1 to 5 m. Capacities hold halves (0.15, 2.25) that the precision must round
// away from zero, and one large value that widens its field.
inline CalculationResult SinglePileResult() {
    CalculationResult r;
    r.context.numbers = CalculationInputsOf(SinglePileProject(), '.');
    r.context.srednica = 0.4;
    r.context.head_depth = 1.3;
    r.context.cap_length = 0.5;
    r.context.m_factor = 0.7;
    r.output = {Length(1.30, 0.00, 0.50, false), Length(1.80, 0.50, 1.00, true),
                Length(2.80, 1.50, 2.00, true),  Length(3.50, 2.20, 2.70, false),
                Length(3.80, 2.50, 3.00, true),  Length(4.80, 3.50, 4.00, true),
                Length(5.80, 4.50, 5.00, true)};
    const double np[] = {0, 95.5, 210.25, 260, 320.15, 410.05, 1234567.89};
    const double ns[] = {0, 12.4, 60.75, 90.5, 110.35, 170.45, 230.2};
    const double tn[] = {0, 0, 0, 0, 0, 0, 0};
    const double nw[] = {0, 7.03, 34.02, 50.68, 61.8, 95.45, 128.91};
    const char* uwaga[] = {"",
                           "Zagłębienie niewystarczające.",
                           "Zagłębienie niewystarczające.",
                           "",
                           "Zagłębienie wystarczające.",
                           "Zagłębienie wystarczające.",
                           "Zagłębienie wystarczające."};
    for (std::size_t i = 0; i < r.output.size(); ++i) {
        OutputRow& o = r.output[i];
        o.Np = np[i];
        o.Ns = ns[i];
        o.Tn = tn[i];
        o.Nt = round2(0.7L * (np[i] + ns[i]));
        o.Nw = nw[i];
        o.Ntgr = o.Nt;
        o.Nwgr = o.Nw;
        o.Uwaga = uwaga[i];
        o.Uwaga2 = std::string("Warunki pod podstawą spełnione (") + std::to_string(i) + ").";
    }
    return r;
}

// The group's results: negative friction, group capacities and the substitute foundation.
inline CalculationResult GroupResult() {
    CalculationResult r = SinglePileResult();
    r.context.numbers = CalculationInputsOf(GroupProject(), '.');
    r.context.group = true;
    r.context.m_factor = 0.9;
    // The group of GroupProject as the run takes it: r, A, B and the outline widened by d.
    r.context.spacing = 1.2;
    r.context.group_length = 3.0;
    r.context.group_width = 2.0;
    const Decimal d = Dec(r.context.srednica), a = Dec(3.0) + d, b = Dec(2.0) + d;
    r.context.fz_perimeter = (b * 2 + a * 2).ToDouble();
    r.context.fz_area = (b * a).ToDouble();
    for (std::size_t i = 0; i < r.output.size(); ++i) {
        OutputRow& o = r.output[i];
        o.Tn = -12.5 * static_cast<double>(i);
        o.Nt = round2(0.9L * (o.Np.value() + o.Ns.value()) + o.Tn.value());
        o.Ntgr = round2(o.Nt.value() * 0.85L);
        o.Nwgr = round2(o.Nw.value() * 0.8L);
        o.NNtgr = round2(9.0L * o.Ntgr.value());
        o.NNwgr = round2(9.0L * o.Nwgr.value());
        o.NtFz = 2500.25 + 100 * static_cast<double>(i);
        o.NwFz = 480.5 + 10 * static_cast<double>(i);
        o.Uwaga4 = "Poprawna nośność grupy pali - wciskanie.";
        o.Uwaga5 = i > 4 ? "Niewłaściwa nośność grupy pali - wyciąganie."
                         : "Poprawna nośność grupy pali - wyciąganie.";
    }
    return r;
}

}  // namespace tervana::testing
