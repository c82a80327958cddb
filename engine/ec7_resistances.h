// The calculated resistances of one pile for the verification to PN-EN 1997-1: this program's
// own method run with γm = 1.0 for every layer, m = 1.0 and the material factor of negative
// friction 1.0 (the characteristic run), and from it, per candidate length, the base, shaft
// and tension resistances and the drag of one pile, for a group with the group's reductions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/decimal.h"
#include "engine/ec7_settings.h"
#include "engine/project.h"

namespace tervana {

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
};

// The characteristic run of a project that passed the calculation's checks (run it after
// Calculate, whose normative refresh it keeps). The range "Oblicz długość pala dla określonej
// nośności" lists every whole-metre length here: that requirement is on the standard's Nt.
CalculationResult RunCharacteristicCalculation(const Project& project, char separator,
                                               CalculationTrace* trace = nullptr);

// The resistances of the lengths a characteristic run of the project listed.
Ec7ProjectResistances CalculatedResistances(const Project& project,
                                            const CalculationResult& characteristic);

// Both: the run, then its resistances, labelled with the project's title.
Ec7ProjectResistances CharacteristicResistances(const Project& project, char separator);

}  // namespace tervana
