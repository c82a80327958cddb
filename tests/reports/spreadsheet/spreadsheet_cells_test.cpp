#include "reports/spreadsheet/spreadsheet_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/reports/report_fixture.h"

namespace tervana {
namespace {

using testing::GroupProject;
using testing::GroupResult;
using testing::SinglePileProject;
using testing::SinglePileResult;

// The cells by (row, column), so that a test reads a cell as the user sees the sheet.
class Sheet {
public:
    explicit Sheet(const SheetCells& cells) {
        for (const SheetCell& c : cells) {
            EXPECT_TRUE(cells_.emplace(std::make_pair(c.row, c.column), c.value).second)
                << "cell " << c.row << "," << c.column << " written twice";
            decimals_[{c.row, c.column}] = c.decimals;
            lastRow_ = std::max(lastRow_, c.row);
            lastColumn_ = std::max(lastColumn_, c.column);
        }
    }
    bool has(int row, int col) const { return cells_.count({row, col}) > 0; }
    int decimals(int row, int col) const {
        auto it = decimals_.find({row, col});
        return it == decimals_.end() ? -1 : it->second;
    }
    std::string text(int row, int col) const {
        auto it = cells_.find({row, col});
        if (it == cells_.end() || !std::holds_alternative<std::string>(it->second))
            return "<no text>";
        return std::get<std::string>(it->second);
    }
    double number(int row, int col) const {
        auto it = cells_.find({row, col});
        if (it == cells_.end() || !std::holds_alternative<double>(it->second))
            return -999999;
        return std::get<double>(it->second);
    }
    int lastRow() const { return lastRow_; }
    int lastColumnOf(int row) const {
        int last = 0;
        for (const auto& [at, v] : cells_)
            if (at.first == row)
                last = std::max(last, at.second);
        return last;
    }

private:
    std::map<std::pair<int, int>, std::variant<std::string, double>> cells_;
    std::map<std::pair<int, int>, int> decimals_;
    int lastRow_ = 0, lastColumn_ = 0;
};

TEST(CapacityTable, SinglePileHasEightColumnsAndNoSecondTable) {
    const Sheet s(CapacityTableCells(SinglePileProject(), SinglePileResult(), 2, 4, 2, '.'));
    EXPECT_EQ(s.text(1, 1), "Hala magazynowa – oś A, pal P1");
    EXPECT_EQ(s.text(3, 1), "WYNIKI NOŚNOŚCI PALA");
    const char* header[4][8] = {
        {"", "Długość", "Długość", "Nośność", "Nośność", "Tarcie", "PAL", "POJEDYNCZY"},
        {"", "całkowita", "pala w", "podstawy", "pobocznicy", "negatywne", "Nośność na",
         "Nośność na"},
        {"Nr", "pala", "gruncie", "pala", "pala", "gruntu", "wciskanie", "wyciąganie"},
        {"", "Lc [m]", "Lg [m]", "Np [kN]", "Ns [kN]", "Tn [kN]", "Nt [kN]", "Nw [kN]"},
    };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (*header[r][c]) {
                EXPECT_EQ(s.text(4 + r, c + 1), header[r][c]) << r << "," << c;
            } else {
                EXPECT_FALSE(s.has(4 + r, c + 1)) << r << "," << c;
            }
        }
    }
    // Lengths 2, 3 and 4 m, numbered from 1 as text, the numbers rounded to 2 decimals.
    EXPECT_EQ(s.text(8, 1), "1");
    EXPECT_EQ(s.number(8, 2), 2.0);
    EXPECT_EQ(s.text(10, 1), "3");
    EXPECT_EQ(s.number(10, 4), 410.05);
    EXPECT_EQ(s.number(10, 7), 406.35);
    EXPECT_EQ(s.lastRow(), 10);
    // With every base over investigated soil, the note column holds its caption only.
    for (int row = 4; row <= 10; ++row)
        EXPECT_LE(s.lastColumnOf(row), row == 6 ? 9 : 8) << row;
}

