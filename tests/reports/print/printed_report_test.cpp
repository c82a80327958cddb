// The printed report written as PDF and read back: its texts with pdftotext, its pages as
// images with pdftoppm.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

#include "reports/print/printed_report.h"
#include "tests/reports/print/print_fixture.h"

namespace tervana {
namespace {

using testing::CalculateExample;
using testing::Count;
using testing::EverythingOf;
using testing::PdfPage;
using testing::PdfPages;
using testing::PdfText;
using testing::TempPdf;

std::string Written(const testing::Calculated& c, const PrintSelection& s, const std::string& name,
                    int precision = 2, char separator = '.') {
    const std::string pdf = TempPdf(name);
    EXPECT_NO_THROW(WriteReportPdf(QString::fromStdString(pdf), c.project, c.result, s,
                                   {precision, separator, {}}));
    return pdf;
}

TEST(PrintedReportPdf, GroupReportHoldsEveryPartInOrderWithTheSystemSeparator) {
    const auto c = CalculateExample("grupa-cfa-torf.pal", ',');
    const std::string text = PdfText(Written(c, EverythingOf(c.result), "group", 2, ','));
    const std::vector<std::string> inOrder = {
        "TERVANA MOLVIK - WYNIKI NOŚNOŚCI",
        "TYTUŁ OBLICZEŃ",
        "Charakterystyka podłoża gruntowego:",
        "Nazwa gruntu",
        "Rzędna spodu zwieńczenia pala:",
        "1,50 m ppt",
        "1,1 - dla tarcia negatywnego",
        "Liczba pali w grupie:",
        "Wyniki nośności pala",
        "Nt = m·(Np+Ns)+mn·Tn",
        "Wyniki analizy warunków normowych nośności pala",
        "Wyniki nośności fundamentu zastępczego",
        "P = (A+d)·(B+d) =",
        "Wyniki analizy nośności grupy pali oraz fundamentu zastępczego",
        "TERVANA MOLVIK - PRZYROST NOŚNOŚCI",
        "PRZEKRÓJ GEOTECHNICZNY",
        "Lc = 16 m",
        "TERVANA MOLVIK - PARAMETRY POŚREDNIE NOŚNOŚCI PALA",
        "OZNACZENIA:",
        "1,1x10kPa",
        "TERVANA MOLVIK - PARAMETRY POŚREDNIE FUNDAMENTU ZASTĘPCZEGO",
        "qrFz",
        "OZNACZENIA:",
        "nośność pobocznicy fundamentu zastępczego wyciąganego.",
    };
    std::size_t at = 0;
    for (const std::string& expected : inOrder) {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << expected;
        at = found + expected.size();
    }
    EXPECT_EQ(text.find("2856.51"), std::string::npos) << "a point where the system has a comma";
    EXPECT_NE(text.find("2856,51"), std::string::npos);
}

// The normative table notes each length whose base has less than 5·D' of profile below it,
// under its base-soil text and with the system's separator, as not recommended: the group
// example's last three.
TEST(PrintedReportPdf, NormativeTableNotesAProfileEndingWithin5DBelowTheBase) {
    const auto c = CalculateExample("grupa-cfa-torf.pal", ',');
    PrintSelection s;
    s.text = true;
    s.from = 12;
    s.to = 16;
    const std::string text = PdfText(Written(c, s, "unexplored", 2, ','));
    EXPECT_EQ(Count(text, "nie rozpoznano"), 3);
    EXPECT_EQ(Count(text, "niezalecana"), 3);  // the note ends "- długość pala niezalecana."
    const std::size_t last = text.rfind("nie rozpoznano");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(text.find("20,40 m ppt)", last), std::string::npos);
    EXPECT_LT(text.rfind("Poprawne warunki geotechniczne pod podstawą", last), last);
}

// A soil value the user typed stands under the soil table with the tables' value beside it.
TEST(PrintedReportPdf, TheSoilValuesOfTheUserStandWithTheNormativeOnes) {
    const auto c = CalculateExample("dlugosc-dla-nosnosci.pal", ',');
    PrintSelection s;
    s.text = true;
    s.from = 12;
    s.to = 13;
    const std::string text = PdfText(Written(c, s, "overrides", 2, ','));
    EXPECT_NE(text.find("Parametry gruntu przyjęte przez użytkownika zamiast normowych:"),
              std::string::npos);
    EXPECT_NE(text.find("Warstwa 3 (Glina piaszczysta zwięzła): q = 2100,00 kPa (wartość "
                        "użytkownika; normowa 1720,00)"),
              std::string::npos)
        << text.substr(0, 3000);
}

// Under the capacity table, each listed length whose Nt (Ntgr) is negative is explained:
// the group example's first three, where the negative friction exceeds the resistance.
TEST(PrintedReportPdf, NegativeCapacitiesAreExplainedUnderTheTable) {
    const auto c = CalculateExample("grupa-cfa-torf.pal", ',');
    PrintSelection s;
    s.text = true;
    s.from = 1;
    s.to = 5;
    const std::string text = PdfText(Written(c, s, "negative", 2, ','));
    EXPECT_EQ(Count(text, "tarcie negatywne gruntu przekracza opór pala"), 3);
    for (const char* lc : {"Lc = 1,00 m: Uwaga", "Lc = 2,00 m: Uwaga", "Lc = 3,00 m: Uwaga"})
        EXPECT_NE(text.find(lc), std::string::npos) << lc;
    EXPECT_EQ(text.find("Lc = 4,00 m: Uwaga"), std::string::npos);
}

// The capacities follow the precision setting; lengths and levels keep their own decimals.
TEST(PrintedReportPdf, CapacitiesTakeThePrecisionSetting) {
    const auto c = CalculateExample("grupa-cfa-torf.pal");
    PrintSelection s = EverythingOf(c.result);
    s.charts = s.pileValues = s.foundationValues = s.substituteFoundation = false;
    const struct {
        int precision;
        const char* shown;
        const char* notShown;
    } cases[] = {{0, " 2857 ", "2856.5"}, {1, "2856.5", "2856.51"}, {2, "2856.51", "2856.510"}};
    for (const auto& k : cases) {
        const std::string text =
            PdfText(Written(c, s, "precision" + std::to_string(k.precision), k.precision));
        EXPECT_NE(text.find(k.shown), std::string::npos) << k.precision;
        EXPECT_EQ(text.find(k.notShown), std::string::npos) << k.precision;
        EXPECT_NE(text.find("16.00"), std::string::npos) << k.precision;
    }
}

// 19 rows of 0.6 cm fit between 6.5 and 18 cm: every further page repeats the header, whose
// unit line names "[m ppt]" twice (Z and RzHz) and the legend never does.
TEST(PrintedReportPdf, LongIntermediateTableRepeatsItsHeaderOnEveryPage) {
    const auto c = testing::DeepGroup(100);
    const double capBottom = c.result.context.head_depth;
    std::size_t first = 0;
    for (std::size_t i = 0; i < c.result.calc.size(); ++i)
        if (std::fabs(c.result.calc[i].Z.value_or(0) - capBottom) <
            std::fabs(c.result.calc[first].Z.value_or(0) - capBottom))
            first = i;
    const std::size_t rows = c.result.calc.size() - first;
    const int tablePages = static_cast<int>((rows + 18) / 19);

    PrintSelection s;
    s.pileValues = true;
    const std::string pdf = Written(c, s, "deep");
    const int pages = PdfPages(pdf);
    ASSERT_GE(pages, tablePages);
    EXPECT_LE(pages, tablePages + 1);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(pdf, page, page);
        EXPECT_NE(text.find("PARAMETRY POŚREDNIE NOŚNOŚCI PALA"), std::string::npos) << page;
        EXPECT_EQ(Count(text, "[m ppt]"), page <= tablePages ? 2 : 0) << page;
    }
    EXPECT_NE(PdfText(pdf, pages, pages).find("m2"), std::string::npos) << "legend's last entry";
}

// A legend that does not fit under the table starts on the next page, whole: it was split
// with its heading and "Lc" alone at the foot of a page.
TEST(PrintedReportPdf, TheLegendIsNeverSplitAcrossPages) {
    int moved = 0;
    for (int layers = 4; layers <= 12; ++layers) {
        const auto c = testing::DeepGroup(layers);
        PrintSelection s;
        s.pileValues = true;
        const std::string pdf = Written(c, s, "legend" + std::to_string(layers));
        const int pages = PdfPages(pdf);
        int headings = 0;
        for (int page = 1; page <= pages; ++page) {
            const std::string text = PdfText(pdf, page, page);
            if (text.find("OZNACZENIA:") == std::string::npos)
                continue;
            ++headings;
            EXPECT_NE(text.find("piaski luźne"), std::string::npos)
                << layers << " layers: the last entry (m2) is on the heading's page " << page;
            if (text.find("[m ppt]") == std::string::npos)
                ++moved;  // a page of its own, without the table
        }
        EXPECT_EQ(headings, 1) << layers << " layers";
    }
    EXPECT_GT(moved, 0) << "no profile put the legend at the foot of a page";
}

// The text part of a long range breaks into pages that each carry the frame; the capacity
// header comes back on each page the capacities continue on.
TEST(PrintedReportPdf, LongTextPartRepeatsTheCapacityHeader) {
    const auto c = testing::DeepGroup(60);
    PrintSelection s = EverythingOf(c.result);
    s.charts = s.pileValues = s.foundationValues = false;
    const std::string pdf = Written(c, s, "deep_text");
    const int pages = PdfPages(pdf);
    ASSERT_GT(pages, 3);
    int capacityPages = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(pdf, page, page);
        EXPECT_NE(text.find("TERVANA MOLVIK - WYNIKI NOŚNOŚCI"), std::string::npos) << page;
        capacityPages += Count(text, "Pal pojedynczy");
    }
    const std::size_t rows = RangeWalk(c.result, *s.from, *s.to).size();
    // The first page holds fewer rows than a full one (0.6 cm each from 5.8 to 27 cm).
    EXPECT_GE(capacityPages, static_cast<int>((rows + 34) / 35) + 1);
}

