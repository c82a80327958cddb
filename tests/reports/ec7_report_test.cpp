// The verification's lines and table as every product prints them, from resistances typed
// here: three boreholes of one pile (mean and minimum, n = 3), a stiff structure (ξ/1,1),
// the drag in the resistance, loads missing.
#include "reports/ec7/ec7_report.h"

#include <gtest/gtest.h>

#include "reports/spreadsheet/spreadsheet_cells.h"
#include "tests/engine/ec7_fixtures.h"

namespace tervana {
namespace {

using ec7_fixtures::Length;

// Builds one project with a single 10 m length from the fixture's Length: rb and rs are the base
// and shaft resistances, which the verification adds into Rc,cal. "300" is the tension resistance,
// the same in every borehole, and "20" is Tn,k, which becomes γG·Tn,k = 1,35·20 = 27,00. mFactor 1
// is printed as "m = 1,0" in the first header line. graded marks the project as carrying the
// standard's grades, which Ec7ShortestLines needs.
Ec7ProjectResistances Borehole(const char* label, const char* rb, const char* rs) {
    Ec7ProjectResistances p;
    p.label = label;
    p.mFactor = 1;
    p.lengths = {Length("10", rb, rs, "300", "20")};
    p.graded = true;
    return p;
}

// A stiff structure divides every ξ by 1,1. The drag in the resistance subtracts γG·Tn,k from
// Rc,d. No tension load is set, so Ft,d is printed as "nie podano" and the tension check is
// skipped. The model factor note is printed after "uzasadnienie:" as typed.
Ec7Settings Settings() {
    Ec7Settings s;
    s.enabled = true;
    s.stiffStructure = true;
    s.designCompression = 700_d;
    s.drag = Ec7Drag::InResistance;
    s.modelFactorNote = "bez korekty";
    return s;
}

// Rc,cal = 1000, 1100, 900 kN: mean 1000, min 900; n = 3, ξ3 = 1,33/1,1, ξ4 = 1,23/1,1.
// Rc,cal,mean/ξ3 = 1000·1,1/1,33 = 827,07; Rc,cal,min/ξ4 = 900·1,1/1,23 = 804,88: the
// minimum governs. Rb,k = 400·1,1/1,23 = 357,72, Rs,k = 500·1,1/1,23 = 447,15;
// Rc,d = 357,72/1,1 + 447,15/1,1 = 325,20 + 406,50 = 731,70; γG·Tn,k = 1,35·20 = 27,00;
// 731,70 − 27,00 = 704,70 ≥ 700: 700/704,70 = 0,99333… → 0,994.
Ec7Verification ThreeBoreholes() {
    // Rc,cal is 1000, 1100 and 900 kN. The third borehole holds the minimum, so its Rb = 400 and
    // Rs = 500 become the characteristic values traced above.
    return VerifyEc7(Settings(), {Borehole("otwór 1", "450", "550"),
                                  Borehole("otwór 2", "500", "600"),
                                  Borehole("otwór 3", "400", "500")});
}

TEST(Ec7Report, TheLinesSayWhatTheResistancesAreAndWhereEachFactorComesFrom) {
    // The separator ',' is the decimal mark of every number in the lines, as in "1,209" and
    // "700,00".
    const std::vector<std::string> lines = Ec7HeaderLines(ThreeBoreholes(), ',');
    const std::vector<std::string> expected = {
        "Opory pala obliczono metodą PN-83/B-02482 z γm = 1,0 i m = 1,0; współczynniki "
        "częściowe, korelacyjne i modelu przyjął użytkownik.",
        "Podejście obliczeniowe 2 (DA2: A1 + M1 + R2), projektowanie na podstawie obliczeń z "
        "wyników badań podłoża; wartości zalecane PN-EN 1997-1 (tabl. A.3, A.6–A.10).",
        "Współczynniki korelacyjne: ξ3 = 1,33/1,1 = 1,209, ξ4 = 1,23/1,1 = 1,118 (n = 3 - "
        "liczba zestawionych projektów; PN-EN 1997-1, tabl. A.10; konstrukcja sztywna, ξ/1,1 "
        "wg PN-EN 1997-1, 7.6.2.3).",
        "Współczynniki częściowe nośności: γb = 1,10 (PN-EN 1997-1, tabl. A.7), γs = 1,10 "
        "(PN-EN 1997-1, tabl. A.7), γs,t = 1,15 (PN-EN 1997-1, tabl. A.7).",
        "Współczynnik modelu: γRd = 1,00 (PN-EN 1997-1, 7.6.2.3(8)); uzasadnienie: bez korekty.",
        "Obciążenia obliczeniowe pala: Fc,d = 700,00 kN, Ft,d = nie podano.",
        "Tarcie negatywne w oporze, jak w PN-83/B-02482: Fc,d ≤ Rc,d − γG·Tn,k.",
        "Uwaga: Nie podano obciążenia wyciągającego pal, więc warunku Ft,d ≤ Rt,d nie "
        "sprawdzono.",
    };
    // The whole vector is compared, so the count and the order of the eight lines are both fixed.
    EXPECT_EQ(lines, expected);

    // The national annex or project note the user named follows the frame line, as typed.
    Ec7Settings annexed = Settings();
    // The trailing blank is part of the expected line, so the note is printed as typed, not
    // trimmed.
    annexed.annexNote = "załącznik krajowy NA; blanks kept ";
    const std::vector<std::string> withAnnex =
        Ec7HeaderLines(VerifyEc7(annexed, {Borehole("otwór 1", "450", "550"),
                                           Borehole("otwór 2", "500", "600"),
                                           Borehole("otwór 3", "400", "500")}),
                       ',');
    // The note adds exactly one line, at index 2, right after the frame line. Every later line
    // moves down by one and is otherwise unchanged.
    ASSERT_EQ(withAnnex.size(), expected.size() + 1);
    EXPECT_EQ(withAnnex[2], "Załącznik krajowy lub uwaga projektu: załącznik krajowy NA; blanks kept ");
    EXPECT_EQ(std::vector<std::string>(withAnnex.begin() + 3, withAnnex.end()),
              std::vector<std::string>(expected.begin() + 2, expected.end()));
}

TEST(Ec7Report, TheTableGivesTheMeanAndTheMinimumOfSeveralProjects) {
    // Each borehole has only the 10 m length, so the table has one row.
    const ReportTable t = Ec7Table(ThreeBoreholes(), ',');
    std::vector<std::string> captions;
    for (const TableColumn& c : t.columns)
        captions.push_back(c.caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Lc [m]", "Rc,cal,mean [kN]", "Rc,cal,min [kN]",
                                        "Rc,k [kN]", "Rc,d [kN]", "γG·Tn,k [kN]",
                                        "Rc,d − γG·Tn,k [kN]", "Fc,d [kN]",
                                        "Fc,d/(Rc,d − γG·Tn,k)",
                                        "Rt,cal,mean [kN]", "Rt,cal,min [kN]", "Rt,k [kN]",
                                        "Rt,d [kN]", "Ft,d [kN]", "Ft,d/Rt,d", "Wynik"}));
    ASSERT_EQ(t.rows.size(), 1u);
    std::vector<std::string> cells;
    // Rt,k takes the smaller of the two quotients: 248,12 by the mean is below 268,29 by the
    // minimum. Then Rt,d = 248,12/1,15 = 215,76. Ft,d and Ft,d/Rt,d stay empty because no tension
    // load was given. kN values have two decimals and the ratios three.
    for (const TableCell& c : t.rows[0].cells)
        cells.push_back(c.text);
    // Rt: 300 kN in each: 300·1,1/1,33 = 248,12 by the mean, 300·1,1/1,23 = 268,29 by the
    // minimum; Rt,d = 300·1,1/1,33/1,15 = 215,76.
    EXPECT_EQ(cells, (std::vector<std::string>{"10,00", "1000,00", "900,00", "804,88", "731,70",
                                               "27,00", "704,70", "700,00", "0,994", "300,00",
                                               "300,00", "248,12", "215,76", "", "", "spełnia"}));
    // 700/704,70 = 0,994 is not above 1, so the row passes and is not marked failing.
    EXPECT_FALSE(t.rows[0].failing);
    const Ec7Verification v = ThreeBoreholes();
    // Ec7LengthAt returns a pointer to the verified length at exactly that Lc. There is no 11 m
    // length, so it returns nullptr.
    EXPECT_EQ(Ec7LengthLine(*Ec7LengthAt(v, 10.0), v.drag, ','),
              "Lc = 10,00 m: Fc,d = 700,00 kN ≤ Rc,d − γG·Tn,k = 704,70 kN (0,994); Rt,d = "
              "215,76 kN (bez obciążenia) - spełnia.");
    EXPECT_EQ(Ec7LengthAt(v, 11.0), nullptr);
}

