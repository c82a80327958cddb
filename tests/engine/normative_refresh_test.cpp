/*
 * These tests cover the normative refresh of a Project's layers. AssignNormativeParameters fills
 * each layer from the tables unless that column's Zmiana flag is 1. EnterCalculationPage first
 * checks the input and runs the refresh only when it produces no message. ApplyOverrideFlag marks
 * the column a user edited, AnyOverrideFlag reports whether any mark is set, and
 * RestoreNormativeParameters clears every mark and recomputes. Each case builds a fresh
 * ThreeLayers project, so no state is shared between cases.
 */
#include <gtest/gtest.h>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"

using namespace tervana;

namespace {

// Only the name, bottom, IDIL and Gm are set, and every other field stays empty; later tests use
// has_value on these fields to tell whether the refresh ran.
InputRow Layer(const char* name, double bottom, double idil) {
    InputRow r;
    r.Nazwa = name;
    r.H = bottom;
    r.IDIL = idil;
    r.Gm = 0.9;
    return r;
}

// Three layers under a driven precast pile, negative friction over the top two.
Project ThreeLayers() {
    Project p;
    p.layers = {Layer("Glina", 2.0, 0.25), Layer("Piasek średni", 5.0, 0.50),
                Layer("Piasek drobny", 9.0, 0.60)};
    RenumberLayers(p);
    // Choice 1 with count "2" puts negative friction over the top two layers, so the third layer
    // gets WystepujeTn 0 and Tn 0.
    p.negativeFriction = 1;
    p.negativeFrictionNo = "2";
    p.pileType = kPrecastPileType;
    p.pileTechnology = 1;
    return p;
}

}  // namespace

// The expected values come from the tables for a precast driven pile, looked up by layer name and
// IDIL.
TEST(AssignNormativeParameters, FillsEveryLayerFromTheTables) {
    Project p = ThreeLayers();
    AssignNormativeParameters(p, '.');
    const InputRow& glina = p.layers[0];
    EXPECT_EQ(glina.WystepujeTn, 1);
    EXPECT_EQ(glina.Q, 1400);
    EXPECT_EQ(glina.T, 40.5);
    EXPECT_EQ(glina.Tn, 40.5);
    EXPECT_EQ(glina.Gamma, 20.5);
    EXPECT_EQ(glina.Gamma_p, 10.5);
    EXPECT_EQ(glina.Sp, 1.0);
    EXPECT_EQ(glina.Ss, 0.9);
    EXPECT_EQ(glina.Sw, 0.6);
    EXPECT_EQ(glina.ZmianaQ, 0);
    const InputRow& sand = p.layers[1];
    EXPECT_EQ(sand.Q, 2875);
    EXPECT_EQ(sand.T, 60.5);
    EXPECT_EQ(sand.Tn, 60.5);
    EXPECT_EQ(sand.Gamma, 18.5);
    EXPECT_EQ(sand.Sp, 1.1);
    EXPECT_EQ(p.layers[2].WystepujeTn, 0);
    EXPECT_EQ(p.layers[2].Tn, 0.0);
}

TEST(AssignNormativeParameters, KeepsOverriddenValuesAndDropsTnOutsideTheFrictionLayers) {
    Project p = ThreeLayers();
    p.layers[1].Q = 2500;
    // Flag 1 protects only Q: T of the same layer is still refreshed to its table value.
    p.layers[1].ZmianaQ = 1;
    p.layers[0].Tn = 15;
    p.layers[0].ZmianaTn = 1;
    // The flag does not protect Tn here: because the layer lies outside the friction layers, both
    // the value and its flag are reset.
    p.layers[2].Tn = 33;  // typed before, but the layer lies below the negative friction
    p.layers[2].ZmianaTn = 1;
    p.layers[2].Sw = 0.3;
    p.layers[2].ZmianaSw = 0;  // a flag of 0 or empty does not protect the value
    AssignNormativeParameters(p, '.');
    EXPECT_EQ(p.layers[1].Q, 2500);
    EXPECT_EQ(p.layers[1].ZmianaQ, 1);
    EXPECT_EQ(p.layers[1].T, 60.5);
    EXPECT_EQ(p.layers[0].Tn, 15);
    EXPECT_EQ(p.layers[2].Tn, 0.0);
    EXPECT_EQ(p.layers[2].ZmianaTn, 0);
    EXPECT_EQ(p.layers[2].Sw, 0.6);
}

