#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/length_verdict.h"
#include "engine/numbers.h"
#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

// A precast 0.40 m pile, head 1.30, 0.50 m in the cap: sandy clay IL 0.30 down to 3.00 over
// medium sand ID 0.60 down to 12.00.
Project ClayOverSand(char separator) {
    Project p =
        PileProject({{"Glina piaszczysta", 3.0, 0.30}, {"Piasek średni", 12.0, 0.60}}, separator);
    p.loadCapacityAnalysis = true;
    return p;
}

std::vector<double> VisibleLc(const CalculationResult& r) {
    std::vector<double> lc;
    for (const OutputRow& o : r.output)
        if (o.visible)
            lc.push_back(*o.Lc);
    return lc;
}

class Run : public ::testing::TestWithParam<char> {};

}  // namespace

TEST_P(Run, GivesEveryWholeMetreLengthAndTheCurveOfEveryLevel) {
    const char sep = GetParam();
    Project p = ClayOverSand(sep);
    const CalculationOutcome out = Calculate(p, sep);
    ASSERT_TRUE(out.ran);
    EXPECT_TRUE(out.messages.empty());
    const CalculationResult& r = out.result;
    EXPECT_EQ(VisibleLc(r), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The boundary 3.00 and the bottom 12.00 stay in the table, hidden, and the curve was
    // drawn through them before the selection.
    ASSERT_NE(At(r.output, 3.0), nullptr);
    EXPECT_FALSE(At(r.output, 3.0)->visible);
    EXPECT_FALSE(At(r.output, 12.0)->visible);
    EXPECT_EQ(Depths(r.graph), (std::vector<double>{1.3, 3.0, 12.0}));
    EXPECT_EQ(*At(r.graph, 3.0)->P, 2);

    // Clay over sand: the base in clay is not recommended, the pile 5.8 m in the sand is
    // correct; the last listed length, 8.8 m in the sand, has correct codes but only 0.20 m
    // of investigated soil below it (5·D' = 2.255 m): not recommended.
    EXPECT_EQ(*At(r.output, 2.80)->Warunek2, 2);
    EXPECT_EQ(MakeLengthVerdict(*At(r.output, 8.80), sep).text,
              std::string("POPRAWNA DŁUGOŚĆ PALA L=8") + sep + "00 m");
    const OutputRow& last = *At(r.output, 11.80);
    EXPECT_EQ(*last.Warunek, 1);
    EXPECT_EQ(*last.Warunek2, 1);
    EXPECT_EQ(MakeLengthVerdict(last, sep).text,
              std::string("NIEZALECANA DŁUGOŚĆ PALA L=11") + sep + "00 m");
    EXPECT_TRUE(r.analysis);
    for (const OutputRow& o : r.output)
        EXPECT_TRUE(std::isfinite(*o.Nt) && std::isfinite(*o.Nw));
}

TEST_P(Run, WithoutTheAnalysisTheCodesStayEmptyAndReadAsZero) {
    const char sep = GetParam();
    Project p = ClayOverSand(sep);
    p.loadCapacityAnalysis = false;
    const CalculationOutcome out = Calculate(p, sep);
    ASSERT_TRUE(out.ran);
    EXPECT_FALSE(out.result.analysis);
    for (const CalcRow& c : out.result.calc) {
        EXPECT_FALSE(c.Warunek.has_value());
        EXPECT_FALSE(c.Warunek2.has_value());
        EXPECT_FALSE(c.ZNosny.has_value());
    }
    const OutputRow& last = *At(out.result.output, 11.80);
    EXPECT_EQ(*last.Warunek, 0);
    EXPECT_EQ(*last.Warunek2, 0);
    EXPECT_EQ(MakeLengthVerdict(last, sep).grade, LengthGrade::Incorrect);
}

TEST_P(Run, TakesTheRangeAndTheRequiredCapacityFromTheWindowTexts) {
    const char sep = GetParam();
    Project p = ClayOverSand(sep);
    p.resultsScope = 2;
    p.lengthRangeBegin = Text("3.0", sep);
    p.lengthRangeEnd = "5";
    EXPECT_EQ(VisibleLc(Calculate(p, sep).result), (std::vector<double>{3, 4, 5}));

    // The shortest length whose Nt reaches that of the 7 m pile is the 7 m pile.
    Project q = ClayOverSand(sep);
    const double nt7 = *At(Calculate(q, sep).result.output, 7.80)->Nt;
    q.resultsScope = 3;
    q.minNtRequired = true;
    q.minNtRequiredValue = FormatNumber(2, nt7, sep);
    EXPECT_EQ(VisibleLc(Calculate(q, sep).result), (std::vector<double>{7}));
    q.minNtRequiredValue = "100000";
    const CalculationOutcome none = Calculate(q, sep);
    EXPECT_TRUE(none.ran);
    EXPECT_TRUE(VisibleLc(none.result).empty());
    EXPECT_FALSE(none.result.graph.empty());
}

TEST_P(Run, RefusedInputGivesTheMessagesAndNoTables) {
    const char sep = GetParam();
    Project incomplete = NewProjectAtStartup(0.9, true);  // one blank layer
    const CalculationOutcome a = Calculate(incomplete, sep);
    EXPECT_FALSE(a.ran);
    EXPECT_FALSE(a.messages.empty());
    EXPECT_TRUE(a.result.calc.empty());

    Project invalid = ClayOverSand(sep);
    invalid.pileHeadZ = "20";  // below the profile
    const CalculationOutcome b = Calculate(invalid, sep);
    EXPECT_FALSE(b.ran);
    EXPECT_FALSE(b.messages.empty());
    EXPECT_TRUE(b.result.output.empty());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Run, ::testing::Values('.', ','));
