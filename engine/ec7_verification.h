// The verification of a pile to PN-EN 1997-1 (design by calculation from ground test results,
// design approach 2), from the calculated resistances of one project or of several projects of
// the same pile (one per borehole): per candidate length the characteristic and design
// resistances, the design actions, Fc,d ≤ Rc,d and Ft,d ≤ Rt,d with their utilisations, and
// the shortest length that satisfies both.
//
// Every intermediate value is kept, so that a page can print each line as symbol = formula =
// values = result. Rounding, as a hand calculation from those lines gives it: every force [kN]
// is rounded to two decimals where its line computes it (decided on the exact decimal: a
// resistance's half to even, a design action's γ·F half upwards), and the next line takes
// the rounded value; a sum of rounded forces needs none. The
// factors are taken as typed, and ξ divided by 1.1 is not rounded: X/ξ is taken as X·1.1/ξ.
// A utilisation Fd/Rd is rounded up to three decimals, so that it reads 1.000 or less exactly
// when Fd ≤ Rd.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/decimal.h"
#include "engine/ec7_factors.h"
#include "engine/ec7_resistances.h"
#include "engine/ec7_settings.h"
#include "engine/ec7_warnings.h"

namespace tervana {

// A characteristic resistance: Rk = min(Rcal,mean/ξ3; Rcal,min/ξ4). With one project the mean
// and the minimum are its own value.
struct Ec7Characteristic {
    Decimal calMean;             // Rcal,mean = ΣRcal,i/count
    Decimal calMin;              // Rcal,min
    std::size_t minProject = 0;  // the first project with Rcal,min
    Decimal byMean;              // Rcal,mean/ξ3
    Decimal byMin;               // Rcal,min/ξ4
    bool meanGoverns = true;     // byMean ≤ byMin
    Decimal value() const { return meanGoverns ? byMean : byMin; }
};

struct Ec7CompressionCheck {
    Ec7Characteristic Rck;  // Rc,k from Rc,cal = Rb,cal + Rs,cal
    // The calculated parts of the governing branch: the means of the projects' Rb,cal and
    // Rs,cal, or those of the project with Rc,cal,min.
    Decimal RbCal, RsCal;
    // Rc,k split in the proportion of the parts, each divided by γRd:
    // Rb,k = Rb,cal/(ξ·γRd), Rs,k = Rs,cal/(ξ·γRd), ξ of the governing branch.
    Decimal Rbk, Rsk;
    Decimal Rbd, Rsd;  // Rb,k/γb, Rs,k/γs
    Decimal Rcd;       // Rb,d + Rs,d
    // The drag: the largest Tn,k of the projects (the first project with it), and γG·Tn,k.
    Decimal Tnk;
    std::size_t dragProject = 0;
    Decimal dragD;
    // The resistance Fc,d is compared with: Rc,d − γG·Tn,k when the drag stays in the
    // resistance, else Rc,d.
    Decimal RcdNet;
    // Fc,d: the design loads, plus γG·Tn,k when the drag is an action; empty without loads.
    std::optional<Decimal> Fcd;
    std::optional<bool> satisfied;       // Fc,d ≤ RcdNet; empty without loads
    std::optional<Decimal> utilisation;  // Fc,d/RcdNet; empty without loads or RcdNet ≤ 0
};

struct Ec7TensionCheck {
    Ec7Characteristic Rtk;  // Rt,k from Rs,t,cal
    Decimal RstCal;         // Rs,t,cal of the governing branch
    Decimal Rstk;           // Rs,t,k = Rs,t,cal/(ξ·γRd)
    Decimal Rtd;            // Rs,t,k/γs,t
    std::optional<Decimal> Ftd;
    std::optional<bool> satisfied;
    std::optional<Decimal> utilisation;
};

// What keeps a length from satisfying the verification; a length can fall short of several.
enum class Ec7Shortfall {
    NotGraded,            // PN-83/B-02482 did not grade it (its analysis was off)
    IncorrectByStandard,  // some project grades it incorrect by PN-83/B-02482
    NotRecommended,       // some project grades it not recommended
    GroupCheck,           // a group's capacities exceed its substitute foundation's
    Compression,          // Fc,d > Rc,d
    Tension,              // Ft,d > Rt,d
};

// One length common to every project.
struct Ec7LengthCheck {
    Decimal Lc;                                 // total pile length [m]
    std::vector<Ec7CalculatedLength> projects;  // the length in each project, in their order
    Ec7CompressionCheck compression;
    Ec7TensionCheck tension;
    // Every check that has its load is satisfied, at least one has a load, and PN-83/B-02482
    // grades the length correct in every project (a group passing its substitute foundation).
    bool satisfied = false;
    std::vector<Ec7Shortfall> shortfalls;  // empty when satisfied or without loads
};

// The design loads of one pile without the drag, and their parts.
struct Ec7Actions {
    Ec7Loads input = Ec7Loads::Design;
    // Characteristic loads: γG·Gk, γQ·Qk, γG·Gt,k, γQ·Qt,k, each rounded; empty when not given.
    std::optional<Decimal> permanentCompression, variableCompression;
    std::optional<Decimal> permanentTension, variableTension;
    // Fc,d and Ft,d without the drag: typed, or the sum of the parts; empty when not given.
    std::optional<Decimal> compression, tension;
};

struct Ec7Verification {
    bool ran = false;                   // the mode is on and the settings can be used
    std::vector<std::string> problems;  // why the settings cannot be used
    Ec7Factors factors;
    Ec7Drag drag = Ec7Drag::Action;
    Ec7Actions actions;
    std::vector<std::string> projects;     // the projects' labels, in order
    std::vector<Ec7LengthCheck> lengths;   // the lengths common to every project, shortest first
    std::vector<Decimal> uncommonLengths;  // lengths Lc some project lacks: not verified
    // Every project's own run graded its lengths by PN-83/B-02482; without it no length is
    // offered, since the characteristic resistances hold only for a correct length.
    bool graded = false;
    std::optional<std::size_t> shortest;   // in `lengths`: the shortest satisfied length
    std::vector<Ec7Warning> warnings;
};

// The verification of the projects' resistances (one, or one per borehole of the same pile) with
// the settings. n is the number of projects when there are several, else the settings' n.
// With the mode off, or settings that cannot be used, nothing is verified (ran is false).
Ec7Verification VerifyEc7(const Ec7Settings& settings,
                          const std::vector<Ec7ProjectResistances>& projects);

}  // namespace tervana
