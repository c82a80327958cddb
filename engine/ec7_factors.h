// The factors of the verification to PN-EN 1997-1 as it takes them: the correlation factors
// ξ3 and ξ4 of table A.10 for n ground profiles, and each partial and model factor with its
// value and source, as the calculation sheet prints them.
#pragma once

#include <string>

#include "engine/decimal.h"
#include "engine/ec7_settings.h"

namespace tervana {

// A correlation factor: the value of table A.10 for n, or the user's, divided by 1.1 for a
// stiff structure, never below 1.0. The quotient is not rounded: X/ξ is taken as
// X·dividend()/divisor(), so that 1.40/1.1 costs no digit.
struct Ec7Xi {
    Decimal table;         // ξ of the table for n, or the user's ξ
    bool byUser = false;   // `table` is the user's value, not table A.10's
    bool divided = false;  // ÷ 1.1 (stiff structure)
    bool atOne = false;    // the quotient fell below 1.0, and 1.0 is taken
    Decimal dividend() const { return divided && !atOne ? 1.1_d : Decimal(1); }
    Decimal divisor() const { return atOne ? Decimal(1) : table; }
    Decimal value() const { return divisor() / dividend(); }  // to 34 digits, for display
    // Where `table` comes from: kEc7UserValue or kEc7XiSource.
    const char* source() const { return byUser ? kEc7UserValue : kEc7XiSource; }
    friend bool operator==(const Ec7Xi&, const Ec7Xi&) = default;
};

// ξ3 and ξ4 for n profiles: the columns n = 1, 2, 3, 4, 5, 7, 10 of table A.10; between two
// columns the smaller n's, above 10 those of 10. n below 1 is taken as 1.
struct Ec7CorrelationFactors {
    Ec7Xi xi3, xi4;
    int column = 1;  // the n of the table's column taken
};
Ec7CorrelationFactors CorrelationFactors(int n, bool stiffStructure);

// A factor as the verification took it.
struct Ec7UsedFactor {
    Decimal value;
    std::string source;  // "PN-EN 1997-1, tabl. …" or "wartość użytkownika"
};

struct Ec7Factors {
    int n = 1;
    bool nFromProjects = false;  // n is the number of projects, else the user's setting
    Ec7Xi xi3, xi4;              // source: their own; the division kEc7ModelSource
    int xiColumn = 1;            // the n of table A.10's column taken (5 for n = 6)
    Ec7UsedFactor gammaB, gammaS, gammaT, gammaST, gammaRd, gammaG, gammaQ;
    std::string modelFactorNote;
    std::string annexNote;  // the settings' national annex or project note
};

// The factors of the settings for a pile of the given kind and n profiles: a ξ the user typed
// takes the place of the table's.
Ec7Factors FactorsOf(const Ec7Settings& settings, Ec7PileKind kind, int n, bool nFromProjects);

}  // namespace tervana
