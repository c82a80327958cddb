// The pile box of the page "Dane": the technology list follows the pile type, the standard
// sections choose the whole pile at once, and an opened project shows its technology.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/main/page_dane.h"
#include "ui/main/pile_box.h"

namespace tervana {
namespace {

using PileBoxTest = MainWindowTest;

QStringList Entries(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

TEST_P(PileBoxTest, TheTechnologyListFollowsThePileType) {
    auto* type = find<QComboBox>("ComboBox1");
    auto* technology = find<QComboBox>("ComboBox2");
    ASSERT_EQ(type->count(), 15);
    EXPECT_EQ(type->currentIndex(), -1);

    type->setCurrentIndex(4);  // "wiercony bez iniekcji pod podstawą"
    emit type->activated(4);
    EXPECT_EQ(technology->count(), 5);
    EXPECT_EQ(technology->itemText(0),
              QStringLiteral("wiercony w zawiesinie (bez rury obsadowej)"));
    technology->setCurrentIndex(2);
    emit technology->activated(2);
    EXPECT_EQ(w().project().pileTechnology, 6);

    type->setCurrentIndex(1);  // "żelbetowy prefabrykowany": the driven ones, none chosen
    emit type->activated(1);
    EXPECT_EQ(Entries(technology),
              (QStringList{QStringLiteral("wbijany"), QStringLiteral("wwibrowywany"),
                           QStringLiteral("wpłukiwany (ostatni 1m wbijany)")}));
    EXPECT_EQ(technology->currentIndex(), -1);
    EXPECT_EQ(w().project().pileTechnology, 0);

    type->setCurrentIndex(10);  // "CFA": no technology list
    emit type->activated(10);
    EXPECT_FALSE(technology->isVisible());
    EXPECT_EQ(w().project().pileType, 11);

    type->setCurrentIndex(0);  // the user's pile: its own button, no diameter
    emit type->activated(0);
    EXPECT_TRUE(find<QPushButton>("UserPileButton")->isVisible());
    EXPECT_FALSE(find<QPushButton>("ExpandedBaseButton")->isVisible());
    EXPECT_FALSE(find<QLineEdit>("Edit15")->isVisible());
    EXPECT_EQ(technology->count(), 8);
}

// NOTE: choosing the same pile type again cleared "Technologia wykonania", and the boxes cut
// their texts without a hint.
TEST_P(PileBoxTest, TheSameTypeKeepsItsTechnologyAndCutTextsHaveHints) {
    auto* type = find<QComboBox>("ComboBox1");
    auto* technology = find<QComboBox>("ComboBox2");
    type->setCurrentIndex(4);
    emit type->activated(4);
    technology->setCurrentIndex(2);
    emit technology->activated(2);
    ASSERT_EQ(w().project().pileTechnology, 6);
    emit type->activated(4);  // the same type once more
    EXPECT_EQ(w().project().pileTechnology, 6);
    EXPECT_EQ(technology->currentIndex(), 2);

    EXPECT_EQ(type->toolTip(), QStringLiteral("wiercony bez iniekcji pod podstawą"));
    EXPECT_EQ(technology->toolTip(), QStringLiteral("wiercony w rurze obsadowej pozostawianej"));
    for (QComboBox* box : {type, technology})
        for (int i = 0; i < box->count(); ++i)
            EXPECT_EQ(box->itemData(i, Qt::ToolTipRole).toString(), box->itemText(i));
}

TEST_P(PileBoxTest, AStandardSectionSetsTheSideTypeAndTechnology) {
    find<QRadioButton>("Section30")->click();
    const std::string side = std::string("0") + GetParam() + "30";
    EXPECT_EQ(find<QLineEdit>("Edit15")->text().toStdString(), side);
    EXPECT_EQ(find<QComboBox>("ComboBox1")->currentText(),
              QStringLiteral("żelbetowy prefabrykowany"));
    EXPECT_EQ(find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("wbijany"));
    EXPECT_EQ(w().project().pileType, 2);
    EXPECT_EQ(w().project().pileTechnology, 1);
    EXPECT_EQ(w().project().standardSection, 30);
}

TEST_P(PileBoxTest, AStoredUserPileTechnologyIsChosenAgain) {
    Project& p = w().project();
    p.pileType = 1;
    p.pileTechnology = 8;
    w().showProject();
    EXPECT_EQ(find<QComboBox>("ComboBox2")->currentText(),
              QStringLiteral("wiercony metodą obrotowo-ssącą z płuczką wodną"));
}

TEST_P(PileBoxTest, TheExpandedBasePictureChangesOnlyWhenTheDialogIsSaved) {
    auto* dialog = w().findChild<ExpandedBaseDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* with = dialog->findChild<QRadioButton*>(QStringLiteral("withExpandedBase"));
    auto* save = dialog->findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_TRUE(with && save);
    PileBox* box = w().pageDane()->pileBox();
    EXPECT_FALSE(box->expandedBasePictureOn());
    with->click();  // chosen, but the dialog not saved yet
    EXPECT_FALSE(box->expandedBasePictureOn());
    save->click();
    EXPECT_TRUE(box->expandedBasePictureOn());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, PileBoxTest, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
