// The technology coefficients Sp, Ss, Sw of PN-83/B-02482 by soil group and pile.
#include <array>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

// Columns of the coefficient rows: A = class 1-2, B = class 3-4 (loose ID ≤ 0.67, dense above),
// C = class 5-10 (solid IL < 0, plastic IL ≥ 0).
enum Column { kALoose, kADense, kBLoose, kBDense, kCSolid, kCPlastic, kNoColumn };
enum Coefficient { kSp, kSs, kSw };

struct CoefficientRow {
    int pileType;       // the row applies to this pile type (0 = any) ...
    int technology;     // ... with this technology (0 = any)
    bool orCfa;         // row 4: the CFA pile or technology 7
    bool coversNoName;  // rows 1-3 take class code 0 into the columns A and B
    std::array<std::array<Decimal, 6>, 3> values;  // [Sp, Ss, Sw][column]
};

// Applied in this order; each row that applies replaces the value of the groups it covers.
// Columns: A loose, A dense, B loose, B dense, C solid, C plastic.
// clang-format off
constexpr std::array<CoefficientRow, 8> kRows = {{
    {kPrecastPileType, 1, false, true, {{{1.1_d, 1.0_d, 1.1_d, 1.0_d, 1.0_d, 1.0_d},    // Sp
                                         {1.1_d, 1.0_d, 1.1_d, 1.0_d, 1.0_d, 0.9_d},    // Ss
                                         {0.6_d, 0.6_d, 0.6_d, 0.6_d, 0.7_d, 0.6_d}}}}, // Sw
    {kPrecastPileType, 2, false, true, {{{1.0_d, 1.0_d, 1.0_d, 1.0_d, 0.0_d, 0.0_d},
                                         {0.8_d, 0.8_d, 0.8_d, 0.8_d, 0.0_d, 0.0_d},
                                         {0.5_d, 0.5_d, 0.5_d, 0.5_d, 0.0_d, 0.0_d}}}},
    {kPrecastPileType, 3, false, true, {{{1.0_d, 1.0_d, 1.0_d, 1.0_d, 0.0_d, 0.0_d},
                                         {0.8_d, 0.8_d, 0.8_d, 0.8_d, 0.0_d, 0.0_d},
                                         {0.4_d, 0.4_d, 0.4_d, 0.4_d, 0.0_d, 0.0_d}}}},
    {kCfaPileType,     7, true, false, {{{1.0_d, 1.0_d, 0.9_d, 0.8_d, 1.0_d, 1.0_d},
                                         {1.1_d, 1.0_d, 0.8_d, 0.7_d, 1.0_d, 1.0_d},
                                         {0.7_d, 0.7_d, 0.5_d, 0.5_d, 0.7_d, 0.6_d}}}},
    {0,                5, false, false, {{{1.0_d, 1.0_d, 0.9_d, 0.8_d, 1.0_d, 1.0_d},
                                          {0.9_d, 0.8_d, 0.7_d, 0.6_d, 0.9_d, 0.9_d},
                                          {0.7_d, 0.7_d, 0.5_d, 0.4_d, 0.6_d, 0.6_d}}}},
    {0,                6, false, false, {{{1.0_d, 1.0_d, 0.9_d, 0.8_d, 1.0_d, 1.0_d},
                                          {0.8_d, 0.8_d, 0.7_d, 0.6_d, 0.8_d, 0.8_d},
                                          {0.6_d, 0.6_d, 0.5_d, 0.4_d, 0.6_d, 0.5_d}}}},
    {0,                4, false, false, {{{1.0_d, 1.0_d, 1.0_d, 1.0_d, 1.0_d, 1.0_d},
                                          {1.0_d, 1.0_d, 0.9_d, 0.9_d, 0.9_d, 0.9_d},
                                          {0.7_d, 0.7_d, 0.6_d, 0.6_d, 0.5_d, 0.5_d}}}},
    {0,                8, false, false, {{{1.0_d, 1.0_d, 1.0_d, 1.0_d, 0.0_d, 0.0_d},
                                          {1.0_d, 1.0_d, 1.0_d, 1.0_d, 0.0_d, 0.0_d},
                                          {0.7_d, 0.7_d, 0.7_d, 0.7_d, 0.0_d, 0.0_d}}}},
}};
// clang-format on