// The lengths over soil not investigated to 5·D' carry the note in a column of their own.
TEST(CapacityTable, ANoteColumnSaysWhereTheSoilBelowTheBaseIsNotInvestigated) {
    CalculationResult r = SinglePileResult();
    r.output[5].NierozpoznaneDo = 6.8;
    const Sheet s(CapacityTableCells(SinglePileProject(), r, 2, 4, 2, '.'));
    EXPECT_EQ(s.text(6, 9), "Uwagi");
    EXPECT_FALSE(s.has(8, 9));
    EXPECT_FALSE(s.has(9, 9));
    EXPECT_EQ(s.number(10, 2), 4.0);
    EXPECT_EQ(s.text(10, 9),
              "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość "
              "5D (do 6.80 m ppt) - długość pala niezalecana.");
}

// A soil value the user typed is listed under the tables with the tables' value, written with
// the window's separator.
TEST(CapacityTable, ListsTheUsersSoilValuesUnderTheTables) {
    Project p = SinglePileProject(',');
    p.layers[0].Sp = 1.2;
    p.layers[0].ZmianaSp = 1;
    const Sheet s(CapacityTableCells(p, SinglePileResult(), 2, 4, 2, ','));
    EXPECT_EQ(s.text(13, 1), "Parametry gruntu przyjęte przez użytkownika zamiast normowych:");
    EXPECT_EQ(s.text(14, 1),
              "Warstwa 1 (Piasek drobny): Sp = 1,2 (wartość użytkownika; normowa 1,1)");
    EXPECT_EQ(s.lastRow(), 14);
}

// NOTE: the cells held the values rounded to 2 decimals, halves to even, whatever the results
// grid showed; they hold what it shows: the capacities with the precision setting, rounded as
// FormatNumber rounds (halves away from zero on the decimal value), the lengths with 2.
TEST(CapacityTable, NumbersAreTheValuesTheResultsGridShows) {
    CalculationResult r = SinglePileResult();
    r.output[1].Np = 0.125;
    r.output[1].Ns = 0.375;
    r.output[1].Nt = -1.005;  // the decimal the grid reads, not its binary neighbour
    r.output[1].Nw = 99.49;
    const Sheet two(CapacityTableCells(SinglePileProject(), r, 1, 1, 2, '.'));
    EXPECT_EQ(two.number(8, 4), 0.13);
    EXPECT_EQ(two.number(8, 5), 0.38);
    EXPECT_EQ(two.number(8, 7), -1.01);
    EXPECT_EQ(two.number(8, 8), 99.49);
    EXPECT_EQ(two.decimals(8, 8), 2);
    const Sheet one(CapacityTableCells(SinglePileProject(), r, 1, 1, 1, '.'));
    EXPECT_EQ(one.number(8, 8), 99.5);
    EXPECT_EQ(one.decimals(8, 8), 1);
    EXPECT_EQ(one.decimals(8, 2), 2);  // Lc keeps its 2 decimals
    for (int column = 4; column <= 8; ++column)
        EXPECT_EQ(one.number(8, column),
                  Decimal::FromDouble(one.number(8, column)).Round(1).ToDouble())
            << column;
}

