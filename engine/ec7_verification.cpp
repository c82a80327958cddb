#include "engine/ec7_verification.h"

#include <algorithm>

namespace tervana {

namespace {

// X/(ξ·γ) [kN], rounded; ξ divided by 1.1 enters as X·1.1/ξ.
Decimal OverXi(const Decimal& x, const Ec7Xi& xi, const Decimal& gamma = Decimal(1)) {
    return QuotientRound(x * xi.dividend(), xi.divisor() * gamma, 2);
}

// γ·X [kN], a design action: rounded as a hand calculation rounds a load, a half upwards
// (233.325 → 233.33), never to the even digit below it.
Decimal Times(const Decimal& gamma, const Decimal& x) {
    return (gamma * x).RoundHalfAway(2);
}

// Fd/Rd rounded up to three decimals; empty when Rd is not above zero.
std::optional<Decimal> Utilisation(const Decimal& load, const Decimal& resistance) {
    if (resistance.Sign() <= 0)
        return std::nullopt;
    const Decimal q = load / resistance;
    Decimal up = q.Round(3);
    if (up < q)
        up += 0.001_d;
    return up;
}

// γG·Gk + γQ·Qk from the parts given; empty when neither is.
std::optional<Decimal> Combination(const std::optional<Decimal>& g, const std::optional<Decimal>& q,
                                   std::optional<Decimal>& gPart, std::optional<Decimal>& qPart,
                                   const Ec7Factors& f) {
    if (g)
        gPart = Times(f.gammaG.value, *g);
    if (q)
        qPart = Times(f.gammaQ.value, *q);
    if (!gPart && !qPart)
        return std::nullopt;
    return gPart.value_or(Decimal()) + qPart.value_or(Decimal());
}

Ec7Actions DesignActions(const Ec7Settings& s, const Ec7Factors& f) {
    Ec7Actions a;
    a.input = s.loads;
    if (s.loads == Ec7Loads::Design) {
        a.compression = s.designCompression;
        a.tension = s.designTension;
        return a;
    }
    a.compression = Combination(s.permanentCompression, s.variableCompression,
                                a.permanentCompression, a.variableCompression, f);
    a.tension = Combination(s.permanentTension, s.variableTension, a.permanentTension,
                            a.variableTension, f);
    return a;
}

// Rk = min(Rcal,mean/ξ3; Rcal,min/ξ4) of the values of the projects.
Ec7Characteristic Characteristic(const std::vector<Decimal>& cal, const Ec7Factors& f) {
    Ec7Characteristic c;
    Decimal sum;
    c.calMin = cal.front();
    for (std::size_t i = 0; i < cal.size(); ++i) {
        sum += cal[i];
        if (cal[i] < c.calMin) {
            c.calMin = cal[i];
            c.minProject = i;
        }
    }
    c.calMean = QuotientRound(sum, Decimal(static_cast<int>(cal.size())), 2);
    c.byMean = OverXi(c.calMean, f.xi3);
    c.byMin = OverXi(c.calMin, f.xi4);
    c.meanGoverns = c.byMean <= c.byMin;
    return c;
}

// The mean of a part over the projects, rounded.
template <class Part>
Decimal Mean(const std::vector<Ec7CalculatedLength>& at, Part part) {
    Decimal sum;
    for (const Ec7CalculatedLength& l : at)
        sum += part(l);
    return QuotientRound(sum, Decimal(static_cast<int>(at.size())), 2);
}

Ec7CompressionCheck Compression(const std::vector<Ec7CalculatedLength>& at, const Ec7Factors& f,
                                Ec7Drag drag, const std::optional<Decimal>& loads) {
    Ec7CompressionCheck c;
    std::vector<Decimal> rc;
    for (const Ec7CalculatedLength& l : at)
        rc.push_back(l.Rc());
    c.Rck = Characteristic(rc, f);
    const Ec7Xi& xi = c.Rck.meanGoverns ? f.xi3 : f.xi4;
    if (c.Rck.meanGoverns) {
        c.RbCal = Mean(at, [](const Ec7CalculatedLength& l) { return l.Rb; });
        c.RsCal = Mean(at, [](const Ec7CalculatedLength& l) { return l.Rs; });
    } else {
        c.RbCal = at[c.Rck.minProject].Rb;
        c.RsCal = at[c.Rck.minProject].Rs;
    }
    c.Rbk = OverXi(c.RbCal, xi, f.gammaRd.value);
    c.Rsk = OverXi(c.RsCal, xi, f.gammaRd.value);
    // Rc,d = Rb,k/γb + Rs,k/γs [kN]
    c.Rbd = QuotientRound(c.Rbk, f.gammaB.value, 2);
    c.Rsd = QuotientRound(c.Rsk, f.gammaS.value, 2);
    c.Rcd = c.Rbd + c.Rsd;
    for (std::size_t i = 0; i < at.size(); ++i)
        if (i == 0 || at[i].Tnk > c.Tnk) {
            c.Tnk = at[i].Tnk;
            c.dragProject = i;
        }
    // NOTE: kept in the resistance, the drag comes off the design resistance with γG, as it
    // would be added to the action: dividing it by ξ and γ would lessen a load, so both
    // settings pass the same lengths and differ only in where the drag is shown.
    c.dragD = Times(f.gammaG.value, c.Tnk);
    c.RcdNet = drag == Ec7Drag::InResistance ? c.Rcd - c.dragD : c.Rcd;
    if (loads) {
        c.Fcd = drag == Ec7Drag::Action ? *loads + c.dragD : *loads;
        c.satisfied = *c.Fcd <= c.RcdNet;
        c.utilisation = Utilisation(*c.Fcd, c.RcdNet);
    }
    return c;
}

Ec7TensionCheck Tension(const std::vector<Ec7CalculatedLength>& at, const Ec7Factors& f,
                        const std::optional<Decimal>& loads) {
    Ec7TensionCheck t;
    std::vector<Decimal> rst;
    for (const Ec7CalculatedLength& l : at)
        rst.push_back(l.Rst);
    t.Rtk = Characteristic(rst, f);
    t.RstCal = t.Rtk.meanGoverns ? t.Rtk.calMean : t.Rtk.calMin;
    t.Rstk = OverXi(t.RstCal, t.Rtk.meanGoverns ? f.xi3 : f.xi4, f.gammaRd.value);
    // Rt,d = Rs,t,k/γs,t [kN]
    t.Rtd = QuotientRound(t.Rstk, f.gammaST.value, 2);
    if (loads) {
        t.Ftd = *loads;
        t.satisfied = *loads <= t.Rtd;
        t.utilisation = Utilisation(*loads, t.Rtd);
    }
    return t;
}

// The lengths of the first project that every other project has too, each with the length in
// every project; the others go to `uncommon`.
std::vector<std::vector<Ec7CalculatedLength>> CommonLengths(
    const std::vector<Ec7ProjectResistances>& projects, std::vector<Decimal>& uncommon) {
    const auto find = [](const Ec7ProjectResistances& p, const Decimal& lc) {
        return std::find_if(p.lengths.begin(), p.lengths.end(),
                            [&](const Ec7CalculatedLength& l) { return l.Lc == lc; });
    };
    std::vector<std::vector<Ec7CalculatedLength>> common;
    for (const Ec7ProjectResistances& p : projects)
        for (const Ec7CalculatedLength& l : p.lengths) {
            std::vector<Ec7CalculatedLength> at;
            for (const Ec7ProjectResistances& q : projects) {
                const auto it = find(q, l.Lc);
                if (it == q.lengths.end())
                    break;
                at.push_back(*it);
            }
            if (at.size() < projects.size()) {
                if (std::find(uncommon.begin(), uncommon.end(), l.Lc) == uncommon.end())
                    uncommon.push_back(l.Lc);
            } else if (&p == &projects.front()) {
                common.push_back(std::move(at));
            }
        }
    std::sort(uncommon.begin(), uncommon.end());
    return common;
}

void WarnOfSettings(const Ec7Settings& s, Ec7Verification& v) {
    if (s.gammaRd.value == 1 && s.modelFactorNote.find_first_not_of(" \t\r\n") == std::string::npos)
        v.warnings.push_back({Ec7WarningCode::ModelFactorWithoutNote, "", {s.gammaRd.value}});
    if (!v.actions.compression)
        v.warnings.push_back({Ec7WarningCode::CompressionLoadMissing, "", {}});
    if (!v.actions.tension)
        v.warnings.push_back({Ec7WarningCode::TensionLoadMissing, "", {}});
}

// The characteristic runs must have used 1.0 for γm, m and negative friction's factor.
void WarnOfRuns(const std::vector<Ec7ProjectResistances>& projects, Ec7Verification& v) {
    for (const Ec7ProjectResistances& p : projects) {
        const std::string project = projects.size() > 1 ? p.label : "";
        if (!p.materialFactors.empty())
            v.warnings.push_back(
                {Ec7WarningCode::MaterialFactorNotOne, project, p.materialFactors});
        if (p.mFactor != 1)
            v.warnings.push_back({Ec7WarningCode::WorkingFactorNotOne, project, {p.mFactor}});
        if (p.negativeFrictionFactored)
            v.warnings.push_back({Ec7WarningCode::NegativeFrictionFactored, project, {}});
    }
}

// What keeps a length with loads from satisfying the verification, in the order the row
// names them: the standard's grade first, since the resistances rest on it.
std::vector<Ec7Shortfall> Shortfalls(const Ec7LengthCheck& l) {
    std::vector<Ec7Shortfall> s;
    const auto add = [&](Ec7Shortfall f) {
        if (std::find(s.begin(), s.end(), f) == s.end())
            s.push_back(f);
    };
    for (const Ec7CalculatedLength& p : l.projects) {
        if (!p.standard)
            add(Ec7Shortfall::NotGraded);
        else if (p.standard->grade == LengthGrade::Incorrect)
            add(Ec7Shortfall::IncorrectByStandard);
        else if (p.standard->grade == LengthGrade::NotRecommended)
            add(Ec7Shortfall::NotRecommended);
    }
    for (const Ec7CalculatedLength& p : l.projects)
        if (p.standard && !p.standard->groupPasses)
            add(Ec7Shortfall::GroupCheck);
    if (!l.compression.satisfied.value_or(true))
        add(Ec7Shortfall::Compression);
    if (!l.tension.satisfied.value_or(true))
        add(Ec7Shortfall::Tension);
    return s;
}

}  // namespace

Ec7Verification VerifyEc7(const Ec7Settings& settings,
                          const std::vector<Ec7ProjectResistances>& projects) {
    Ec7Verification v;
    if (!settings.enabled)
        return v;
    v.problems = Ec7SettingsProblems(settings);
    if (!v.problems.empty())
        return v;
    v.ran = true;
    const bool several = projects.size() > 1;
    const int n = several ? static_cast<int>(projects.size()) : settings.profileCount;
    const Ec7PileKind kind = projects.empty() ? Ec7PileKind::Bored : projects.front().pileKind;
    v.factors = FactorsOf(settings, kind, n, several);
    v.drag = settings.drag;
    v.actions = DesignActions(settings, v.factors);
    v.graded = !projects.empty();
    for (const Ec7ProjectResistances& p : projects) {
        v.projects.push_back(p.label);
        v.graded = v.graded && p.graded;
    }
    WarnOfSettings(settings, v);
    WarnOfRuns(projects, v);
    for (std::vector<Ec7CalculatedLength>& at : CommonLengths(projects, v.uncommonLengths)) {
        Ec7LengthCheck& l = v.lengths.emplace_back();
        l.Lc = at.front().Lc;
        l.compression = Compression(at, v.factors, v.drag, v.actions.compression);
        l.tension = Tension(at, v.factors, v.actions.tension);
        l.projects = std::move(at);
        const bool checked = l.compression.satisfied.has_value() || l.tension.satisfied.has_value();
        if (checked)
            l.shortfalls = Shortfalls(l);
        l.satisfied = checked && l.shortfalls.empty();
        if (l.satisfied && !v.shortest)
            v.shortest = v.lengths.size() - 1;
    }
    if (!v.uncommonLengths.empty())
        v.warnings.push_back({Ec7WarningCode::LengthsNotCommon, "", v.uncommonLengths});
    return v;
}

}  // namespace tervana
