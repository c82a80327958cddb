// A small profile with the results of a calculation written by hand: three layers down to
// 12.00 m (40 pixels per metre), the pile cap level at 1.00 m with 0.50 m of pile in the cap,
// water at 3.20 m, Nt from −50 kN near the head to 500 kN, a soil boundary at 4.00 m where
// the layer below raises Nt, and pile lengths graded by both conditions.
#pragma once

#include <vector>

#include "graphics/chart_layout.h"

namespace tervana::testing {

inline GraphRow GraphPoint(double z, double nt, double nw, int p = 1, double nt2 = 0) {
    GraphRow g;
    g.Z = z;
    g.Nt = nt;
    g.Nw = nw;
    g.P = p;
    g.Nt2 = nt2;
    return g;
}

inline OutputRow Length(double z, double lc, double nt, double nw, int warunek, int warunek2) {
    OutputRow r;
    r.Z = z;
    r.Lc = lc;
    r.Nt = nt;
    r.Nw = nw;
    r.Warunek = warunek;
    r.Warunek2 = warunek2;
    return r;
}

inline ChartInput HandChart(char separator = '.') {
    ChartInput in;
    in.separator = separator;
    in.profile.separator = separator;
    in.profile.labels = false;
    in.profile.layers = {
        {1, "Piasek drobny", 4.0, 0.45}, {2, "Glina", 9.0, 0.30}, {3, "Pospółka", 12.0, 0.60}};
    in.headDepth = 1.0;
    in.capLength = 0.5;
    in.waterDepth = 3.2;
    in.graph = {GraphPoint(1.0, -50, 0), GraphPoint(4.0, 100, 80, 2, 150),
                GraphPoint(9.0, 300, 200), GraphPoint(12.0, 500, 300)};
    in.rows = {Length(3.0, 2.5, 40, 50, 1, 1), Length(6.0, 5.5, 180, 120, 1, -1),
               Length(9.0, 8.5, 300, 200, 0, 1), Length(11.0, 10.5, 450, 280, 1, 2)};
    return in;
}

// The top of a group chart as the CFA example draws it: water at 1.20 m just above the pile
// cap at 1.50 m (0.10 m of pile in the cap) and the bottom of the first layer at the cap level,
// Nt from 0 at the head through a negative part to 2937.78 kN at 18.00 m (26.7 px/m).
inline ChartInput WaterAboveTheCap(char separator = ',') {
    ChartInput in;
    in.separator = separator;
    in.profile.separator = separator;
    in.profile.labels = false;
    in.profile.layers = {{1, "Piasek drobny", 1.5, 0.35},
                         {2, "Torf", 4.2, 0.8},
                         {3, "Glina pylasta", 7.5, 0.35},
                         {4, "Piasek średni", 12.0, 0.6},
                         {5, "Pospółka", 18.0, 0.75}};
    in.headDepth = 1.5;
    in.capLength = 0.1;
    in.waterDepth = 1.2;
    in.group = true;
    in.graph = {GraphPoint(1.5, 0, 0), GraphPoint(4.2, -55.99, 0, 2, -22.72),
                GraphPoint(7.5, 173.05, 63.92, 2, 265.84),
                GraphPoint(12.0, 994.5, 391.48, 2, 1311.84), GraphPoint(18.0, 2937.78, 1182.58)};
    in.rows = {Length(2.5, 1.1, -20, 5, 0, 1), Length(9.0, 7.6, 350, 150, 1, 1),
               Length(17.4, 16.0, 2775.19, 1103.28, 1, 1)};
    return in;
}

}  // namespace tervana::testing