// The second table comes for every group, after two empty rows, with its own header block.
TEST(CapacityTable, GroupGetsTheGroupColumnsAndTheSubstituteFoundationTable) {
    const Sheet s(CapacityTableCells(GroupProject(), GroupResult(), 1, 5, 2, '.'));
    EXPECT_EQ(s.text(4, 9), "GRUPA");
    EXPECT_EQ(s.text(7, 10), "Nwgr [kN]");
    EXPECT_EQ(s.number(12, 9), GroupResult().output[6].Ntgr);  // the 5 m pile, last data row
    EXPECT_FALSE(s.has(13, 1));
    EXPECT_FALSE(s.has(14, 1));
    EXPECT_EQ(s.text(15, 1), "WYNIKI NOŚNOŚCI FUNDAMENTU ZASTĘPCZEGO");
    const char* header[4][9] = {
        {"", "Długość", "Długość", "NOŚNOŚĆ", "NA", "WCISKANIE", "NOŚNOŚĆ", "NA", "WYCIĄGANIE"},
        {"", "całkowita", "pala w", "Pal w", "Grupa", "Fundament", "Pal w", "Grupa", "Fundament"},
        {"Nr", "pala", "gruncie", "grupie", "pali", "zastępczy", "grupie", "pali", "zastępczy"},
        {"", "Lc [m]", "Lg [m]", "Ntgr [kN]", "n x Ntgr [kN]", "NtFz [kN]", "Nwgr [kN]",
         "n x Nwgr [kN]", "NwFz [kN]"},
    };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (*header[r][c]) {
                EXPECT_EQ(s.text(16 + r, c + 1), header[r][c]) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(s.text(20, 1), "1");
    EXPECT_EQ(s.number(20, 2), 1.0);
    EXPECT_EQ(s.number(24, 6), 3100.25);  // NtFz of the 5 m pile
    EXPECT_EQ(s.number(24, 9), 540.5);    // NwFz
    EXPECT_EQ(s.lastRow(), 24);
    EXPECT_EQ(s.lastColumnOf(24), 9);
}

CalcRow Level(double z) {
    CalcRow r;
    r.Z = z;
    r.RzHz = 0.0;
    r.Gm = 0.9;
    r.Qrmax = 3150.0;
    r.Qr = 1234.567;
    r.Sp = 1.0;
    r.Np = 155.125;
    r.Trmax = 62.3;
    r.Tr = 31.0;
    r.Ss = 1.1;
    r.Ns = 12.0;
    r.Nssum = 40.0;
    r.Trwmax = 62.3;
    r.Trw = 31.0;
    r.Sw = 0.6;
    r.Nw = 7.2;
    r.Nwsum = 24.0;
    r.Trnegmax = 5.5;
    r.Trneg = 5.5;
    r.Tn = -2.0;
    r.Tnsum = -6.0;
    r.Mn = 1.0;
    r.SumR = 0.7;
    r.M1 = 0.86;
    r.SumRw = 0.5;
    r.M1w = 0.9;
    r.M2 = 1.0;
    r.QrFz = 900.0;
    r.NpFz = 8000.0;
    r.NsFz = 100.0;
    r.NssumFz = 500.0;
    r.NwFz = 50.0;
    r.NwsumFz = 250.0;
    r.TnFz = -20.0;
    r.TnsumFz = -60.0;
    return r;
}

// Levels 1.80 (1 m pile), 3.50 (a boundary with the layer below) and 8.30 (7.5 m pile),
// head 1.30 and 0.50 m in the cap.
CalculationResult DetailedResult(bool group) {
    CalculationResult r;
    r.context.head_depth = 1.3;
    r.context.cap_length = 0.5;
    r.context.group = group;
    r.calc = {Level(1.8), Level(3.5), Level(8.3)};
    r.calc[1].Qrmax2 = 2000.0;
    r.calc[1].Qr2 = 1500.005;
    r.calc[1].Sp2 = 1.1;
    r.calc[1].Np2 = 188.4;
    r.calc[1].Qr2Fz = 700.0;
    r.calc[1].Np2Fz = 6000.0;
    r.calc[2].Trnegmax.reset();  // an empty field reads as 0
    return r;
}

TEST(DetailedTables, PileTableRowsLegendAndTheLengthColumn) {
    const Sheet s(DetailedTableCells(DetailedResult(false)));
    EXPECT_EQ(s.text(1, 1), "NOŚNOŚĆ PALA - TABLICA WYNIKÓW SZCZEGÓŁOWYCH");
    const std::pair<int, std::pair<const char*, const char*>> heads[] = {
        {1, {"Lc", "[m]"}},      {2, {"Z", "[m ppt]"}},    {4, {"Wsp. mat.", "[-]"}},
        {5, {"qrmax", "[kPa]"}}, {9, {"qrmax2", "[kPa]"}}, {16, {"Nsi", "[kN]"}},
        {17, {"Ns", "[kN]"}},    {28, {"Rt", "[m]"}},      {32, {"m2", "[-]"}},
    };
    for (const auto& [col, head] : heads) {
        EXPECT_EQ(s.text(3, col), head.first);
        EXPECT_EQ(s.text(4, col), head.second);
    }
    EXPECT_EQ(s.lastColumnOf(3), 32);
    // 1.80: a 1 m pile, no layer below: columns 9-12 stay empty.
    // Each as the window "Wyniki szczegółowe" shows it: levels with 2 decimals, the rest 1.
    EXPECT_EQ(s.number(5, 1), 1.0);
    EXPECT_EQ(s.number(5, 6), 1234.6);
    EXPECT_EQ(s.decimals(5, 6), 1);
    EXPECT_EQ(s.number(5, 8), 155.1);
    EXPECT_EQ(s.decimals(5, 2), 2);
    for (int col = 9; col <= 12; ++col)
        EXPECT_FALSE(s.has(5, col)) << col;
    EXPECT_EQ(s.number(5, 13), 62.3);
    // 3.50: the layer below is written, and its length 2.70 is no whole metre.
    EXPECT_EQ(s.text(6, 1), "-");
    EXPECT_EQ(s.number(6, 9), 2000.0);
    EXPECT_EQ(s.number(6, 10), 1500.0);  // 1500.005 to 1 decimal
    EXPECT_EQ(s.number(6, 12), 188.4);
    // 8.30: a 7.5 m pile is no whole metre either; an empty field reads as 0.
    EXPECT_EQ(s.text(7, 1), "-");
    EXPECT_EQ(s.number(7, 23), 0.0);
    EXPECT_EQ(s.number(7, 26), -6.0);
    // "Oznaczenia" two rows after the data, then the 32 entries.
    EXPECT_FALSE(s.has(8, 1));
    EXPECT_EQ(s.text(9, 1), "Oznaczenia");
    EXPECT_EQ(s.text(10, 1), "Lc");
    EXPECT_EQ(s.text(10, 2), "długość całkowita pala (łącznie z odcinkiem pala w zwieńczeniu)");
    EXPECT_EQ(s.text(30, 1), "Nswi");
    EXPECT_TRUE(s.text(30, 2).ends_with("punkt 2.2.1.b "));
    EXPECT_EQ(s.text(41, 1), "m2");
    EXPECT_EQ(s.lastRow(), 41);
}

TEST(DetailedTables, GroupAddsTheSubstituteFoundationTableAfterThreeEmptyRows) {
    const Sheet s(DetailedTableCells(DetailedResult(true)));
    EXPECT_EQ(s.text(41, 1), "m2");  // last entry of the pile legend
    for (int row = 42; row <= 44; ++row)
        EXPECT_FALSE(s.has(row, 1)) << row;
    EXPECT_EQ(s.text(45, 1), "NOŚNOŚĆ FUNDAMENTU ZASTĘPCZEGO - TABLICA WYNIKÓW SZCZEGÓŁOWYCH");
    EXPECT_FALSE(s.has(46, 1));
    const std::pair<int, std::pair<const char*, const char*>> heads[] = {
        {6, {"qrFz", "[kPa]"}},  {8, {"NpFz", "[kN]"}},    {12, {"Np2Fz", "[kN]"}},
        {14, {"trFz", "[kPa]"}}, {21, {"NswiFz", "[kN]"}}, {26, {"TnFz", "[kN]"}},
    };
    for (const auto& [col, head] : heads) {
        EXPECT_EQ(s.text(47, col), head.first);
        EXPECT_EQ(s.text(48, col), head.second);
    }
    EXPECT_EQ(s.lastColumnOf(47), 26);
    EXPECT_EQ(s.number(49, 1), 1.0);
    EXPECT_EQ(s.number(49, 8), 8000.0);
    EXPECT_FALSE(s.has(49, 10));
    EXPECT_EQ(s.number(50, 10), 700.0);
    EXPECT_EQ(s.number(50, 14), 31.0);  // trFz is the pile's Tr
    EXPECT_EQ(s.number(51, 26), -60.0);
    EXPECT_EQ(s.text(51, 1), "-");
    EXPECT_EQ(s.text(53, 1), "Oznaczenia");
    EXPECT_EQ(s.text(54, 1), "Lc");
    EXPECT_EQ(s.text(58, 1), "qrmax");
    EXPECT_TRUE(s.text(58, 2).find("fundamentu zastępczego") != std::string::npos);
    EXPECT_EQ(s.text(79, 1), "TnFz");
    EXPECT_EQ(s.text(79, 2), "wartość tarcia negatywnego gruntu");
    EXPECT_EQ(s.lastRow(), 79);
}

// Z − (head − cap) carries binary fractions (2.20 − (0.30 − 0.10) = 2.0000000000000002):
// whole metres are judged on the decimal values, so a 2 m pile is never listed as "-".
TEST(DetailedTables, LengthColumnJudgesWholeMetresOnTheDecimalValues) {
    struct Case {
        double head, cap, z;
        std::variant<std::string, double, std::monostate> lc;
    } cases[] = {
        {0.3, 0.1, 2.2, 2.0},
        {1.3, 0.5, 3.8, 3.0},
        {0.7, 0.0, 10.7, 10.0},
        {1.3, 0.5, 8.3, "-"},
        {0.3, 0.1, 2.21, "-"},
        {1.3, 0.5, 1.3, "-"},
        {2.0, 0.0, 2.0, 0.0},
        {0.15, 0.05, 12.1, 12.0},
        // The level of the cap's underside: a length of 0, never "-0".
        {1.1, 0.1, 1.0, 0.0},
        {1.3, 0.1, 1.2, 0.0},
        // Above the pile's top no pile has a length: the cell stays empty.
        {1.2, 0.1, 0.1, std::monostate{}},
        {1.3, 0.5, 0.5, std::monostate{}},
    };
    for (const Case& c : cases) {
        CalculationResult r;
        r.context.head_depth = c.head;
        r.context.cap_length = c.cap;
        r.calc = {Level(c.z)};
        const Sheet s(DetailedTableCells(r));
        if (std::holds_alternative<double>(c.lc)) {
            EXPECT_EQ(s.number(5, 1), std::get<double>(c.lc)) << c.z;
            EXPECT_FALSE(std::signbit(s.number(5, 1))) << c.z;
        } else if (std::holds_alternative<std::string>(c.lc)) {
            EXPECT_EQ(s.text(5, 1), "-") << c.z;
        } else {
            EXPECT_FALSE(s.has(5, 1)) << c.z;
        }
    }
}

TEST(DetailedTables, ProgressAdvancesAfterEveryDataRow) {
    EXPECT_EQ(DetailedProgressStep(3, false), 15);  // 200 / 13
    EXPECT_EQ(DetailedProgressStep(30, false), 5);
    EXPECT_EQ(DetailedProgressStep(70, false), 2);   // 2.5 to even
    EXPECT_EQ(DetailedProgressStep(390, false), 0);  // 0.5 to even
    EXPECT_EQ(DetailedProgressStep(3, true), 4);     // 100 / 23
    EXPECT_EQ(DetailedProgressStep(180, true), 0);   // 0.5 to even
    for (bool group : {false, true}) {
        std::vector<int> steps;
        DetailedTableCells(DetailedResult(group), [&](int step) { steps.push_back(step); });
        EXPECT_EQ(steps, std::vector<int>(group ? 6 : 3, group ? 4 : 15));
    }
}

}  // namespace
}  // namespace tervana