TEST(Ec7Report, TheShortestLengthsStandSideBySide) {
    const Ec7Verification v = ThreeBoreholes();
    // The second argument is the shortest length correct by the old standard and is printed as
    // given. Here it is 12 m, beside the 10 m that the verification found. '.' makes the decimal
    // mark a dot.
    EXPECT_EQ(Ec7ShortestLines(v, 12.0, '.'),
              (std::vector<std::string>{
                  "Najkrótsza długość pala spełniająca warunki PN-EN 1997-1: Lc = 10.00 m.",
                  "Najkrótsza poprawna długość pala wg PN-83/B-02482: Lc = 12.00 m."}));
    Ec7Settings unloaded = Settings();
    // Without a compression load no length can be verified. The borehole's empty label does not
    // matter for the lines.
    unloaded.designCompression.reset();
    const Ec7Verification none = VerifyEc7(unloaded, {Borehole("", "450", "550")});
    // With nullopt as the old standard's shortest length, the second line says that no computed
    // length is correct.
    EXPECT_EQ(Ec7ShortestLines(none, std::nullopt, '.'),
              (std::vector<std::string>{
                  "Nie podano obciążeń pala, więc żadnej długości nie zweryfikowano.",
                  "Żadna z obliczonych długości pala nie jest poprawna wg PN-83/B-02482."}));
}

