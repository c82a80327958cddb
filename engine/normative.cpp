// The refresh of the normative values in the Input table, the override flags and the restore
// command.
#include "engine/normative.h"

#include "engine/numbers.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

bool Overridden(const std::optional<int>& flag) {
    return flag.value_or(0) == 1;
}

// Negative friction over the top layers: "Liczba warstw gruntu" chosen and a count typed.
// Returns the count, or 0 when there is no negative friction.
int NegativeFrictionLayers(const Project& p) {
    if (p.negativeFriction != 1 || p.negativeFrictionNo.empty())
        return 0;
    return FieldToInteger(p.negativeFrictionNo);
}

// Sets a value from its table unless the user overrode it; a recomputed value's flag is 0.
void Refresh(std::optional<double>& value, std::optional<int>& flag, double tableValue) {
    if (Overridden(flag))
        return;
    value = tableValue;
    flag = 0;
}

void AssignLayer(InputRow& row, int nr, int frictionLayers, const PileForCoefficients& pile) {
    const std::string name = row.Nazwa.value_or("");
    const int kod = SoilClassCode(name);
    const int fileCode = SoilFileCode(name);
    const Decimal idil = Dec(row.IDIL);

    row.WystepujeTn = frictionLayers >= nr ? 1 : 0;
    if (*row.WystepujeTn == 1) {
        Refresh(row.Tn, row.ZmianaTn, round2(NormativeTn(kod, idil)));
    } else {
        // A tn the user typed for a layer outside the negative-friction layers is dropped.
        row.Tn = 0.0;
        row.ZmianaTn = 0;
    }
    Refresh(row.Q, row.ZmianaQ, round2(NormativeQ(kod, idil)));
    Refresh(row.T, row.ZmianaT, round2(NormativeT(kod, idil)));
    Refresh(row.Gamma, row.ZmianaGamma, round1(NormativeGamma(fileCode, idil)));
    Refresh(row.Gamma_p, row.ZmianaGamma_p, round1(NormativeGammaSubmerged(fileCode, idil)));
    // NOTE: stored with one decimal, so a user coefficient of 0.75 or 0.85 becomes 0.8.
    Refresh(row.Sp, row.ZmianaSp, round1(CoefficientSp(kod, idil, pile)));
    Refresh(row.Ss, row.ZmianaSs, round1(CoefficientSs(kod, idil, pile)));
    Refresh(row.Sw, row.ZmianaSw, round1(CoefficientSw(kod, idil, pile)));
}

}  // namespace

void AssignNormativeParameters(Project& p, char separator) {
    // Both conversions come first, so that a text that is no number changes nothing.
    const PileForCoefficients pile = PileForCoefficientsOf(p, separator);
    const int frictionLayers = NegativeFrictionLayers(p);
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        InputRow& row = p.layers[i];
        AssignLayer(row, row.Nr.value_or(static_cast<int>(i + 1)), frictionLayers, pile);
    }
}

namespace {

// The override flag of a column of the normative grid; nullptr for Nr and Nazwa.
template <class Row>
auto* OverrideFlagOf(Row& row, int column) {
    decltype(&row.ZmianaQ) flags[] = {&row.ZmianaGamma, &row.ZmianaGamma_p, &row.ZmianaQ,
                                      &row.ZmianaT,     &row.ZmianaTn,      &row.ZmianaSp,
                                      &row.ZmianaSs,    &row.ZmianaSw};
    return column < 2 || column >= kNormativeGridColumns ? nullptr : flags[column - 2];
}

}  // namespace

bool ApplyOverrideFlag(InputRow& row, bool calculationPageActive, int selectedColumn) {
    if (!calculationPageActive)
        return false;
    std::optional<int>* flag = OverrideFlagOf(row, selectedColumn);
    if (!flag)
        return false;
    *flag = 1;
    return true;
}

bool OverriddenInColumn(const InputRow& row, int column) {
    const std::optional<int>* flag = OverrideFlagOf(row, column);
    return flag && Overridden(*flag);
}

bool AnyOverrideFlag(const Project& p) {
    for (const InputRow& r : p.layers)
        for (const auto* flag : {&r.ZmianaGamma, &r.ZmianaGamma_p, &r.ZmianaQ, &r.ZmianaT,
                                 &r.ZmianaTn, &r.ZmianaSp, &r.ZmianaSs, &r.ZmianaSw})
            if (Overridden(*flag))
                return true;
    return false;
}

std::vector<OverriddenValue> OverriddenValues(const Project& p, char separator) {
    if (!AnyOverrideFlag(p))
        return {};
    Project normative = p;
    for (InputRow& r : normative.layers)
        for (int column = 2; column < kNormativeGridColumns; ++column)
            *OverrideFlagOf(r, column) = 0;
    AssignNormativeParameters(normative, separator);
    std::vector<OverriddenValue> values;
    // In the grid's column order, Gamma at column 2.
    std::optional<double> InputRow::*const fields[] = {
        &InputRow::Gamma, &InputRow::Gamma_p, &InputRow::Q,  &InputRow::T,
        &InputRow::Tn,    &InputRow::Sp,      &InputRow::Ss, &InputRow::Sw};
    for (std::size_t i = 0; i < p.layers.size(); ++i)
        for (int column = 2; column < kNormativeGridColumns; ++column)
            if (OverriddenInColumn(p.layers[i], column)) {
                const auto field = fields[column - 2];
                values.push_back({i, column, (p.layers[i].*field).value_or(0),
                                  (normative.layers[i].*field).value_or(0)});
            }
    return values;
}

CalculationPage RestoreNormativeParameters(Project& p, char separator) {
    for (InputRow& r : p.layers)
        for (auto* flag : {&r.ZmianaGamma, &r.ZmianaGamma_p, &r.ZmianaQ, &r.ZmianaT, &r.ZmianaTn,
                           &r.ZmianaSp, &r.ZmianaSs, &r.ZmianaSw})
            *flag = 0;
    CalculationPage page = EnterCalculationPage(p, separator);
    page.hideRestoreButton = true;
    return page;
}

}  // namespace tervana
