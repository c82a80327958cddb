// The program against the hand calculation of docs/hand-calculation.md: a precast 0.40 m
// driven pile of examples/pal-prefabrykowany-40.pal with a total length of 6.00 m (base at
// 7.40 m ppt). Every number below was worked out by hand from the tables of PN-83/B-02482.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/calculation.h"
#include "engine/length_verdict.h"
#include "files/disk.h"
#include "files/project_reader.h"

namespace {

using namespace tervana;

// Parameterised on the decimal separator, so each test reads and calculates the same example
// project once with '.' and once with ','; SetUp runs before every test body.
class HandCalculation : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        const char separator = GetParam();
        const auto path = std::filesystem::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal";
        // The same separator goes to the reader here and to Calculate below, so both stages parse
        // and format numbers the same way.
        Project project =
            ReadProject(ReadFileBytes(path), NewProjectAtStartup(0.9, false), separator).project;
        outcome_ = Calculate(project, separator);
        // An ASSERT in SetUp stops the test before its body runs, so no test reads the rows of a
        // calculation that did not run.
        ASSERT_TRUE(outcome_.ran);
    }
    // Returns the calc row whose Z is set and within 1e-9 of z, skipping rows without a depth;
    // when none matches, the test is marked failed but carries on.
    const CalcRow& Level(double z) const {
        for (const CalcRow& row : outcome_.result.calc)
            if (row.Z && std::abs(*row.Z - z) < 1e-9)
                return row;
        ADD_FAILURE() << "no level " << z;
        // The fallback is a default row and static, so the returned reference stays valid and
        // later checks report failures instead of crashing.
        static const CalcRow none;
        return none;
    }
    CalculationOutcome outcome_;
};

TEST_P(HandCalculation, GeometryAndInterpolationLevel) {
    const CalculationContext& c = outcome_.result.context;
    EXPECT_DOUBLE_EQ(c.base_area, 0.16);
    EXPECT_DOUBLE_EQ(c.shaft_perimeter, 1.6);
    EXPECT_DOUBLE_EQ(c.srednica_sprowadzona, 0.451);
    EXPECT_DOUBLE_EQ(c.grid_offset, 0.4);
    EXPECT_DOUBLE_EQ(c.m_factor, 0.9);
    EXPECT_EQ(Level(7.40).RzHz, 0.0);
}

TEST_P(HandCalculation, BaseResistanceAtTheBase) {
    const CalcRow& base = Level(7.40);
    // These are exact comparisons, not EXPECT_DOUBLE_EQ: each engine value must equal the
    // hand-worked hundredth to the bit.
    EXPECT_EQ(base.Qmax, 3088.24);
    EXPECT_EQ(base.Qrmax, 2779.42);
    EXPECT_EQ(base.Qr, 1936.99);
    EXPECT_EQ(base.Sp, 1.1);
    EXPECT_EQ(base.Np, 340.91);
}

// Every slice from the head down to the base: trmax, tr by interpolation over 5 m, Nsi and
// the running sums in compression and tension.
TEST_P(HandCalculation, ShaftResistanceSliceBySlice) {
    struct Slice {
        double z, h, trmax, tr, ss, ns, nssum, nw, nwsum;
    };
    // Each nssum adds its ns to the previous one, e.g. 20.78 + 2.90 = 23.68 at 2.50 m; nwsum does
    // the same, 11.34 + 1.58 = 12.92, and the h values sum to 5.90, the L expected at the base.
    const Slice slices[] = {
        {2.40, 0.90, 33.64, 13.12, 1.1, 20.78, 20.78, 11.34, 11.34},
        {2.50, 0.10, 33.64, 16.48, 1.1, 2.90, 23.68, 1.58, 12.92},
        {3.20, 0.70, 31.50, 17.96, 0.9, 18.10, 41.78, 12.07, 24.99},
        {3.40, 0.20, 31.50, 20.79, 0.9, 5.99, 47.77, 3.99, 28.98},
        {4.40, 1.00, 31.50, 24.57, 0.9, 35.38, 83.15, 23.59, 52.57},
        {5.00, 0.60, 31.50, 29.61, 0.9, 25.58, 108.73, 17.06, 69.63},
        {5.40, 0.40, 31.50, 31.50, 0.9, 18.14, 126.87, 12.10, 81.73},
        {5.80, 0.40, 31.50, 31.50, 0.9, 18.14, 145.01, 12.10, 93.83},
        {6.40, 0.60, 58.02, 58.02, 1.1, 61.27, 206.28, 33.42, 127.25},
        {7.40, 1.00, 58.02, 58.02, 1.1, 102.12, 308.40, 55.70, 182.95},
    };
    for (const Slice& s : slices) {
        // Labels any failure in this iteration with the slice depth.
        SCOPED_TRACE(s.z);
        const CalcRow& row = Level(s.z);
        EXPECT_EQ(row.H, s.h);
        EXPECT_EQ(row.Trmax, s.trmax);
        EXPECT_EQ(row.Tr, s.tr);
        EXPECT_EQ(row.Ss, s.ss);
        EXPECT_EQ(row.Ns, s.ns);
        EXPECT_EQ(row.Nssum, s.nssum);
        EXPECT_EQ(row.Nw, s.nw);
        EXPECT_EQ(row.Nwsum, s.nwsum);
    }
    // Nothing above the head counts.
    for (double z : {0.40, 1.40, 1.50}) {
        EXPECT_EQ(Level(z).Nssum, 0.0) << z;
        EXPECT_EQ(Level(z).Nwsum, 0.0) << z;
    }
}

TEST_P(HandCalculation, CapacitiesAndVerdictOfTheLength) {
    const OutputRow* row = nullptr;
    // If several output rows match 7.40, the last one is kept.
    for (const OutputRow& r : outcome_.result.output)
        if (r.Z && std::abs(*r.Z - 7.40) < 1e-9)
            row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Lc, 6.0);
    EXPECT_EQ(row->L, 5.9);
    EXPECT_EQ(row->Np, 340.91);
    EXPECT_EQ(row->Ns, 308.40);
    // Nt is m times Np + Ns: 0.9 · (340.91 + 308.40) = 584.379, which rounds to 584.38.
    EXPECT_EQ(row->Nt, 584.38);
    // 0.9 · 182.95 = 164.655 exactly: the half goes to the even hundredth.
    EXPECT_EQ(row->Nw, 164.66);
    EXPECT_EQ(row->Warunek, 0);
    EXPECT_EQ(row->Warunek2, 1);
    // The length in the verdict text is written with the separator under test.
    const std::string lc = GetParam() == ',' ? "6,00" : "6.00";
    EXPECT_EQ(MakeLengthVerdict(*row, GetParam()).text, "NIEPOPRAWNA DŁUGOŚĆ PALA L=" + lc + " m");
}

// The lambda names the cases Point and Comma because the separator characters cannot appear in a
// test name.
INSTANTIATE_TEST_SUITE_P(BothSeparators, HandCalculation, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

}  // namespace