bool IsRed(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90;
}
bool IsBlue(QRgb p) {
    return qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90;
}
bool IsDark(QRgb p) {
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Pixels of `image` inside the rectangle given in cm on a sheet `sheetW` × `sheetH`.
template <typename Test>
int CountPixels(const QImage& image, double sheetW, double sheetH, double x1, double y1, double x2,
                double y2, Test test) {
    const double sx = image.width() / sheetW, sy = image.height() / sheetH;
    int n = 0;
    for (int y = static_cast<int>(y1 * sy); y < static_cast<int>(y2 * sy); ++y)
        for (int x = static_cast<int>(x1 * sx); x < static_cast<int>(x2 * sx); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Rows 1–8 of the group fail the conditions, row 9 passes; the second page of the text part
// starts with the capacity header at 3.8 cm and row 8 right below it, at 5.8 cm.
TEST(PrintedReportPages, FailingRowIsRedAndPassingRowBlack) {
    const auto c = CalculateExample("grupa-cfa-torf.pal");
    const OutputRow& eighth = *RangeWalk(c.result, 1, 16)[7];
    ASSERT_FALSE(eighth.Warunek.value_or(0) > 0 && eighth.Warunek2.value_or(0) > 0);
    PrintSelection s = EverythingOf(c.result);
    s.charts = s.pileValues = s.foundationValues = s.substituteFoundation = false;
    const QImage page = PdfPage(Written(c, s, "rows"), 2, 100);
    ASSERT_FALSE(page.isNull());
    const auto inRow = [&](double top, auto test) {
        return CountPixels(page, 21, 29.7, 3.2, top + 0.1, 19.3, top + 0.5, test);
    };
    EXPECT_GT(inRow(5.8, IsRed), 20);
    EXPECT_EQ(inRow(6.4, IsRed), 0);
    EXPECT_GT(inRow(6.4, IsDark), 20);
}

// Nothing is drawn outside the frame of any page: tables and texts stay between the bands, and
// under the footer band only the line of the date and the page number.
TEST(PrintedReportPages, EveryPageStaysInsideItsFrame) {
    const auto c = CalculateExample("grupa-cfa-torf.pal");
    const std::string pdf = Written(c, EverythingOf(c.result), "frames");
    const int pages = PdfPages(pdf);
    ASSERT_GT(pages, 4);
    const auto notWhite = [](QRgb p) { return qRed(p) < 250 || qGreen(p) < 250 || qBlue(p) < 250; };
    for (int i = 1; i <= pages; ++i) {
        const QImage page = PdfPage(pdf, i, 40);
        const bool portrait = page.height() > page.width();
        const double w = portrait ? 21 : 29.7, h = portrait ? 29.7 : 21;
        const double left = portrait ? 2.9 : 1.4, right = portrait ? 19.6 : 28.3;
        const double top = portrait ? 1.4 : 2.9, bottom = portrait ? 28.7 : 19.9;
        EXPECT_EQ(CountPixels(page, w, h, 0, 0, left, h, notWhite), 0) << i;
        EXPECT_EQ(CountPixels(page, w, h, right, 0, w, h, notWhite), 0) << i;
        EXPECT_EQ(CountPixels(page, w, h, 0, 0, w, top, notWhite), 0) << i;
        EXPECT_EQ(CountPixels(page, w, h, 0, bottom, w, h, notWhite), 0) << i;
    }
}

// The water line crosses all three panels of the charts page, and none without water.
TEST(PrintedReportPages, WaterLineInAllThreePanels) {
    auto c = CalculateExample("grupa-cfa-torf.pal");
    PrintSelection s;
    s.charts = true;
    s.chartLength = 10;
    for (bool water : {true, false}) {
        if (!water) {
            c.project.groundWater = 0;
            CalculationOutcome dry = Calculate(c.project, '.');
            ASSERT_TRUE(dry.ran);
            c.result = std::move(dry.result);
        }
        const QImage page = PdfPage(Written(c, s, water ? "water" : "dry"), 1, 100);
        for (double x : {1.5, 10.7, 19.9}) {
            const int blue = CountPixels(page, 29.7, 21, x, 5.8, x + 8.2, 18.0, IsBlue);
            if (water)
                EXPECT_GT(blue, 30) << "panel at " << x;
            else
                EXPECT_EQ(blue, 0) << "panel at " << x;
        }
    }
}

// The words of a page with their boxes [pt], as `pdftotext -bbox` reads them.
struct PdfWord {
    double x1, y1, x2, y2;
    std::string text;
};

std::vector<PdfWord> PdfWords(const std::string& pdf, int page) {
    const std::string html = testing::Run("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                          std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kWord);
         it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4]), (*it)[5]});
    return words;
}

