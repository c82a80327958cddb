// Small projects built in code for the tests of the calculation run: a soil profile with the
// parameters given directly (so a case shows the numbers that decide it), the pile, the group
// and the options, and the first stages of a run on them.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/geometry.h"
#include "engine/layer_profile.h"
#include "engine/levels.h"
#include "engine/project.h"

namespace tervana::fixtures {

// The decimal text of a number as the window holds it with the given separator.
inline std::string Text(const std::string& decimal, char separator) {
    std::string s = decimal;
    std::replace(s.begin(), s.end(), '.', separator);
    return s;
}

// One soil layer with its parameters as the normative refresh (or the user) left them.
struct Layer {
    std::string name;
    double bottom;
    double idil;
    double q = 0, t = 0, tn = 0;
    double gamma = 18.0, gammaP = 10.0;
    double sp = 1.0, ss = 1.0, sw = 1.0;
    double gm = 0.9;
};

inline void AddLayer(Project& p, const Layer& l) {
    InputRow r;
    r.Nr = static_cast<int>(p.layers.size()) + 1;
    r.Nazwa = l.name;
    r.H = l.bottom;
    r.IDIL = l.idil;
    r.Gm = l.gm;
    r.Gamma = l.gamma;
    r.Gamma_p = l.gammaP;
    r.Q = l.q;
    r.T = l.t;
    r.Tn = l.tn;
    r.Sp = l.sp;
    r.Ss = l.ss;
    r.Sw = l.sw;
    p.layers.push_back(r);
}

// A driven precast pile 0.40 m ("żelbetowy prefabrykowany", "wbijany"), head 1.30 m, 0.50 m
// in the cap, single, on more piles (m = 0.9), no fresh fill, no negative friction, no water,
// interpolation level per weak run, the whole profile, no normative analysis.
inline Project PileProject(const std::vector<Layer>& layers, char separator = '.') {
    Project p;
    for (const Layer& l : layers)
        AddLayer(p, l);
    p.recentSoilLayer = 0;
    p.negativeFriction = 0;
    p.groundWater = 0;
    p.pileGroup = 0;
    p.pileNoInFoundation = 3;
    p.pileType = 2;
    p.pileTechnology = 1;
    p.pileDiameter = Text("0.40", separator);
    p.pileHeadZ = Text("1.30", separator);
    p.pileHeadInFoundation = Text("0.50", separator);
    p.interpolationLevel = 2;
    p.resultsScope = 1;
    p.loadCapacityAnalysis = false;
    p.layer_count = static_cast<int>(layers.size());
    return p;
}

inline void MakeGroup(Project& p, const std::string& spacing, const std::string& length,
                      const std::string& width, int piles, char separator = '.') {
    p.pileGroup = 1;
    p.pileGroupDistance = Text(spacing, separator);
    p.pileGroupLength = Text(length, separator);
    p.pileGroupWidth = Text(width, separator);
    p.pileGroupNo = std::to_string(piles);
}

inline void SetHead(Project& p, const std::string& head, const std::string& cap,
                    char separator = '.') {
    p.pileHeadZ = Text(head, separator);
    p.pileHeadInFoundation = Text(cap, separator);
}

// The stages of a run up to and including the Calc table.
struct FirstStages {
    CalculationContext ctx;
    std::vector<BasicRow> basic;
    std::vector<CalcRow> calc;
};

inline FirstStages RunToProfile(const Project& p, char separator = '.') {
    FirstStages r;
    r.ctx.numbers = CalculationInputsOf(p, separator);
    SetUpGeometry(p, r.ctx);
    FreshFillStep(p, r.ctx);
    BuildLayerProfile(p, r.ctx, r.basic);
    return r;
}

inline FirstStages RunToLevels(const Project& p, char separator = '.') {
    FirstStages r = RunToProfile(p, separator);
    GenerateLevels(p, r.ctx, r.basic, r.calc);
    return r;
}

// The row of a table at depth z (exact to the centimetre); nullptr when there is none.
template <class Row>
const Row* At(const std::vector<Row>& rows, double z) {
    for (const Row& r : rows)
        if (r.Z && std::abs(*r.Z - z) < 0.005)
            return &r;
    return nullptr;
}

template <class Row>
std::vector<double> Depths(const std::vector<Row>& rows) {
    std::vector<double> z;
    for (const Row& r : rows)
        z.push_back(r.Z.value_or(-1));
    return z;
}

}  // namespace tervana::fixtures
