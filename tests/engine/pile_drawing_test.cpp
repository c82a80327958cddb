// Which drawing of a prefabricated pile the result commands open for a length and section.
#include <gtest/gtest.h>

#include "engine/pile_drawing.h"

namespace tervana {
namespace {

struct DrawingCase {
    std::optional<double> lc;
    int section;
    const char* file;
};

class PileDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(PileDrawing, NamesTheSegmentKindAndSection) {
    EXPECT_EQ(PileDrawingFileName(GetParam().lc, GetParam().section), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PileDrawing,
    ::testing::Values(DrawingCase{5.5, 25, "PP25x25.pdf"},   // short piles count as 6 m
                      DrawingCase{14.0, 40, "PP40x40.pdf"},  // 14 m is still one segment
                      DrawingCase{14.5, 40, "PL40x40.pdf"},  // beyond 14 m spliced
                      DrawingCase{16.0, 30, "PL30x30.pdf"},
                      DrawingCase{14.000000000000002, 30, "PP30x30.pdf"},  // binary noise
                      DrawingCase{14.01, 25, "PL25x25.pdf"},
                      DrawingCase{std::nullopt, 30, "PP30x30.pdf"},
                      DrawingCase{20.0, 0, "PL0x0.pdf"}));  // no standard section chosen

}  // namespace
}  // namespace tervana
