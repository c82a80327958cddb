// The form "Weryfikacja wg PN-EN 1997-1" as the desktop's dialog and the browser read it.
#include "ui/rules/ec7_form.h"

#include <gtest/gtest.h>

#include "engine/typed_text.h"

namespace tervana {
namespace {

// A note the fields would not take is refused with its length, not saved to make a file the
// program cannot open again: the note on γRd and the national annex or project note alike.
TEST(Ec7FormRule, TakesANoteUpToTheFieldsLimitAndRefusesALongerOne) {
    const struct {
        std::string Ec7Form::*text;
        std::string Ec7Settings::*setting;
        const char* caption;
    } cases[] = {
        {&Ec7Form::note, &Ec7Settings::modelFactorNote, "Uzasadnienie γRd"},
        {&Ec7Form::annex, &Ec7Settings::annexNote, "Załącznik krajowy lub uwaga projektu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Ec7Form form = FormOf(Ec7Settings{}, ',');
        form.enabled = true;
        form.*c.text = std::string(kMaxTypedTextChars - 1, 'x') + "ł";
        const Ec7FormOutcome taken = SettingsOf(form, Ec7Settings{});
        ASSERT_TRUE(taken.settings.has_value());
        EXPECT_EQ((*taken.settings).*c.setting, form.*c.text);
        EXPECT_EQ(FormOf(*taken.settings, ',').*c.text, form.*c.text);

        form.*c.text += "x";
        const Ec7FormOutcome refused = SettingsOf(form, Ec7Settings{});
        EXPECT_FALSE(refused.settings.has_value());
        ASSERT_EQ(refused.problems.size(), 1u);
        EXPECT_EQ(refused.problems[0], std::string("Tekst pola „") + c.caption +
                                           "” jest zbyt długi (32 768 znaków; najwyżej 32 767).");
    }
}

// ξ3 and ξ4 typed: a number of at least 1 replaces the table's, empty (or blanks) keeps the
// table's, anything else is refused by the factor's name with the words of the γ factors.
TEST(Ec7FormRule, TakesATypedXiOfAtLeastOneAndLeavesAnEmptyOneToTheTable) {
    const char* below =
        " nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje współczynnika, który "
        "zmniejsza bezpieczeństwo).";
    const struct {
        const char* xi3;
        const char* xi4;
        std::optional<Decimal> taken3, taken4;
        std::vector<std::string> problems;
    } cases[] = {
        {"", "", std::nullopt, std::nullopt, {}},
        {"  ", "", std::nullopt, std::nullopt, {}},
        {"1,45", "1.2", 1.45_d, 1.2_d, {}},
        {" 1,00 ", "10", 1_d, 10_d, {}},
        {"0,99", "", {}, {}, {std::string("Współczynnik ξ3") + below}},
        {"", "0", {}, {}, {std::string("Współczynnik ξ4") + below}},
        {"1,2", "10,01", {}, {}, {"Współczynnik ξ4 nie może być większy od 10."}},
        {"abc", "1e2", {}, {},
         {"Współczynnik ξ3 musi być liczbą albo pozostać pusty (wartość z tablicy A.10).",
          "Współczynnik ξ4 musi być liczbą albo pozostać pusty (wartość z tablicy A.10)."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xi3) + " | " + c.xi4);
        Ec7Form form = FormOf(Ec7Settings{}, ',');
        form.enabled = true;
        form.xi3 = c.xi3;
        form.xi4 = c.xi4;
        const Ec7FormOutcome out = SettingsOf(form, Ec7Settings{});
        EXPECT_EQ(out.problems, c.problems);
        if (!c.problems.empty()) {
            EXPECT_FALSE(out.settings.has_value());
            continue;
        }
        ASSERT_TRUE(out.settings.has_value());
        EXPECT_EQ(out.settings->xi3, c.taken3);
        EXPECT_EQ(out.settings->xi4, c.taken4);
        // The form of the settings taken gives them back unchanged.
        EXPECT_EQ(SettingsOf(FormOf(*out.settings, ','), *out.settings).settings, out.settings);
    }
}

TEST(Ec7FormRule, ShowsATypedXiAsTypedAndTheRecommendedValuesEmptyIt) {
    Ec7Settings s;
    s.xi3 = 1.375_d;
    s.xi4 = 1.2_d;
    const Ec7Form form = FormOf(s, ',');
    EXPECT_EQ(form.xi3, "1,375");
    EXPECT_EQ(form.xi4, "1,20");
    EXPECT_EQ(FormOf(Ec7Settings{}, ',').xi3, "");
    const Ec7Form restored = WithRecommendedFactors(form, ',');
    EXPECT_EQ(restored.xi3, "");
    EXPECT_EQ(restored.xi4, "");
    EXPECT_FALSE(WithRecommendedFactors(s).xi3.has_value());
}

// A factor too large for any set of the standard is refused where it is typed, so that no file
// is written that the reader would refuse.
TEST(Ec7FormRule, RefusesAFactorAboveTen) {
    Ec7Form form = FormOf(Ec7Settings{}, ',');
    form.gammaB = "99999999999999999999";
    form.gammaRd = "10,00";
    const Ec7FormOutcome out = SettingsOf(form, Ec7Settings{});
    EXPECT_EQ(out.problems, std::vector<std::string>{"Współczynnik γb nie może być większy od 10."});
}

}  // namespace
}  // namespace tervana
