// The unit resistances q, t, tn and the unit weights γ, γ' of PN-83/B-02482.
#include <array>

#include "engine/normative.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

// NOTE: an ID of exactly 0.20, 0.33 or 0.67 falls into the class above the limit, as the
// user reads the tables: the piece or class starting at a limit includes it.
constexpr Decimal kId020 = 0.20_d;
constexpr Decimal kId033 = 0.33_d;
constexpr Decimal kId067 = 0.67_d;

// Table values of a non-cohesive class at ID = 0.20, 0.33, 0.67, 1.00.
using IdRow = std::array<int, 4>;
// Table values of a cohesive class for IL < 0 and at IL = 0, 0.50, 0.75.
using IlRow = std::array<int, 4>;

// Linear in three pieces between the table values; 0 below ID 0.20 and above 1.00.
// v = v(a) + (ID − a)·(v(b) − v(a))/(b − a) for a ≤ ID < b, PN-83/B-02482 tables 1 and 2 [kPa]
Decimal ByDensityIndex(const IdRow& v, const Decimal& id) {
    if (id < kId020)
        return 0;
    if (id < kId033)
        return v[0] + (id - kId020) * (v[1] - v[0]) / 0.13_d;
    if (id < kId067)
        return v[1] + (id - kId033) * (v[2] - v[1]) / 0.34_d;
    if (id <= 1)
        return v[2] + (id - kId067) * (v[3] - v[2]) / 0.33_d;
    return 0;
}

// Constant for IL < 0, linear between IL = 0, 0.50 and 0.75, 0 above 0.75.
// v = v(0) − IL·(v(0) − v(0.5))/0.5, v = v(0.5) − (IL − 0.5)·(v(0.5) − v(0.75))/0.25 [kPa]
Decimal ByLiquidityIndex(const IlRow& v, const Decimal& il) {
    if (il < 0)
        return v[0];
    if (il < 0.5_d)
        return v[1] - il * (v[1] - v[2]) / 0.5_d;
    if (il <= 0.75_d)
        return v[2] - (il - 0.5_d) * (v[2] - v[3]) / 0.25_d;
    return 0;
}

// Rows by class code 1..4 (ID) and 5..8 (IL).
constexpr std::array<IdRow, 4> kQById = {{
    {1950, 3000, 5100, 7750},
    {1450, 2150, 3600, 5850},
    {1050, 1650, 2700, 4100},
    {700, 1150, 2100, 3350},
}};
constexpr std::array<IlRow, 4> kQByIl = {{
    {4150, 2750, 1650, 850},
    {2750, 1950, 850, 450},
    {2800, 1950, 800, 400},
    {1850, 1250, 500, 250},
}};
constexpr std::array<IdRow, 4> kTById = {{
    {59, 74, 110, 165},
    {34, 47, 74, 132},
    {22, 31, 62, 100},
    {16, 25, 45, 75},
}};
constexpr std::array<IlRow, 4> kTByIl = {{
    {134, 95, 67, 44},
    {95, 50, 31, 14},
    {95, 50, 25, 11},
    {65, 30, 16, 7},
}};

constexpr int kNamul = 9;

Decimal ByClass(const std::array<IdRow, 4>& byId, const std::array<IlRow, 4>& byIl, int classCode,
                const Decimal& idil) {
    if (IsNonCohesive(classCode))
        return ByDensityIndex(byId[static_cast<std::size_t>(classCode - 1)], idil);
    if (IsCohesive(classCode))
        return ByLiquidityIndex(byIl[static_cast<std::size_t>(classCode - 5)], idil);
    return 0;
}

// γ and γ' of one soil: three ID classes (≤ 0.33, ≤ 0.67, above) or four IL classes.
struct WeightRow {
    int fileCode;
    std::array<double, 4> gamma;
    std::array<double, 4> submerged;
};

// Non-cohesive soils: classes ID ≤ 0.33, 0.33 < ID ≤ 0.67, ID > 0.67 [kN/m3].
constexpr std::array<WeightRow, 6> kWeightsById = {{
    {2, {18.5, 19.0, 20.0}, {10.0, 10.5, 11.0}},
    {4, {18.5, 19.0, 20.0}, {10.0, 10.5, 11.0}},
    {6, {18.0, 18.5, 19.0}, {9.5, 10.0, 10.5}},
    {7, {18.0, 18.5, 19.0}, {9.5, 10.0, 10.5}},
    {8, {17.0, 17.5, 18.5}, {8.5, 9.0, 10.0}},
    {9, {17.0, 17.5, 18.5}, {8.5, 9.0, 10.0}},
}};

// Cohesive soils: classes IL < 0, 0 ≤ IL < 0.25, 0.25 ≤ IL < 0.50, IL ≥ 0.50; γ' = γ − 10.
constexpr std::array<WeightRow, 14> kWeightsByIl = {{
    {3, {22.5, 22.0, 21.0, 20.5}, {}},
    {5, {22.5, 22.0, 21.0, 20.5}, {}},
    {10, {22.0, 21.5, 21.0, 20.5}, {}},
    {11, {21.5, 21.0, 20.5, 20.0}, {}},
    {12, {21.0, 20.5, 20.0, 19.5}, {}},
    {13, {22.5, 22.0, 21.0, 20.0}, {}},
    {14, {21.5, 21.0, 20.0, 19.0}, {}},
    {15, {22.5, 21.5, 20.5, 19.5}, {}},
    {16, {21.5, 20.0, 19.0, 18.0}, {}},
    {17, {22.0, 21.0, 19.5, 18.0}, {}},
    {18, {21.5, 20.0, 18.5, 17.5}, {}},
    {19, {20.5, 19.0, 18.0, 17.0}, {}},
    {24, {22.0, 21.5, 20.5, 19.5}, {}},
    {25, {22.0, 21.0, 20.0, 19.0}, {}},
}};

