// The calculated resistances of one pile for the verification to PN-EN 1997-1: this program's
// own method run with γm = 1.0 for every layer, m = 1.0 and the material factor of negative
// friction 1.0 (the characteristic run), and from it, per candidate length, the base, shaft
// and tension resistances and the drag of one pile, for a group with the group's reductions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/decimal.h"
#include "engine/ec7_settings.h"
#include "engine/length_verdict.h"
#include "engine/project.h"

namespace tervana {

// How PN-83/B-02482 grades a length in the project's own run. The characteristic resistances
// come from that standard's tables, which hold only for a pile it embeds correctly over soil
// it has investigated; for a group, PN-EN 1997-1 asks for the block too, which the substitute
// foundation is.
struct Ec7StandardGrade {
    LengthGrade grade = LengthGrade::Incorrect;
    bool groupPasses = true;  // a single pile, or n·Ntgr and n·Nwgr within the foundation's
    bool correct() const { return grade == LengthGrade::Correct && groupPasses; }
};

// The characteristic run itself, with the values it rounded, so that a page can derive each
// resistance from the layers' q and t at γm = 1.0 without running anything again.
struct Ec7CharacteristicRun {
    CalculationResult result;
    CalculationTrace trace;
};

// One candidate length of the characteristic run.
struct Ec7CalculatedLength {
    Decimal Z;   // depth of the pile base [m ppt]
    Decimal Lc;  // total pile length [m]
    // The run's values of the length [kN], as its Output table keeps them: Np, Ns, Nsw (its
    // Nw, m being 1.0) and Tn (negative).
    Decimal Np, Ns, Nsw, Tn;
    // Group only: the coefficients of the level that Ntgr and Nwgr take.
    std::optional<Decimal> m1, m1w, m2, mn;
    // Rb,cal, Rs,cal, Rs,t,cal and the drag Tn,k of one pile [kN], two decimals:
    // single pile  Rb = Np,        Rs = Ns,           Rs,t = Nsw,          Tn,k = −Tn;
    // group        Rb = m2·Np,     Rs = m2·m1·Ns,     Rs,t = m2·m1w·Nsw,   Tn,k = −mn·Tn,
    // each rounded, so that Rb + Rs − Tn,k is Ntgr and Rs,t is Nwgr of the run at m = 1.0 to
    // within the roundings.
    Decimal Rb, Rs, Rst, Tnk;
    Decimal Rc() const { return Rb + Rs; }  // Rc,cal
    // The standard's grade of the same length in the project's own run; empty when that run
    // did not grade it (its analysis of the normative conditions was off).
    std::optional<Ec7StandardGrade> standard;
    // The run the length comes from, when its caller kept it (one project's verification);
    // shared by every length of the project.
    std::shared_ptr<const Ec7CharacteristicRun> run;
};

// One project's part in the verification.
struct Ec7ProjectResistances {
    std::string label;  // the caller's name of the project (title, borehole); may be empty
    Ec7PileKind pileKind = Ec7PileKind::Bored;
    bool group = false;
    // What the run used where it must use 1.0, so that the verification can warn: every γm of
    // its levels that is not 1.0 (each once), its m, whether negative friction took a factor.
    std::vector<Decimal> materialFactors;
    Decimal mFactor;
    bool negativeFrictionFactored = false;
    // The lengths the run listed (the project's range; every whole metre when the project
    // asks for the length of a required capacity), shortest first.
    std::vector<Ec7CalculatedLength> lengths;
    // The project's own run checked the normative conditions, so each length has its grade.
    bool graded = false;
};

// The characteristic run of a project that passed the calculation's checks (run it after
// Calculate, whose normative refresh it keeps). The range "Oblicz długość pala dla określonej
// nośności" lists every whole-metre length here: that requirement is on the standard's Nt.
CalculationResult RunCharacteristicCalculation(const Project& project, char separator,
                                               CalculationTrace* trace = nullptr);

// The resistances of the lengths a characteristic run of the project listed.
Ec7ProjectResistances CalculatedResistances(const Project& project,
                                            const CalculationResult& characteristic);

// Gives each length the grade the project's own run (`standard`, Calculate's result) gives the
// length of the same Lc, listed or not.
void GradeByStandard(Ec7ProjectResistances& resistances, const CalculationResult& standard);

// All three: the characteristic run, its resistances graded by the project's own run,
// labelled with the project's title; each length keeps the run with its trace.
Ec7ProjectResistances CharacteristicResistances(const Project& project,
                                                const CalculationResult& standard, char separator);

}  // namespace tervana
