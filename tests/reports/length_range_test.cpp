#include "reports/length_range.h"

#include <gtest/gtest.h>

#include "tests/reports/report_fixture.h"

namespace tervana {
namespace {

using testing::SinglePileResult;

// The listed lengths of the fixture run from 1 to 5 m.
TEST(LengthRange, EachFailedTestAddsOneLine) {
    struct Case {
        std::optional<int> from, to;
        std::size_t lines;
    } cases[] = {
        {1, 5, 0},                        // the whole list
        {3, 3, 0},                        // equal ends are accepted
        {std::nullopt, 5, 1},             // "od" empty
        {0, 5, 1},                        // below the first length
        {1, std::nullopt, 1},             // "do" empty
        {1, 6, 1},                        // beyond the last length
        {4, 2, 1},                        // "do" before "od"
        {0, 6, 2},                        // both ends outside
        {std::nullopt, std::nullopt, 2},  // both empty
        {std::nullopt, 9, 2},             // "od" empty and "do" beyond the list
        {6, 0, 1},                        // reversed; an "od" beyond the list fails only so
    };
    for (const Case& c : cases) {
        const auto lines = ValidateLengthRange(SinglePileResult(), {c.from, c.to});
        EXPECT_EQ(lines.size(), c.lines) << c.from.value_or(-1) << ".." << c.to.value_or(-1);
        for (const std::string& line : lines)
            EXPECT_EQ(line, "Błędny przedział długości pala.");
    }
}

TEST(LengthRange, ListedRangeRoundsTheFirstAndLastListedLengthHalvesToEven) {
    CalculationResult r = SinglePileResult();
    EXPECT_EQ(ListedLengthRange(r).from, 1);
    EXPECT_EQ(ListedLengthRange(r).to, 5);
    r.output[1].Lc = 2.5;  // first listed
    r.output[6].Lc = 7.5;  // last listed
    EXPECT_EQ(ListedLengthRange(r).from, 2);
    EXPECT_EQ(ListedLengthRange(r).to, 8);
    for (OutputRow& o : r.output)
        o.visible = false;
    EXPECT_EQ(ListedLengthRange(r).from, 0);
    EXPECT_TRUE(ValidateLengthRange(r, {0, 0}).empty());
    EXPECT_TRUE(RangeWalk(r, 0, 0).empty());
}

std::vector<double> WalkedLc(const CalculationResult& r, int from, int to) {
    std::vector<double> lc;
    for (const OutputRow* row : RangeWalk(r, from, to))
        lc.push_back(row->Lc.value());
    return lc;
}

TEST(LengthRange, WalkTakesTheListedRowsBetweenTheTargetBaseLevels) {
    const CalculationResult r = SinglePileResult();
    EXPECT_EQ(WalkedLc(r, 1, 5), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(WalkedLc(r, 2, 4), (std::vector<double>{2, 3, 4}));  // the boundary 2.70 is unlisted
    EXPECT_EQ(WalkedLc(r, 3, 3), (std::vector<double>{3}));
}

TEST(LengthRange, EqualEndsGiveNoRowWhenNoListedBaseLiesExactlyThere) {
    CalculationResult r = SinglePileResult();
    r.output[4].Z = 3.85;  // the 3 m pile's base moved off the whole metre
    EXPECT_TRUE(WalkedLc(r, 3, 3).empty());
}

// The target base level x + head − cap is the exact decimal, and a base belongs to a length
// only when it lies exactly there.
TEST(LengthRange, BaseLevelsAreComparedOnTheirDecimalValues) {
    CalculationResult r = SinglePileResult();
    r.context.head_depth = 0.3;
    r.context.cap_length = 0.3;
    r.output[2].Z = 2.0;  // the 2 m pile
    r.output[4].Z = 3.0;  // the 3 m pile
    EXPECT_EQ(WalkedLc(r, 2, 3), (std::vector<double>{2, 3}));
    r.output[4].Z = 3.01;  // a centimetre below the 3 m pile's base is another pile
    EXPECT_EQ(WalkedLc(r, 2, 3), (std::vector<double>{2}));
}

}  // namespace
}  // namespace tervana