// Organic soils, whatever their IL.
constexpr std::array<WeightRow, 4> kWeightsOrganic = {{
    {20, {17.0}, {7.0}},
    {21, {17.0}, {7.0}},
    {22, {12.0}, {2.0}},
    {23, {14.0}, {4.0}},
}};

template <std::size_t N>
const WeightRow* FindWeights(const std::array<WeightRow, N>& rows, int fileCode) {
    for (const WeightRow& r : rows)
        if (r.fileCode == fileCode)
            return &r;
    return nullptr;
}

// NOTE: the standard gives γ only for 0 ≤ ID ≤ 1 and IL ≤ 1; outside, the nearest class is
// taken (ID < 0 as the loosest, ID > 1 as the densest, IL > 1 as the softest class).
int IdClass(const Decimal& id) {
    return id < kId033 ? 0 : id < kId067 ? 1 : 2;
}
int IlClass(const Decimal& il) {
    return il < 0 ? 0 : il < 0.25_d ? 1 : il < 0.5_d ? 2 : 3;
}

// γ (submerged = false) or γ' (true) of a soil file code.
double UnitWeight(int fileCode, const Decimal& idil, bool submerged) {
    if (const WeightRow* r = FindWeights(kWeightsById, fileCode)) {
        const auto k = static_cast<std::size_t>(IdClass(idil));
        return submerged ? r->submerged[k] : r->gamma[k];
    }
    if (const WeightRow* r = FindWeights(kWeightsByIl, fileCode)) {
        const double gamma = r->gamma[static_cast<std::size_t>(IlClass(idil))];
        return submerged ? gamma - 10.0 : gamma;
    }
    if (const WeightRow* r = FindWeights(kWeightsOrganic, fileCode))
        return submerged ? r->submerged[0] : r->gamma[0];
    return 0;  // no name
}

}  // namespace

Decimal NormativeQ(int classCode, const Decimal& idil) {
    return ByClass(kQById, kQByIl, classCode, idil);
}

Decimal NormativeT(int classCode, const Decimal& idil) {
    if (classCode == kNamul) {
        // t = 48 for IL < 0; t = 18 − IL·18/0.5 for 0 ≤ IL < 0.5; 0 above [kPa]
        if (idil < 0)
            return 48;
        if (idil < 0.5_d)
            return 18 - idil * 18 / 0.5_d;
        return 0;
    }
    return ByClass(kTById, kTByIl, classCode, idil);
}

Decimal NormativeTn(int classCode, const Decimal& idil) {
    // tn = t, except 10 kPa in organic soils, for no name and in the soils the tables hold
    // non-bearing (a non-cohesive soil below ID 0.20 or above 1.00, a cohesive one above
    // IL 0.75), where t itself gives 0: the loosest, most settling soil drags as the other
    // non-bearing soils do, never with nothing.
    if (!IsNonCohesive(classCode) && !IsCohesive(classCode))
        return 10;
    if (NonBearingLimit(classCode, idil) || (IsNonCohesive(classCode) && idil > 1))
        return 10;
    return NormativeT(classCode, idil);
}

std::optional<std::string> NonBearingLimit(int classCode, const Decimal& idil) {
    if (IsNonCohesive(classCode) && idil < kId020)
        return "ID < 0.20";
    if (IsCohesive(classCode) && idil > 0.75_d)
        return "IL > 0.75";
    return std::nullopt;
}

namespace {

std::optional<TablePiece> PieceOf(const std::array<IdRow, 4>& byId,
                                  const std::array<IlRow, 4>& byIl, int classCode,
                                  const Decimal& x) {
    // The same pieces as ByDensityIndex and ByLiquidityIndex, with their ends.
    if (IsNonCohesive(classCode)) {
        const IdRow& v = byId[static_cast<std::size_t>(classCode - 1)];
        if (x < kId020 || x > 1)
            return std::nullopt;
        if (x < kId033)
            return TablePiece{kId020, 0.13_d, v[0], v[1], true};
        if (x < kId067)
            return TablePiece{kId033, 0.34_d, v[1], v[2], true};
        return TablePiece{kId067, 0.33_d, v[2], v[3], true};
    }
    if (IsCohesive(classCode)) {
        const IlRow& v = byIl[static_cast<std::size_t>(classCode - 5)];
        if (x < 0)
            return TablePiece{0, 0, v[0], v[0], false};
        if (x < 0.5_d)
            return TablePiece{0, 0.5_d, v[1], v[2], false};
        if (x <= 0.75_d)
            return TablePiece{0.5_d, 0.25_d, v[2], v[3], false};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TablePiece> NormativeQPiece(int classCode, const Decimal& idil) {
    return PieceOf(kQById, kQByIl, classCode, idil);
}

std::optional<TablePiece> NormativeTPiece(int classCode, const Decimal& idil) {
    return PieceOf(kTById, kTByIl, classCode, idil);
}

double NormativeGamma(int fileCode, const Decimal& idil) {
    return UnitWeight(fileCode, idil, false);
}

double NormativeGammaSubmerged(int fileCode, const Decimal& idil) {
    return UnitWeight(fileCode, idil, true);
}

}  // namespace tervana