bool Applies(const CoefficientRow& row, const PileForCoefficients& pile) {
    if (row.orCfa)
        return pile.pileType == row.pileType || pile.technology == row.technology;
    return (row.pileType == 0 || pile.pileType == row.pileType) &&
           pile.technology == row.technology;
}

// NOTE: an ID of exactly 0.67 counts as dense, as the user reads the table.
Column ColumnOf(int classCode, const Decimal& idil) {
    const bool dense = idil >= 0.67_d;
    if (classCode >= 0 && classCode <= 2)  // class 0 only reaches rows 1-3, where A = B
        return dense ? kADense : kALoose;
    if (classCode <= 4)
        return dense ? kBDense : kBLoose;
    if (classCode <= 10)
        return idil < 0 ? kCSolid : kCPlastic;
    return kNoColumn;
}

// The user-defined pile's own coefficient of the matching column, rounded with round2.
Decimal UserStartValue(int classCode, Column column, Coefficient c,
                       const PileForCoefficients& pile) {
    if (pile.pileType != kUserPileType || classCode == 0 || column == kNoColumn)
        return 0;
    static constexpr std::array<UserCoefficientGroup, 6> kGroupOf = {
        kLooseOtherSand,     kDenseOtherSand, kLooseFineSiltySand,
        kDenseFineSiltySand, kCohesiveSolid,  kCohesivePlastic,
    };
    const int index = UserCoefficientIndex(kGroupOf[column], c);
    return pile.userCoefficients[static_cast<std::size_t>(index)].Round(2);
}

Decimal CoefficientFor(Coefficient c, int classCode, const Decimal& idil,
                       const PileForCoefficients& pile) {
    const Column column = ColumnOf(classCode, idil);
    Decimal value = UserStartValue(classCode, column, c, pile);
    if (column == kNoColumn)
        return value;
    for (const CoefficientRow& row : kRows)
        if (Applies(row, pile) && (classCode != 0 || row.coversNoName))
            value = row.values[c][column];
    return value;
}

}  // namespace

CoefficientSource CoefficientSourceOf(int classCode, const Decimal& idil,
                                      const PileForCoefficients& pile) {
    static const char* const kColumns[] = {
        "A: żwiry, pospółki, piaski grube i średnie, ID < 0.67",
        "A: żwiry, pospółki, piaski grube i średnie, ID ≥ 0.67",
        "B: piaski drobne i pylaste, ID < 0.67",
        "B: piaski drobne i pylaste, ID ≥ 0.67",
        "C: grunty spoiste i organiczne, IL < 0",
        "C: grunty spoiste i organiczne, IL ≥ 0",
    };
    const Column column = ColumnOf(classCode, idil);
    CoefficientSource source;
    if (column == kNoColumn)
        return source;
    source.column = kColumns[column];
    for (const CoefficientRow& row : kRows)
        if (Applies(row, pile) && (classCode != 0 || row.coversNoName))
            source.fromTable = true;
    return source;
}

PileForCoefficients PileForCoefficientsOf(const Project& p, char separator) {
    PileForCoefficients pile;
    pile.pileType = p.pileType;
    pile.technology = p.pileTechnology;
    if (p.pileType != kUserPileType)
        return pile;
    for (std::size_t i = 0; i < pile.userCoefficients.size(); ++i) {
        const std::string& text = p.userPile.coefficients[i];
        // An empty coefficient reads as 0 here: the validation refuses it with its message.
        pile.userCoefficients[i] = text.empty() ? Decimal() : FieldToDecimal(text, separator);
    }
    return pile;
}

Decimal CoefficientSp(int classCode, const Decimal& idil, const PileForCoefficients& pile) {
    return CoefficientFor(kSp, classCode, idil, pile);
}

Decimal CoefficientSs(int classCode, const Decimal& idil, const PileForCoefficients& pile) {
    return CoefficientFor(kSs, classCode, idil, pile);
}

Decimal CoefficientSw(int classCode, const Decimal& idil, const PileForCoefficients& pile) {
    return CoefficientFor(kSw, classCode, idil, pile);
}

}  // namespace tervana
