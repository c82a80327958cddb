// The rules of the printed report that need no page: the row heights of the normative table,
// the length of a level, the check of the print window's lengths and the parts it prints.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "reports/print/printed_report.h"
#include "reports/pages/report_parts.h"
#include "tests/reports/print/print_fixture.h"

namespace tervana {
namespace {

TEST(NormativeRowHeight, FollowsTheLongerTextOfTheTwoGrades) {
    const struct {
        int warunek, warunek2;
        double height;
    } cases[] = {
        {1, 1, 0.6},   {1, -4, 1.95}, {2, 4, 1.95},  {-2, 1, 2.3}, {-2, -5, 2.3},
        {0, 1, 0.9},   {1, 0, 1.25},  {-1, -2, 1.6}, {1, -2, 1.6}, {2, 1, 1.95},
        {-3, 3, 1.95}, {0, -1, 1.25}, {1, 2, 1.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NormativeRowHeight(c.warunek, c.warunek2), c.height)
            << c.warunek << ", " << c.warunek2;
    EXPECT_DOUBLE_EQ(NormativeRowHeight(7, 1), 2.3) << "an unknown grade keeps its text inside";
}

// Lc = Z − (cap bottom − length in the cap): the whole metres are printed, the rest is "-".
TEST(LengthOfLevel, OnlyWholeMetresAreLengths) {
    const struct {
        double z, capBottom, capLength;
        std::optional<double> lc;
    } cases[] = {
        {9.0, 1.5, 0.0, std::nullopt}, {9.5, 1.5, 0.0, 8.0},          {9.4, 1.5, 0.1, 8.0},
        {1.5, 1.5, 0.1, std::nullopt}, {1.6, 1.5, 0.1, std::nullopt}, {2.4, 1.5, 0.1, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LengthOfLevel(c.z, c.capBottom, c.capLength), c.lc) << c.z;
}

PrintSelection Ticked(bool text, bool charts, std::optional<int> from, std::optional<int> to,
                      std::optional<int> chart) {
    PrintSelection s;
    s.text = text;
    s.charts = charts;
    s.from = from;
    s.to = to;
    s.chartLength = chart;
    return s;
}

// The group example lists the lengths 1 to 16 m.
TEST(ValidatePrintSelection, RefusesEachBadLengthOfATickedPart) {
    const auto c = testing::CalculateExample("grupa-cfa-torf.pal");
    const std::string range = kBadTextRangeMessage, chart = kBadChartLengthMessage;
    const struct {
        PrintSelection s;
        std::vector<std::string> lines;
    } cases[] = {
        {Ticked(true, true, 1, 16, 16), {}},
        {Ticked(true, false, 3, 3, std::nullopt), {}},
        {Ticked(true, false, std::nullopt, 5, 5), {range}},
        {Ticked(true, false, 0, 5, 5), {range}},
        {Ticked(true, false, 2, 17, 5), {range}},
        {Ticked(true, false, 6, 5, 5), {range}},
        {Ticked(true, false, std::nullopt, std::nullopt, 5), {range, range}},
        {Ticked(true, true, 0, 17, 17), {range, range, chart}},
        {Ticked(false, true, 0, 17, 16), {}},
        {Ticked(false, true, 1, 16, std::nullopt), {chart}},
        {Ticked(false, true, 1, 16, 0), {chart}},
        {Ticked(false, false, 0, 17, 99), {kNothingTickedMessage}},
    };
    int i = 0;
    for (const auto& k : cases)
        EXPECT_EQ(ValidatePrintSelection(c.result, k.s), k.lines) << "case " << i++;
}

// Nothing ticked wrote a blank page and said nothing; so did the substitute foundation's
// values alone for a single pile, which has none. Both are refused, naming what to tick.
TEST(ValidatePrintSelection, RefusesASelectionWithNothingToPrint) {
    const auto single = testing::CalculateExample("pal-prefabrykowany-40.pal");
    PrintSelection foundationOnly;
    foundationOnly.foundationValues = true;
    for (const PrintSelection& s : {PrintSelection{}, foundationOnly}) {
        const auto lines = ValidatePrintSelection(single.result, s);
        ASSERT_EQ(lines.size(), 1u);
        for (const char* part :
             {"Wyniki nośności pala o długości z przedziału",
              "Wartości parametrów pośrednich nośności pala", "Wykres przyrostu nośności"})
            EXPECT_NE(lines[0].find(part), std::string::npos) << part;
    }
}

TEST(PartsToPrint, KeepTheOrderAndPrintTheFoundationOnlyForAGroup) {
    PrintSelection all;
    all.text = all.charts = all.pileValues = all.foundationValues = true;
    const auto group = testing::CalculateExample("grupa-cfa-torf.pal");
    const auto single = testing::CalculateExample("pal-prefabrykowany-40.pal");
    using P = ReportPart;
    EXPECT_EQ(PartsToPrint(group.result, all),
              (std::vector<P>{P::Text, P::Charts, P::PileValues, P::FoundationValues}));
    EXPECT_EQ(PartsToPrint(single.result, all),
              (std::vector<P>{P::Text, P::Charts, P::PileValues}));
    EXPECT_TRUE(PartsToPrint(group.result, PrintSelection{}).empty());
}

// The report prints the numbers the run converted, never a text of the project: a level typed
// into no number after the run reaches no page, and stops nothing.
TEST(PrintedReport, PrintsTheLevelsOfTheRunNotTheTextsOfTheProject) {
    testing::Calculated c = testing::CalculateExample("grupa-cfa-torf.pal");
    c.project.pileHeadZ = "1,2,3";
    const std::string pdf = testing::TempPdf("run_levels");
    WriteReportPdf(QString::fromStdString(pdf), c.project, c.result,
                   testing::EverythingOf(c.result), {});
    const std::string text = testing::PdfText(pdf, 1, 1);
    EXPECT_NE(text.find("1.50 m ppt"), std::string::npos) << text;
    EXPECT_EQ(text.find("1,2,3"), std::string::npos);
}

}  // namespace
}  // namespace tervana