// Forces of millions of kN, as an accepted project can give them (q 100000 kPa, t 1000 kPa,
// γm 2 under a pile 10 m wide), ran one text of the value boxes into the next ("… kNtgr").
TEST(PrintedReportPages, ValueBoxesOfMillionsOfKilonewtonsKeepTheirTextsApart) {
    auto c = CalculateExample("grupa-cfa-torf.pal");
    c.project.pileDiameter = "10";
    for (InputRow& r : c.project.layers) {
        r.Gm = 2.0, r.Q = 100000.0, r.T = 1000.0;
        r.ZmianaQ = r.ZmianaT = 1;
    }
    CalculationOutcome large = Calculate(c.project, '.');
    ASSERT_TRUE(large.ran);
    ASSERT_GT(large.result.output.back().Nt.value_or(0), 1e6);
    const std::string pdf = TempPdf("millions");
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        PrintSelection s;
        s.charts = true;
        s.chartLength = 16;
        ASSERT_FALSE(PrintReportJobs(writer, c.project, large.result, s, {}).failed);
    }
    // The words under the legends of the charts and above the footer: the three boxes.
    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    double top = 0, bottom = 1e9;
    for (const PdfWord& w : words) {
        if (w.text == "rzeczywista")
            top = std::max(top, w.y2);
        if (w.text == "Obliczenia")
            bottom = std::min(bottom, w.y1);
    }
    std::vector<PdfWord> boxed;
    for (const PdfWord& w : words)
        if (w.y1 > top && w.y2 < bottom)
            boxed.push_back(w);
    ASSERT_GE(boxed.size(), 30u);
    for (std::size_t i = 0; i < boxed.size(); ++i)
        for (std::size_t j = i + 1; j < boxed.size(); ++j) {
            const PdfWord &a = boxed[i], &b = boxed[j];
            const bool apart = a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1;
            EXPECT_TRUE(apart) << "\"" << a.text << "\" on \"" << b.text << "\"";
        }
}

