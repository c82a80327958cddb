// The expanded-base dialog: what opening, the options, saving and closing do to the project.
#include "ui/dialogs/expanded_base_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/pile_types.h"
#include "tests/ui/typing.h"

namespace tervana {
namespace {

using testing::Type;

// Finds the option buttons, both size fields and the save button by object name, once per dialog.
// The same pointers are used after a second prepare(), so prepare() refills these widgets and does
// not replace them.
struct Controls {
    explicit Controls(QDialog& d)
        : without(d.findChild<QRadioButton*>("withoutExpandedBase")),
          with(d.findChild<QRadioButton*>("withExpandedBase")),
          shaft(d.findChild<QLineEdit*>("shaftSize")),
          base(d.findChild<QLineEdit*>("baseSize")),
          save(d.findChild<QPushButton*>("saveButton")) {}
    QRadioButton* without;
    QRadioButton* with;
    QLineEdit* shaft;
    QLineEdit* base;
    QPushButton* save;
};

// Builds a start-up project, chooses pile type 5 and puts the diameter text in as given. The text
// keeps its own separator, so each test pairs it with the matching dialog separator, such as
// "0,40" with ','.
Project RoundPile(const std::string& diameter) {
    Project p = NewProjectAtStartup(0.9, false);
    ChoosePileType(p, 5);
    p.pileDiameter = diameter;
    return p;
}

// NOTE: both boxes were headed "Charakterystyka podstawy pala": each says what it holds.
TEST(ExpandedBaseDialog, ItsBoxesAreHeadedEachForWhatItHolds) {
    Project p = RoundPile("0,40");
    ExpandedBaseDialog dialog(p, ',');
    QStringList titles;
    // findChildren gives the boxes in creation order, so the expected list also fixes which box
    // comes first; titles are trimmed so padding does not matter.
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        titles << box->title().trimmed();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Charakterystyka podstawy pala"),
                                   QStringLiteral("Wymiary pala")}));
}

// Saving writes the shaft field into pileDiameter with the dialog's separator. Typed "0.5" is
// stored as "0,5" and "0.8" as "0,8". It also emits saved exactly once and accepts the dialog.
TEST(ExpandedBaseDialog, OpeningCopiesTheDiameterAndSavingCopiesTheShaftBack) {
    Project p = RoundPile("0,40");
    ExpandedBaseDialog dialog(p, ',');
    Controls c(dialog);
    dialog.prepare();
    EXPECT_EQ(c.shaft->text(), "0,40");
    EXPECT_TRUE(c.without->isChecked());

    // The option is chosen before typing because the size fields are disabled while
    // "withoutExpandedBase" is chosen.
    c.with->click();
    // Selecting all makes the typed text replace "0,40" instead of being added to it.
    c.shaft->selectAll();
    Type(c.shaft, "0.5");
    Type(c.base, "0.8");
    int saved = 0;
    QObject::connect(&dialog, &ExpandedBaseDialog::saved, [&] { ++saved; });
    c.save->click();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(p.pileDiameter, "0,5");
    EXPECT_EQ(p.expandedBase.withExpandedBase, 1);
    EXPECT_EQ(p.expandedBase.baseText, "0,8");
    EXPECT_TRUE(ExpandedBasePictureOn(p.expandedBase));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The option is written into the project as soon as it is clicked, so reject() keeps
// withExpandedBase = 1. The shaft edit "0.60" is dropped and never reaches pileDiameter.
TEST(ExpandedBaseDialog, ClosingKeepsTheOptionButCopiesNothingToTheDiameter) {
    Project p = RoundPile("0.40");
    ExpandedBaseDialog dialog(p, '.');
    Controls c(dialog);
    dialog.prepare();
    c.with->click();
    c.shaft->setText("0.60");
    dialog.reject();
    EXPECT_EQ(p.pileDiameter, "0.40");
    EXPECT_EQ(p.expandedBase.withExpandedBase, 1);
    // The next opening starts again from the main window's diameter.
    dialog.prepare();
    // prepare() reloads the shaft from pileDiameter ("0.40") and the option from the project, so
    // the unsaved "0.60" is gone while "with" stays chosen.
    EXPECT_EQ(c.shaft->text(), "0.40");
    EXPECT_TRUE(c.with->isChecked());
}

TEST(ExpandedBaseDialog, TheOptionEnablesTheSizesAndTheirCaptionsKeepingTheTexts) {
    Project p = RoundPile("0.40");
    p.expandedBase.baseText = "0.90";
    ExpandedBaseDialog dialog(p, '.');
    Controls c(dialog);
    dialog.prepare();
    // The list is gathered anew on each call and holds both fields plus every label in the dialog,
    // so each caption must follow the option too.
    const auto sizeWidgets = [&] {
        QList<QWidget*> all{c.shaft, c.base};
        for (QLabel* l : dialog.findChildren<QLabel*>())
            all << l;
        return all;
    };
    for (QWidget* w : sizeWidgets())
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    c.with->click();
    for (QWidget* w : sizeWidgets())
        EXPECT_TRUE(w->isEnabled());
    // Going back to "without" disables the fields but keeps the base text "0.90". It writes 0 into
    // the project at once and turns the picture off.
    c.without->click();
    EXPECT_FALSE(c.base->isEnabled());
    EXPECT_EQ(c.base->text(), "0.90");
    EXPECT_EQ(p.expandedBase.withExpandedBase, 0);
    EXPECT_FALSE(ExpandedBasePictureOn(p.expandedBase));
}

TEST(ExpandedBaseDialog, CaptionsFollowThePileTypeAndTheFieldsTakeOnlyDecimalKeys) {
    Project p = RoundPile("");
    ChoosePileType(p, kPrecastPileType);
    ExpandedBaseDialog dialog(p, ',');
    Controls c(dialog);
    dialog.prepare();
    QStringList captions;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        captions << l->text();
    EXPECT_TRUE(captions.contains("Szerokość boku trzonu pala"));
    EXPECT_TRUE(captions.contains("Szerokość boku podstawy pala"));

    // The base field is only enabled after "with" is clicked. Typing then passes digits and
    // separators only: "1.2e-5,x" gives "1,25,", because '.' arrives as ',' and 'e', '-' and 'x'
    // are dropped.
    c.with->click();
    Type(c.base, "1.2e-5,x");
    EXPECT_EQ(c.base->text(), "1,25,");
}

TEST(ExpandedBaseDialog, NeitherOptionFromAFileLeavesBothUnchosen) {
    Project p = RoundPile("0.40");
    // An empty optional stands for a file that gives neither option. prepare() must show both
    // buttons unchecked and must not write a choice back.
    p.expandedBase.withExpandedBase.reset();
    ExpandedBaseDialog dialog(p, '.');
    Controls c(dialog);
    dialog.prepare();
    EXPECT_FALSE(c.with->isChecked());
    EXPECT_FALSE(c.without->isChecked());
    EXPECT_FALSE(p.expandedBase.withExpandedBase.has_value());
}

}  // namespace
}  // namespace tervana