TEST(Ec7Report, InWindows1250TheGreekLettersAreSpeltOut) {
    // Windows-1250 has no Greek letters, so γG is spelt gamma_G and ξ is spelt ksi. ≤ and ≥ become
    // <= and >=, and the minus sign becomes a hyphen. The middle dot stays as it is.
    EXPECT_EQ(Ec7InWindows1250Letters("Fc,d ≤ Rc,d − γG·Tn,k; ξ3 ≥ 1,0"),
              "Fc,d <= Rc,d - gamma_G·Tn,k; ksi3 >= 1,0");
}

TEST(Ec7Report, TheWorkbookGetsItUnderTheCapacityTablesOverTheSameRange) {
    // The existing cells reach row 12. The verification heading is then expected at row 15, below
    // them. 10 and 12 are the ends of the length range.
    SheetCells cells = {TextCell(1, 1, "tytuł"), NumberCell(12, 3, 1.5, 2)};
    AppendEc7Cells(cells, ThreeBoreholes(), 10, 12);
    // Finds a cell by linear search and returns nullptr where the sheet has none.
    const auto at = [&](int row, int column) -> const SheetCell* {
        for (const SheetCell& c : cells)
            if (c.row == row && c.column == column)
                return &c;
        return nullptr;
    };
    ASSERT_NE(at(15, 1), nullptr);
    EXPECT_EQ(std::get<std::string>(at(15, 1)->value), "WERYFIKACJA WG PN-EN 1997-1");
    EXPECT_EQ(std::get<std::string>(at(16, 1)->value).rfind("Opory pala obliczono", 0), 0u);
    // Eight lines (15 + 8 = 23), a blank row, the captions, the length of 10 m.
    EXPECT_EQ(std::get<std::string>(at(25, 1)->value), "Lc [m]");
    ASSERT_NE(at(26, 4), nullptr);
    // The number is stored already rounded to its two decimals, so an exact comparison with 804.88
    // holds.
    EXPECT_EQ(std::get<double>(at(26, 4)->value), 804.88);
    EXPECT_EQ(at(26, 4)->decimals, 2);
    EXPECT_EQ(std::get<double>(at(26, 9)->value), 0.994);
    EXPECT_EQ(at(26, 9)->decimals, 3);
    // Row 26 is the length row and row 27 stays empty, so the shortest EC7 length follows at row
    // 28. These sheet lines use a dot as the decimal mark.
    EXPECT_EQ(std::get<std::string>(at(28, 1)->value),
              "Najkrótsza długość pala spełniająca warunki PN-EN 1997-1: Lc = 10.00 m.");
    // Beside it the standard's grade in every borehole the verification took.
    EXPECT_EQ(std::get<std::string>(at(29, 1)->value),
              "Najkrótsza długość pala poprawna wg PN-83/B-02482 we wszystkich zestawionych "
              "projektach: Lc = 10.00 m.");
    // The shortest-length lines are the last cells; nothing is written at row 30.
    EXPECT_EQ(at(30, 1), nullptr);

    SheetCells outside;
    // The range 11–14 does not contain the only verified length, 10 m. So no row below row 10 may
    // carry a numeric length in column 1.
    AppendEc7Cells(outside, ThreeBoreholes(), 11, 14);  // the range lacks 10 m
    for (const SheetCell& c : outside)
        EXPECT_FALSE(c.row > 10 && c.column == 1 && std::holds_alternative<double>(c.value));
}