// A printer that cannot start the job: the text part fails and nothing after it is printed;
// a later part failing leaves the parts after it to be tried.
TEST(PrintedReportJobs, FailedTextPartCancelsTheOtherParts) {
    const auto c = CalculateExample("grupa-cfa-torf.pal");
    QPdfWriter unwritable(QStringLiteral("/nonexistent-folder/report.pdf"));
    const PrintOutcome outcome =
        PrintReportJobs(unwritable, c.project, c.result, EverythingOf(c.result), {});
    ASSERT_TRUE(outcome.failed.has_value());
    EXPECT_EQ(*outcome.failed, ReportPart::Text);
    EXPECT_TRUE(outcome.printed.empty());

    PrintSelection later = EverythingOf(c.result);
    later.text = false;
    const PrintOutcome rest = PrintReportJobs(unwritable, c.project, c.result, later, {});
    EXPECT_EQ(rest.failed, ReportPart::FoundationValues);
    EXPECT_TRUE(rest.printed.empty());
}

TEST(PrintedReportJobs, EachPartIsItsOwnJobInItsOrientation) {
    const auto c = CalculateExample("grupa-cfa-torf.pal");
    const std::string pdf = TempPdf("jobs");
    QPdfWriter writer(QString::fromStdString(pdf));
    PrintSelection s;
    s.charts = true;
    s.chartLength = 5;
    const PrintOutcome outcome = PrintReportJobs(writer, c.project, c.result, s, {});
    EXPECT_FALSE(outcome.failed);
    ASSERT_EQ(outcome.printed.size(), 1u);
    const QImage page = PdfPage(pdf, 1, 20);
    EXPECT_GT(page.width(), page.height()) << "the charts page is landscape";
}

}  // namespace
}  // namespace tervana
