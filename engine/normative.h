// Normative soil parameters of PN-83/B-02482 (unit weights, q, t, tn and the technology
// coefficients Sp, Ss, Sw), their refresh into the Input table on entering the page
// "Obliczenia", the override flags the user's edits set, and the restore command.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/decimal.h"
#include "engine/messages.h"
#include "engine/numbers.h"
#include "engine/project.h"

namespace tervana {

// The table functions compute with exact decimals; the grid stores them after round1/round2.
// A double argument stands for its decimal (Dec).

// Unit base resistance q [kPa] by soil class code and ID/IL.
Decimal NormativeQ(int classCode, const Decimal& idil);
// Unit shaft resistance t [kPa] by soil class code and ID/IL.
Decimal NormativeT(int classCode, const Decimal& idil);
// Unit negative skin friction tn [kPa] by soil class code and ID/IL.
Decimal NormativeTn(int classCode, const Decimal& idil);
// The class limit past which tables 1 and 2 hold a mineral soil non-bearing (q = t = 0):
// "ID < 0.20" or "IL > 0.75"; nullopt for a bearing or an organic soil.
std::optional<std::string> NonBearingLimit(int classCode, const Decimal& idil);
// The piece of table 1 or 2 a value of q or t (or tn, which is t) lies on, for the calculation
// sheet: between the table values v0 at x0 and v1 at x0 + w. A non-cohesive soil reads
// v = v0 + (ID − x0)·(v1 − v0)/w, a cohesive one v = v0 − (IL − x0)·(v0 − v1)/w; w = 0 is a
// constant v0 (IL < 0). nullopt where the value is no piece of the tables (organic soils, 0).
struct TablePiece {
    Decimal x0, w;
    int v0 = 0, v1 = 0;
    bool byDensityIndex = true;
};
std::optional<TablePiece> NormativeQPiece(int classCode, const Decimal& idil);
std::optional<TablePiece> NormativeTPiece(int classCode, const Decimal& idil);

// Unit weight γ [kN/m3] by soil file code and ID/IL. Outside the standard's ranges (ID < 0,
// ID > 1, IL > 1) the nearest class is extended.
double NormativeGamma(int fileCode, const Decimal& idil);
// Unit weight under water γ' [kN/m3], likewise.
double NormativeGammaSubmerged(int fileCode, const Decimal& idil);

inline Decimal NormativeQ(int classCode, double idil) {
    return NormativeQ(classCode, Dec(idil));
}
inline Decimal NormativeT(int classCode, double idil) {
    return NormativeT(classCode, Dec(idil));
}
inline Decimal NormativeTn(int classCode, double idil) {
    return NormativeTn(classCode, Dec(idil));
}
inline double NormativeGamma(int fileCode, double idil) {
    return NormativeGamma(fileCode, Dec(idil));
}
inline double NormativeGammaSubmerged(int fileCode, double idil) {
    return NormativeGammaSubmerged(fileCode, Dec(idil));
}

// The pile as the technology coefficients see it.
struct PileForCoefficients {
    int pileType = 0;
    int technology = 0;
    // The user-defined pile's eighteen coefficients (UserCoefficientIndex order), empty as 0.
    std::array<Decimal, 18> userCoefficients{};
};
// Reads the pile of the project; an empty user coefficient reads as 0 (the validation refuses
// it later with its own message), a text that is no number throws ConversionError.
PileForCoefficients PileForCoefficientsOf(const Project& p, char separator);

// Technology coefficients Sp, Ss, Sw by soil class code and ID/IL (before the grid's round1).
Decimal CoefficientSp(int classCode, const Decimal& idil, const PileForCoefficients& pile);
Decimal CoefficientSs(int classCode, const Decimal& idil, const PileForCoefficients& pile);
Decimal CoefficientSw(int classCode, const Decimal& idil, const PileForCoefficients& pile);
inline Decimal CoefficientSp(int classCode, double idil, const PileForCoefficients& pile) {
    return CoefficientSp(classCode, Dec(idil), pile);
}
inline Decimal CoefficientSs(int classCode, double idil, const PileForCoefficients& pile) {
    return CoefficientSs(classCode, Dec(idil), pile);
}
inline Decimal CoefficientSw(int classCode, double idil, const PileForCoefficients& pile) {
    return CoefficientSw(classCode, Dec(idil), pile);
}

// Where the technology coefficients of a soil come from: the column of the coefficient table
// ("A: żwiry, pospółki, piaski grube i średnie, ID < 0.67"), and whether a row of the table
// for the chosen pile gave them (else they are the user pile's own, or 0).
struct CoefficientSource {
    std::string column;  // empty when the soil has no column
    bool fromTable = false;
};
CoefficientSource CoefficientSourceOf(int classCode, const Decimal& idil,
                                      const PileForCoefficients& pile);

// Rewrites WystepujeTn and every normative value of every layer whose override flag is not 1.
// Throws ConversionError (before changing anything) when a user coefficient or the
// negative-friction count is no number.
void AssignNormativeParameters(Project& p, char separator);

// What the page "Obliczenia" shows after it is entered.
struct CalculationPage {
    std::vector<Message> messages;  // completeness messages, in order
    std::string caption;            // "Parametry gruntu i pala" or the messages joined by CR
    bool gridVisible = false;       // normative grid and its ten caption panels
    // With messages the restore button is hidden; otherwise it keeps its state.
    bool hideRestoreButton = false;
};
inline constexpr const char* kNormativeGridCaption = "Parametry gruntu i pala";

// Entering the page "Obliczenia": sets layer_count, checks completeness and, when nothing is
// missing, runs AssignNormativeParameters.
CalculationPage EnterCalculationPage(Project& p, char separator);

// Columns of the normative grid (Nr, Nazwa, Gamma, Gamma_p, Q, T, Tn, Sp, Ss, Sw).
inline constexpr int kNormativeGridColumns = 10;
// The before-post rule: a post while "Obliczenia" is the active page with grid column 2..9
// selected sets that column's override flag. Returns true when the restore button is to be
// shown; otherwise nothing changes.
bool ApplyOverrideFlag(InputRow& row, bool calculationPageActive, int selectedColumn);

// Whether the value of grid column 2..9 of a layer is the user's (its override flag is 1).
bool OverriddenInColumn(const InputRow& row, int column);

// Whether any layer carries an override flag 1 (restore button shown after opening a file).
bool AnyOverrideFlag(const Project& p);

// A value of the normative grid the user typed in place of the tables' one, with the tables'
// value beside it: every report marks it so, and nobody signs 8.0 taken for the standard's.
struct OverriddenValue {
    std::size_t layer = 0;  // index into the layers
    int column = 0;         // grid column 2..9 (Gamma … Sw)
    double own = 0;         // the value the run used
    double normative = 0;   // what the refresh gives without the override
};
// Every overridden value of the layers, layer by layer in grid order; the normative values
// are those AssignNormativeParameters writes (rounded as the grid stores them). Throws
// ConversionError as it does.
std::vector<OverriddenValue> OverriddenValues(const Project& p, char separator);

// The command "Przywróć wartości normowe parametrów": clears the eight flags of every layer
// and enters "Obliczenia" again, which recomputes every value. The restore button is hidden
// afterwards.
CalculationPage RestoreNormativeParameters(Project& p, char separator);

}  // namespace tervana
