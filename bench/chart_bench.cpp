// Timing of the capacity charts with the largest forces: the largest a project can give within
// the limits of the input checks (q 100000 kPa, t 1000 kPa, γm, Sp, Ss, Sw 2, a pile 10 m
// wide), and forces of astronomic size that no accepted project gives any more. Each
// iteration paints what the window and the printed charts page paint: both charts with the
// marker of the longest pile and the cross-section with that pile. Goal: well under a second
// (a force of 10^11 kN took minutes and gigabytes when every 1000 kN had its tick).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "graphics/picture_scale.h"
#include "graphics/pictures.h"

namespace {

using namespace tervana;

Project LargestForces() {
    const auto path = std::filesystem::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal";
    Project p = ReadProject(ReadFileBytes(path), NewProjectAtStartup(0.9, false), '.').project;
    p.pileDiameter = "10";
    for (InputRow& r : p.layers) {
        r.Gm = 2.0;
        r.Q = 100000.0, r.T = 1000.0, r.Sp = 2.0, r.Ss = 2.0, r.Sw = 2.0;
        r.ZmianaQ = r.ZmianaT = r.ZmianaSp = r.ZmianaSs = r.ZmianaSw = 1;
    }
    return p;
}

void PaintPictures(benchmark::State& state, const ChartInput& in) {
    if (in.rows.empty()) {
        state.SkipWithError("no listed length");
        return;
    }
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
            PaintChart(painter, kind, in);
            PaintChartMarker(painter, kind, in, in.rows.back());
        }
        PaintCrossSectionWithPile(painter, in, in.rows.back().Lc.value_or(0));
    }
}

void BM_LargestAcceptedForces(benchmark::State& state) {
    Project project = LargestForces();
    const CalculationOutcome outcome = Calculate(project, '.');
    if (!outcome.ran) {
        state.SkipWithError("the project was refused");
        return;
    }
    const ChartInput in = ChartInputOf(project, outcome.result, '.', 2);
    state.counters["Nt"] = in.rows.back().Nt.value_or(0);
    PaintPictures(state, in);
}

void BM_AstronomicForces(benchmark::State& state) {
    Project project = LargestForces();
    const CalculationOutcome outcome = Calculate(project, '.');
    ChartInput in = ChartInputOf(project, outcome.result, '.', 2);
    const double factor = static_cast<double>(state.range(0));
    const auto scale = [&](OptD& v) {
        if (v)
            *v = *v * factor * 1e280;
    };
    for (GraphRow& g : in.graph)
        for (OptD* v : {&g.Nt, &g.Nt2, &g.Nw})
            scale(*v);
    for (OutputRow& r : in.rows)
        for (OptD* v : {&r.Nt, &r.Nw})
            scale(*v);
    PaintPictures(state, in);
}

// A profile of 1000 layers (the most a project file may hold) down to 1000 m, each a point
// of the curve with a second value below it, and a listed length at every metre: the texts
// of every point look for a free place in a crowded picture.
void BM_ThousandsOfPoints(benchmark::State& state) {
    const int layers = static_cast<int>(state.range(0));
    ChartInput in;
    in.separator = ',';
    in.headDepth = 1.0;
    in.capLength = 0.5;
    in.waterDepth = 3.0;
    for (int i = 1; i <= layers; ++i) {
        const double z = 1000.0 * i / layers;
        in.profile.layers.push_back({i, i % 2 ? "Piasek średni" : "Glina", z, 0.5});
        GraphRow g;
        g.Z = z;
        g.Nt = 10.0 * z;
        g.Nt2 = 10.0 * z + 5;
        g.Nw = 4.0 * z;
        g.P = 2;
        in.graph.push_back(g);
    }
    for (int m = 2; m <= 1000; ++m) {
        OutputRow r;
        r.Z = m, r.Lc = m - 0.5, r.Nt = 10.0 * m, r.Nw = 4.0 * m, r.Warunek = r.Warunek2 = 1;
        in.rows.push_back(r);
    }
    PaintPictures(state, in);
}

}  // namespace

BENCHMARK(BM_ThousandsOfPoints)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestAcceptedForces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AstronomicForces)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);
