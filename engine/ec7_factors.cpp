/*
 * Builds the factors a verification to PN-EN 1997-1 takes. CorrelationFactors picks the table A.10
 * column for n and turns its ξ3 and ξ4 into Ec7Xi through Xi. FactorsOf puts a ξ the user typed in
 * place of the table's, through the same Xi, and pairs each partial and model factor with its
 * source through Used. That source is judged against a default-constructed Ec7Settings.
 */
#include "engine/ec7_factors.h"

#include <array>

namespace tervana {

namespace {

// PN-EN 1997-1, table A.10: correlation factors ξ for characteristic values from ground test
// results, n = the number of profiles of tests.
struct XiColumn {
    int n;
    Decimal xi3, xi4;
};
const std::array<XiColumn, 7> kTableA10 = {{
    {1, 1.40_d, 1.40_d},
    {2, 1.35_d, 1.27_d},
    {3, 1.33_d, 1.23_d},
    {4, 1.31_d, 1.20_d},
    {5, 1.29_d, 1.15_d},
    {7, 1.27_d, 1.12_d},
    {10, 1.25_d, 1.08_d},
}};

// ξ/1.1 for a structure stiff enough to transfer load from weak to strong piles, never below
// 1.0 (PN-EN 1997-1, 7.6.2.3).
Ec7Xi Xi(const Decimal& table, bool stiff) {
    Ec7Xi xi;
    xi.table = table;
    xi.divided = stiff;
    // table/1.1 falls below 1.0 exactly when table < 1.1. For example, ξ4 = 1.08 at n = 10 gives
    // about 0.98, so 1.0 is taken.
    xi.atOne = stiff && table < 1.1_d;
    return xi;
}

Ec7UsedFactor Used(const Ec7Factor& f, const Ec7Factor& recommended, const std::string& table) {
    return {f.value, Ec7Source(f, recommended.value, table)};
}

}  // namespace

Ec7CorrelationFactors CorrelationFactors(int n, bool stiffStructure) {
    // Columns ascend in n, so the loop keeps the last one with c.n ≤ n. n = 6 takes 5, n = 12
    // takes 10, and n ≤ 0 keeps the first column (n = 1).
    const XiColumn* column = &kTableA10.front();
    for (const XiColumn& c : kTableA10)
        if (c.n <= n)
            column = &c;
    return {Xi(column->xi3, stiffStructure), Xi(column->xi4, stiffStructure), column->n};
}

Ec7Factors FactorsOf(const Ec7Settings& s, Ec7PileKind kind, int n, bool nFromProjects) {
    // The default settings stand for the recommended values against which each factor's source is
    // decided; they are built once.
    static const Ec7Settings recommended;
    const std::string resistance = Ec7ResistanceSource(kind);
    Ec7Factors f;
    f.n = n;
    f.nFromProjects = nFromProjects;
    const Ec7CorrelationFactors xi = CorrelationFactors(n, s.stiffStructure);
    const auto typedOr = [&](const std::optional<Decimal>& typed, const Ec7Xi& table) {
        if (!typed)
            return table;
        // A typed ξ goes through Xi too, so it is also divided by 1.1 for a stiff structure and
        // floored at 1.0.
        Ec7Xi user = Xi(*typed, s.stiffStructure);
        user.byUser = true;
        return user;
    };
    f.xi3 = typedOr(s.xi3, xi.xi3);
    f.xi4 = typedOr(s.xi4, xi.xi4);
    f.xiColumn = xi.column;
    f.gammaB = Used(s.gammaB, recommended.gammaB, resistance);
    f.gammaS = Used(s.gammaS, recommended.gammaS, resistance);
    f.gammaT = Used(s.gammaT, recommended.gammaT, resistance);
    f.gammaST = Used(s.gammaST, recommended.gammaST, resistance);
    f.gammaRd = Used(s.gammaRd, recommended.gammaRd, kEc7ModelFactorSource);
    f.gammaG = Used(s.gammaG, recommended.gammaG, kEc7ActionSource);
    f.gammaQ = Used(s.gammaQ, recommended.gammaQ, kEc7ActionSource);
    f.modelFactorNote = s.modelFactorNote;
    f.annexNote = s.annexNote;
    return f;
}

}  // namespace tervana
