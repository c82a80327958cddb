// The form "Weryfikacja wg PN-EN 1997-1" as the desktop's dialog and the browser read it.
#include "ui/rules/ec7_form.h"

#include <gtest/gtest.h>

#include "engine/typed_text.h"

namespace tervana {
namespace {

// A note the fields would not take is refused with its length, not saved to make a file the
// program cannot open again.
TEST(Ec7FormRule, TakesANoteUpToTheFieldsLimitAndRefusesALongerOne) {
    Ec7Form form = FormOf(Ec7Settings{}, ',');
    form.enabled = true;
    form.note = std::string(kMaxTypedTextChars - 1, 'x') + "ł";
    const Ec7FormOutcome taken = SettingsOf(form, Ec7Settings{});
    ASSERT_TRUE(taken.settings.has_value());
    EXPECT_EQ(taken.settings->modelFactorNote, form.note);

    form.note += "x";
    const Ec7FormOutcome refused = SettingsOf(form, Ec7Settings{});
    EXPECT_FALSE(refused.settings.has_value());
    ASSERT_EQ(refused.problems.size(), 1u);
    EXPECT_EQ(refused.problems[0],
              "Tekst pola „Uzasadnienie γRd” jest zbyt długi (32 768 znaków; najwyżej 32 767).");
}

}  // namespace
}  // namespace tervana