// Negative friction needs both the choice 1 and a non-empty count; each pair fails one of these
// and leaves the top layer without Tn.
TEST(AssignNormativeParameters, NoNegativeFrictionWithoutACount) {
    for (auto [choice, count] :
         {std::pair<std::optional<int>, const char*>{0, "2"}, {1, ""}, {std::nullopt, "2"}}) {
        Project p = ThreeLayers();
        p.negativeFriction = choice;
        p.negativeFrictionNo = count;
        AssignNormativeParameters(p, '.');
        EXPECT_EQ(p.layers[0].WystepujeTn, 0);
        EXPECT_EQ(p.layers[0].Tn, 0.0);
    }
}

// A user coefficient of 0.75 or 0.85 is stored with one decimal as 0.8 (0.85 lies just below).
TEST(AssignNormativeParameters, UserCoefficientsAreStoredWithOneDecimal) {
    for (char separator : {'.', ','}) {
        for (auto [typed, stored] : {std::pair<const char*, double>{"0.75", 0.8},
                                     {"0.85", 0.8},
                                     {"0.94", 0.9},
                                     {"1.25", 1.2}}) {
            Project p = ThreeLayers();
            p.pileType = kUserPileType;
            std::string text = typed;
            // The second character of each typed string is its decimal point; replacing it makes
            // the text match the separator passed to the refresh.
            text[1] = separator;
            // fill sets every coefficient to the same text, so both the sand's Sp and the clay's
            // Sw read the typed value.
            p.userPile.coefficients.fill(text);
            AssignNormativeParameters(p, separator);
            EXPECT_EQ(p.layers[1].Sp, stored) << typed;
            EXPECT_EQ(p.layers[0].Sw, stored) << typed;
        }
    }
}

// An empty user coefficient must not stop the refresh: it reads as 0, and the validation
// refuses the calculation later with its own message.
TEST(AssignNormativeParameters, EmptyUserCoefficientReadsAsZero) {
    Project p = ThreeLayers();
    p.pileType = kUserPileType;
    p.userPile.coefficients.fill("1.0");
    // Only the middle layer's Sp reads this entry: it becomes 0 while its Ss still reads 1.0.
    p.userPile.coefficients[UserCoefficientIndex(kLooseOtherSand, 0)] = "";
    CalculationPage page;
    ASSERT_NO_THROW(page = EnterCalculationPage(p, '.'));
    EXPECT_TRUE(page.gridVisible);
    EXPECT_EQ(p.layers[1].Sp, 0.0);
    EXPECT_EQ(p.layers[1].Ss, 1.0);
}

TEST(AssignNormativeParameters, ANumberThatIsNoneChangesNothing) {
    Project p = ThreeLayers();
    p.pileType = kUserPileType;
    p.userPile.coefficients.fill("1.0");
    // "1..0" cannot be parsed; after the throw, layer 0 must still be empty, so nothing has been
    // written.
    p.userPile.coefficients[17] = "1..0";
    EXPECT_THROW(AssignNormativeParameters(p, '.'), ConversionError);
    EXPECT_FALSE(p.layers[0].Q.has_value());
    EXPECT_FALSE(p.layers[0].WystepujeTn.has_value());
}

