// Small projects and helpers shared by the file-layer tests.
#pragma once

#include <string>
#include <vector>

#include "engine/project.h"
#include "files/ini.h"

namespace tervana::testing {

// A group of user-defined piles with every field and option given, two layers (one with an
// override flag) and texts typed with `separator`.
inline Project FullProject(char separator) {
    // The lambda t turns every '.' of a text into the separator, so each text reads as if typed on
    // a system using it; for example, t("140.5") with ',' gives "140,5".
    auto t = [separator](std::string s) {
        for (char& c : s)
            if (c == '.')
                c = separator;
        return s;
    };
    // Built over the start-up project, so any field not set below keeps its start-up value.
    Project p = NewProjectAtStartup(0.9, false);
    p.fileTitle = "Hala magazynowa – pale łąka";
    p.groundLevel = t("140.5");
    InputRow& l1 = p.layers[0];
    l1.Nazwa = "Piasek drobny";
    l1.H = 2.5;
    l1.IDIL = 0.45;
    l1.Gamma = 17.5;
    l1.Gamma_p = 9.5;
    l1.Q = 1650.25;
    l1.T = 38.0;
    l1.Tn = 0.0;
    l1.Sp = 1.0;
    l1.Ss = 1.1;
    l1.Sw = 0.6;
    l1.ZmianaQ = 1;
    l1.ZmianaT = 0;
    // AppendLayer adds the second row; only its name, height and IDIL are set here, and its other
    // fields stay as the new row was made.
    AppendLayer(p);
    p.layers[1].Nazwa = "Glina zwięzła";
    p.layers[1].H = 9.0;
    p.layers[1].IDIL = -0.1;
    p.recentSoilLayer = 1;
    p.recentSoilLayerNo = "1";
    p.negativeFriction = 0;
    p.groundWater = 1;
    p.groundWaterZ = t("3.2");
    p.pileGroup = 1;
    p.pileGroupDistance = t("1.8");
    p.pileGroupLength = t("3.6");
    p.pileGroupWidth = t("3.6");
    p.pileGroupNo = "9";
    p.pileNoInFoundation = 3;
    p.pileType = 1;
    p.pileTechnology = 8;
    p.pileDiameter = t("0.5");
    p.expandedBase.withExpandedBase = 1;
    p.expandedBase.baseText = t("0.8");
    p.pileHeadZ = t("1.2");
    p.pileHeadInFoundation = t("0.1");
    UserPile& u = p.userPile;
    u.name = "Rura stalowa";
    u.crossSection = 2;
    u.diameter = t("0.5");
    u.circumference = t("1.57");
    u.baseArea = t("0.5");
    u.shaftVariable = 1;
    u.frictionReduction = false;
    u.frictionReductionLength = t("1.6");
    // Odd indices get "0.9" and even ones "1.1", so neighbouring coefficients always differ,
    // whatever the array's size.
    for (std::size_t i = 0; i < u.coefficients.size(); ++i)
        u.coefficients[i] = t(i % 2 ? "0.9" : "1.1");
    p.interpolationLevel = 3;
    p.interpolationLevelZ = t("0.5");
    p.resultsScope = 3;
    p.minNtRequired = true;
    p.minNtRequiredValue = t("1800");
    p.minNwRequired = false;
    p.minNwRequiredValue = "";
    p.loadCapacityAnalysis = true;
    return p;
}

// The keys of a written document, "SECTION/KEY", in file order.
inline std::vector<std::string> KeysOf(const IniDocument& d) {
    std::vector<std::string> keys;
    // The section's name prefixes each key, so the same key in two sections gives two distinct
    // entries.
    for (const auto& s : d.Sections())
        for (const auto& e : s.entries)
            keys.push_back(s.name + "/" + e.key);
    return keys;
}

}  // namespace tervana::testing