// A typed ξ is named the user's beside the table's other one, and the frame says the values
// are partly the user's.
TEST(Ec7Report, ATypedXiIsNamedTheUsersBesideTheTablesOther) {
    Ec7Settings s = Settings();
    // A typed ξ3 replaces the table's 1,33. The stiff-structure division still applies: 1,50/1,1 =
    // 1,364.
    s.xi3 = 1.5_d;
    const Ec7Verification v = VerifyEc7(s, {Borehole("otwór 1", "450", "550"),
                                            Borehole("otwór 2", "500", "600"),
                                            Borehole("otwór 3", "400", "500")});
    const std::vector<std::string> lines = Ec7HeaderLines(v, ',');
    ASSERT_GE(lines.size(), 3u);
    // Once any factor is the user's, the frame line adds the clause about user values. Each factor
    // then names its own source.
    EXPECT_EQ(lines[1],
              "Podejście obliczeniowe 2 (DA2: A1 + M1 + R2), projektowanie na podstawie obliczeń "
              "z wyników badań podłoża; wartości zalecane PN-EN 1997-1 (tabl. A.3, A.6–A.10) "
              "oraz wartości użytkownika, jak podano przy współczynnikach.");
    // With ξ values from two sources, the table citation moves to ξ4 alone, and n and the
    // stiff-structure note follow after a semicolon.
    EXPECT_EQ(lines[2],
              "Współczynniki korelacyjne: ξ3 = 1,50/1,1 = 1,364 (wartość użytkownika), ξ4 = "
              "1,23/1,1 = 1,118 (PN-EN 1997-1, tabl. A.10); n = 3 - liczba zestawionych "
              "projektów; konstrukcja sztywna, ξ/1,1 wg PN-EN 1997-1, 7.6.2.3.");
}

TEST(Ec7Report, AXiBelowOneIsTakenAsOneAndSaysSo) {
    Ec7Xi xi;
    // 1,08/1,1 = 0,982 is below 1, so this Ec7Xi is marked divided and atOne. The text shows the
    // quotient, the comparison and the 1,00 taken instead.
    xi.table = 1.08_d;
    xi.divided = true;
    xi.atOne = true;
    EXPECT_EQ(Ec7XiText(xi, ','), "1,08/1,1 < 1,00, przyjęto 1,00");
}

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// With the drag as an action the sum compared has its own symbol, Fc,d,tot; a failing row
// says what it falls short of, the standard's grade first; without the standard's grades
// no length is offered and the lines say why, not that every length is incorrect.
TEST(Ec7Report, AFailingRowSaysWhatItFallsShortOfAndTheSumHasItsOwnSymbol) {
    Ec7Settings s = Settings();
    // With the drag as an action, the compared sum is Fc,d,tot = 900 + 1,35·20 = 927,00 kN. This
    // exceeds Rc,d = 731,70, so the row fails.
    s.drag = Ec7Drag::Action;
    s.designCompression = 900_d;
    Ec7ProjectResistances p = Borehole("", "400", "500");
    p.lengths.front().standard = Ec7StandardGrade{LengthGrade::Incorrect, true};
    const Ec7Verification v = VerifyEc7(s, {p});
    const ReportTable t = Ec7Table(v, ',');
    // Columns 5 and 6 get the sum's symbol in place of γG·Tn,k and Rc,d − γG·Tn,k.
    EXPECT_EQ(t.columns[5].caption, "Fc,d,tot [kN]");
    EXPECT_EQ(t.columns[6].caption, "Fc,d,tot/Rc,d");
    // The result names the old standard's grade first, then the condition that fails, separated by
    // a semicolon.
    EXPECT_EQ(t.rows[0].cells.back().text,
              "nie spełnia – długość niepoprawna wg PN-83/B-02482; Fc,d,tot > Rc,d");
    EXPECT_TRUE(t.rows[0].failing);
    EXPECT_EQ(Ec7LengthLine(v.lengths[0], v.drag, ',').rfind("Lc = 10,00 m: Fc,d,tot = 927,00 kN > "
                                                             "Rc,d = ",
                                                             0),
              0u);

    // With no grades at all, Ec7ShortestLines gives the single kEc7NotGraded line instead of the
    // two shortest-length lines.
    p.graded = false;
    p.lengths.front().standard.reset();
    const Ec7Verification ungraded = VerifyEc7(s, {p});
    EXPECT_EQ(Ec7ShortestLines(ungraded, std::nullopt, ','),
              std::vector<std::string>{kEc7NotGraded});
}

}  // namespace
}  // namespace tervana