// The caption is either the page title or the messages in the order friction, soil, pile, each
// followed by "\r" except the pile message.
TEST(EnterCalculationPage, ChecksCompletenessBeforeRefreshing) {
    const std::string friction = "Nie określono występowania tarcia negatywnego gruntu.";
    const std::string soil = "Niepełne parametry gruntu.";
    const std::string pile = "Nie określono rodzaju i/lub technologii wykonania pala.";
    struct Case {
        const char* what;
        void (*change)(Project&);
        std::string caption;
    };
    const Case cases[] = {
        {"complete", [](Project&) {}, "Parametry gruntu i pala"},
        {"no friction chosen", [](Project& p) { p.negativeFriction.reset(); }, friction + "\r"},
        {"friction count empty", [](Project& p) { p.negativeFrictionNo.clear(); }, friction + "\r"},
        {"no friction", [](Project& p) { p.negativeFriction = 0; }, "Parametry gruntu i pala"},
        {"name empty", [](Project& p) { p.layers[1].Nazwa = ""; }, soil + "\r"},
        {"bottom 0", [](Project& p) { p.layers[2].H = 0.0; }, soil + "\r"},
        {"IDIL empty", [](Project& p) { p.layers[0].IDIL.reset(); }, soil + "\r"},
        {"IDIL 0 is a value", [](Project& p) { p.layers[0].IDIL = 0.0; },
         "Parametry gruntu i pala"},
        {"no pile type", [](Project& p) { p.pileType = 0; }, pile},
        {"pile type -", [](Project& p) { p.pileType = 3; }, pile},
        {"no technology", [](Project& p) { p.pileTechnology = 0; }, pile},
        {"bored, no technology", [](Project& p) { p.pileType = 6, p.pileTechnology = 0; }, pile},
        {"CFA needs none", [](Project& p) { p.pileType = kCfaPileType, p.pileTechnology = 0; },
         "Parametry gruntu i pala"},
        {"both",
         [](Project& p) {
             p.negativeFriction.reset();
             p.pileType = 0;
         },
         friction + "\r" + pile},
        {"soil and pile",
         [](Project& p) {
             p.layers[0].Nazwa.reset();
             p.pileTechnology = 0;
         },
         soil + "\r" + pile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p = ThreeLayers();
        c.change(p);
        const CalculationPage page = EnterCalculationPage(p, '.');
        EXPECT_EQ(page.caption, c.caption);
        // An empty message list is the only sign of completeness; the grid, the restore button and
        // the refresh all follow it.
        const bool complete = page.messages.empty();
        EXPECT_EQ(page.gridVisible, complete);
        EXPECT_EQ(page.hideRestoreButton, !complete);
        EXPECT_EQ(p.layers[2].Gamma.has_value(), complete);  // refreshed only when complete
        // The layer count is 3 in every case, whether or not the refresh ran.
        EXPECT_EQ(p.layer_count, 3);
    }
}

TEST(OverrideFlags, AnEditOnTheCalculationPageMarksItsColumn) {
    using Flag = std::optional<int> InputRow::*;
    const Flag byColumn[] = {&InputRow::ZmianaGamma, &InputRow::ZmianaGamma_p, &InputRow::ZmianaQ,
                             &InputRow::ZmianaT,     &InputRow::ZmianaTn,      &InputRow::ZmianaSp,
                             &InputRow::ZmianaSs,    &InputRow::ZmianaSw};
    // Columns 2 to 9 mark the eight flags in the order of byColumn (column 2 marks ZmianaGamma,
    // column 9 marks ZmianaSw); columns 0, 1 and 10, or an inactive edit, mark nothing and return
    // false.
    for (int column = 0; column <= 10; ++column) {
        for (bool active : {true, false}) {
            InputRow row;
            const bool shows = ApplyOverrideFlag(row, active, column);
            const bool marks = active && column >= 2 && column <= 9;
            EXPECT_EQ(shows, marks) << column;
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(row.*byColumn[k] == 1, marks && k == column - 2) << column << "/" << k;
        }
    }
}

TEST(OverrideFlags, RestoreBringsBackTheTableValues) {
    Project p = ThreeLayers();
    EnterCalculationPage(p, '.');
    EXPECT_FALSE(AnyOverrideFlag(p));
    p.layers[1].Q = 9999;
    // Column 4 is the third entry of byColumn, ZmianaQ, which protects the 9999 typed above.
    ASSERT_TRUE(ApplyOverrideFlag(p.layers[1], true, 4));
    p.layers[2].Gamma_p = 7.7;
    // Column 3 marks ZmianaGamma_p for the 7.7 typed into the third layer.
    ASSERT_TRUE(ApplyOverrideFlag(p.layers[2], true, 3));
    EXPECT_TRUE(AnyOverrideFlag(p));

    // Leaving for "Dane" and coming back keeps the overrides, the rest is recomputed.
    p.layers[1].IDIL = 0.60;
    EnterCalculationPage(p, '.');
    EXPECT_EQ(p.layers[1].Q, 9999);
    EXPECT_EQ(p.layers[2].Gamma_p, 7.7);
    // The new IDIL is interpolated into T: 27 × 0.27 / 0.34 = 21.44, so T is 68.44.
    EXPECT_EQ(p.layers[1].T, round2(47 + 0.27L * 27 / 0.34L));

    // Restoring recomputes Q without the override: 1450 × 0.27 / 0.34 = 1151.47, so Q becomes
    // 3301.47. Gamma_p returns to its table value of 9.0.
    const CalculationPage page = RestoreNormativeParameters(p, '.');
    EXPECT_TRUE(page.hideRestoreButton);
    EXPECT_TRUE(page.gridVisible);
    EXPECT_FALSE(AnyOverrideFlag(p));
    EXPECT_EQ(p.layers[1].Q, round2(2150 + 0.27L * 1450 / 0.34L));
    EXPECT_EQ(p.layers[2].Gamma_p, 9.0);
    EXPECT_EQ(p.layers[2].ZmianaGamma_p, 0);
}
