#include "engine/ec7_resistances.h"

#include <algorithm>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "engine/verdict_codes.h"

namespace tervana {

namespace {

// The level of the Calc table at depth z; the rows ascend and every Output row is one of them.
const CalcRow* LevelAt(const std::vector<CalcRow>& calc, const Decimal& z) {
    const auto it = std::partition_point(calc.begin(), calc.end(),
                                         [&](const CalcRow& c) { return Dec(c.Z) < z; });
    return it != calc.end() && Dec(it->Z) == z ? &*it : nullptr;
}

// Rb,cal, Rs,cal, Rs,t,cal and Tn,k of one pile in a group, with the coefficients of the level
// as Ntgr = m·m2·(Np + m1·Ns) − mn·Tn and Nwgr = m·m1w·m2·Nsw take them at m = 1.0.
void GroupResistances(const CalcRow& level, Ec7CalculatedLength& l) {
    l.m1 = Dec(level.M1);
    l.m1w = Dec(level.M1w);
    l.m2 = Dec(level.M2);
    // NOTE: mn stays empty where no negative friction reached the level; were a drag there,
    // it is taken whole rather than lost.
    l.mn = level.Mn ? Dec(level.Mn) : Decimal(1);
    l.Rb = (*l.m2 * l.Np).Round(2);
    l.Rs = (*l.m2 * *l.m1 * l.Ns).Round(2);
    l.Rst = (*l.m2 * *l.m1w * l.Nsw).Round(2);
    l.Tnk = (-(*l.mn * l.Tn)).Round(2);
}

// What the run used where it must use 1.0.
void RecordFactors(const CalculationResult& run, Ec7ProjectResistances& r) {
    r.mFactor = Dec(run.context.m_factor);
    for (const CalcRow& c : run.calc) {
        const Decimal gm = Dec(c.Gm);
        if (c.Gm && gm != 1 &&
            std::find(r.materialFactors.begin(), r.materialFactors.end(), gm) ==
                r.materialFactors.end())
            r.materialFactors.push_back(gm);
        // trnmax = factor·tn: any factor but 1.0 shows where trnmax is not tn itself.
        if (c.Trnegmax && !Dec(c.Trnegmax).IsZero() && Dec(c.Trnegmax) != Dec(c.Tnegmax).Round(2))
            r.negativeFrictionFactored = true;
    }
}

}  // namespace

CalculationResult RunCharacteristicCalculation(const Project& project, char separator,
                                               CalculationTrace* trace) {
    if (project.resultsScope != 3)
        return RunCalculation(project, separator, trace, RunOptions{.characteristic = true});
    Project everyLength = project;
    everyLength.resultsScope = 1;
    return RunCalculation(everyLength, separator, trace, RunOptions{.characteristic = true});
}

Ec7ProjectResistances CalculatedResistances(const Project& project, const CalculationResult& run) {
    Ec7ProjectResistances r;
    r.pileKind = Ec7PileKindOf(project.pileType, project.pileTechnology);
    r.group = run.context.group;
    RecordFactors(run, r);
    for (const OutputRow& o : run.output) {
        if (!o.visible)
            continue;
        Ec7CalculatedLength l;
        l.Z = Dec(o.Z);
        l.Lc = Dec(o.Lc);
        l.Np = Dec(o.Np);
        l.Ns = Dec(o.Ns);
        l.Nsw = Dec(o.Nw);
        l.Tn = Dec(o.Tn);
        if (r.group) {
            const CalcRow* level = LevelAt(run.calc, l.Z);
            if (!level)
                continue;  // cannot happen: every Output row is a level of the table
            GroupResistances(*level, l);
        } else {
            l.Rb = l.Np;
            l.Rs = l.Ns;
            l.Rst = l.Nsw;
            l.Tnk = -l.Tn;
        }
        r.lengths.push_back(l);
    }
    return r;
}

void GradeByStandard(Ec7ProjectResistances& r, const CalculationResult& standard) {
    r.graded = standard.analysis;
    for (Ec7CalculatedLength& l : r.lengths) {
        l.standard.reset();
        if (!standard.analysis)
            continue;
        for (const OutputRow& o : standard.output)
            if (Dec(o.Lc) == l.Lc && Dec(o.Z) == l.Z) {
                l.standard = Ec7StandardGrade{
                    GradeOf(o), !standard.context.group || GroupCapacitiesPass(o.Warunek3)};
                break;
            }
    }
}

Ec7ProjectResistances CharacteristicResistances(const Project& project,
                                                const CalculationResult& standard,
                                                char separator) {
    auto run = std::make_shared<Ec7CharacteristicRun>();
    run->result = RunCharacteristicCalculation(project, separator, &run->trace);
    Ec7ProjectResistances r = CalculatedResistances(project, run->result);
    for (Ec7CalculatedLength& l : r.lengths)
        l.run = run;
    GradeByStandard(r, standard);
    r.label = project.fileTitle;
    return r;
}

}  // namespace tervana
