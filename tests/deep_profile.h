// A deep synthetic project shared by the benchmarks and the tests of long reports: a group of
// 3 × 3 CFA piles of 0.60 m at 1.80 m in `layers` layers of 1.5 m, alternating sands and
// clays of varying state, with groundwater, negative friction in the top two layers and the
// normative analysis on.
#pragma once

#include <string>

#include "engine/project.h"

namespace tervana::testing {

inline Project DeepProfile(int layers, const std::string& title = "Głęboki profil") {
    static const char* const kNames[] = {"Piasek średni", "Glina piaszczysta", "Piasek drobny",
                                         "Glina",         "Pospółka",          "Ił pylasty"};
    // ID/IL in hundredths; a small step keeps neighbouring layers of the same soil distinct
    // for the validation.
    static const int kIdil[] = {55, 20, 45, 10, 70, 30};
    Project p = NewProjectAtStartup(0.9, true);
    p.fileTitle = title;
    p.layers.clear();
    for (int i = 0; i < layers; ++i) {
        AppendLayer(p);
        auto& row = p.layers.back();
        row.Nazwa = kNames[i % 6];
        row.H = 1.5 * (i + 1);
        row.IDIL = (kIdil[i % 6] + (i / 6) % 5) / 100.0;
    }
    p.recentSoilLayer = 0;
    p.negativeFriction = 1;
    p.negativeFrictionNo = "2";
    p.groundWater = 1;
    p.groundWaterZ = "2.40";
    p.pileGroup = 1;
    p.pileGroupDistance = "1.80";
    p.pileGroupLength = "3.60";
    p.pileGroupWidth = "3.60";
    p.pileGroupNo = "9";
    p.pileNoInFoundation = 3;
    p.pileType = 11;  // CFA
    p.pileDiameter = "0.60";
    p.pileHeadZ = "1.50";
    p.pileHeadInFoundation = "0.10";
    p.interpolationLevel = 2;
    p.resultsScope = 1;
    p.loadCapacityAnalysis = true;
    return p;
}

}  // namespace tervana::testing
