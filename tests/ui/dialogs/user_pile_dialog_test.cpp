// The user-defined pile dialog: shape and section options, the computed sizes, the reduction
// proposal, the default coefficients, and what saving and closing do to the project.
#include "ui/dialogs/user_pile_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "files/project_document.h"
#include "tests/ui/typing.h"

namespace tervana {
namespace {

using testing::Type;

// Answers the message boxes instead of the user and keeps what they said.
class Dialog : public UserPileDialog {
public:
    // The settings file is setup.ini in the given folder, so each fixture's temporary folder keeps
    // its stored coefficients apart.
    Dialog(Project& p, const QString& folder, char separator)
        : UserPileDialog(p, SettingsFile((folder + "/setup.ini").toStdString()), separator) {}
    QStringList errors, informations, questions;
    // The answer askYesNo gives back. Every question is recorded in questions whatever the answer.
    bool answerYes = true;

    // A missing name fails the expectation but still returns null, and the calling check then
    // reports it.
    template <class T>
    T* get(const char* name) {
        T* w = findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* field(const char* name) { return get<QLineEdit>(name); }
    // The coefficient fields are named coefficient1 to coefficient18, numbered from 1.
    QLineEdit* coefficient(int i) { return field(("coefficient" + std::to_string(i)).c_str()); }

protected:
    void showError(const QString& t) override { errors << t; }
    void showInformation(const QString& t) override { informations << t; }
    bool askYesNo(const QString& t) override {
        questions << t;
        return answerYes;
    }
};

class UserPile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    Project project = NewProjectAtStartup(0.9, false);
};

// Each shape click changes the shaft caption. Only the composite shape hides the compute button,
// and round is repeated last to show that it comes back.
TEST_F(UserPile, EachShapeSetsTheShaftCaptionAndOnlyTheCompositeHidesTheComputeButton) {
    struct Case {
        const char* option;
        const char* caption;
        bool button;
    };
    const Case cases[] = {
        {"roundShape", "Średnica trzonu pala", true},
        {"squareShape", "Szerokość boku trzonu pala", true},
        {"compositeShape", "Średnica zastępcza trzonu pala", false},
        {"roundShape", "Średnica trzonu pala", true},
    };
    Dialog d(project, folder.path(), ',');
    EXPECT_EQ(d.get<QLabel>("shaftCaption")->text(),
              "Średnica trzonu pala / szerokość boku trzonu pala");
    for (const Case& c : cases) {
        d.get<QRadioButton>(c.option)->click();
        EXPECT_EQ(d.get<QLabel>("shaftCaption")->text(), c.caption) << c.option;
        // isHidden is used because the dialog is never shown, so isVisible would be false for
        // every widget.
        EXPECT_EQ(!d.get<QPushButton>("computeButton")->isHidden(), c.button) << c.option;
    }
    // A project without a shape brings back the neutral caption; the button stays as it was.
    d.get<QRadioButton>("compositeShape")->click();
    // The project is replaced by a reset one and prepare() reloads it. The caption goes back to
    // neutral, but the compute button stays hidden from the composite click, and crossSection
    // stays empty.
    project = NewProjectReset(0.9, false);
    d.prepare();
    EXPECT_EQ(d.get<QLabel>("shaftCaption")->text(),
              "Średnica trzonu pala / szerokość boku trzonu pala");
    EXPECT_TRUE(d.get<QPushButton>("computeButton")->isHidden());
    EXPECT_FALSE(project.userPile.crossSection.has_value());
}

TEST_F(UserPile, ComputesPerimeterAndBaseAreaWithTheSystemSeparator) {
    struct Case {
        char separator;
        const char* shape;
        const char* typed;
        const char* perimeter;
        const char* area;
    };
    // Results have two decimals and the dialog's separator, and either separator may be typed. For
    // round 0.5: π·0.5 = 1.5708 gives "1,57", and π·0.5²/4 = 0.196 gives "0,20". For square 0.4:
    // 4·0.4 gives "1,60" and 0.4² gives "0,16".
    const Case cases[] = {
        {',', "roundShape", "0.5", "1,57", "0,20"},
        {',', "squareShape", "0,4", "1,60", "0,16"},
        {'.', "roundShape", "0,5", "1.57", "0.20"},
    };
    for (const Case& c : cases) {
        Project p = NewProjectAtStartup(0.9, false);
        Dialog d(p, folder.path(), c.separator);
        d.get<QRadioButton>(c.shape)->click();
        Type(d.field("shaftSize"), c.typed);
        d.get<QPushButton>("computeButton")->click();
        EXPECT_EQ(d.field("perimeter")->text(), c.perimeter) << c.typed;
        EXPECT_EQ(d.field("baseArea")->text(), c.area) << c.typed;
        // Computing also writes both texts into the project's user pile, not only into the fields.
        EXPECT_EQ(p.userPile.circumference, c.perimeter);
        EXPECT_EQ(p.userPile.baseArea, c.area);
    }
}

// A lone "," is not a number. It gives one error quoting it, the perimeter keeps its earlier
// "9,99" and the area stays empty.
TEST_F(UserPile, AShaftSizeThatIsNoNumberIsReportedAndWritesNothing) {
    Dialog d(project, folder.path(), ',');
    d.get<QRadioButton>("roundShape")->click();
    d.field("perimeter")->setText("9,99");
    Type(d.field("shaftSize"), ",");
    d.get<QPushButton>("computeButton")->click();
    ASSERT_EQ(d.errors.size(), 1);
    EXPECT_TRUE(d.errors[0].contains(QStringLiteral("„,”"))) << d.errors[0].toStdString();
    EXPECT_EQ(d.field("perimeter")->text(), "9,99");
    EXPECT_TRUE(d.field("baseArea")->text().isEmpty());
}

TEST_F(UserPile, TheSectionOptionsShowAndHideTheReductionItems) {
    Dialog d(project, folder.path(), ',');
    const char* items[] = {"frictionReduction", "reductionLength", "reductionUnit",
                           "reductionHelp"};
    // All four reduction items must be shown or hidden together.
    const auto shown = [&](bool expected) {
        for (const char* name : items)
            EXPECT_EQ(!d.get<QWidget>(name)->isHidden(), expected) << name;
    };
    auto* box = d.get<QCheckBox>("frictionReduction");
    // At start-up the constant section is chosen and the box is checked but hidden.
    EXPECT_TRUE(d.get<QRadioButton>("constantSection")->isChecked());
    shown(false);
    EXPECT_TRUE(box->isChecked());

    // Only the variable section shows the items. Unchecking the box writes false into the project
    // at once.
    d.get<QRadioButton>("variableSection")->click();
    shown(true);
    box->click();
    EXPECT_FALSE(project.userPile.frictionReduction);
    d.get<QRadioButton>("constantSection")->click();
    shown(false);
    // After going to the constant section and back, the box is checked again, not left unchecked.
    d.get<QRadioButton>("variableSection")->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(project.userPile.shaftVariable, 1);
}

// A bored technology takes the table's coefficients: the user's eighteen are shown disabled,
// kept as typed, with the reason; a driven technology (or none) leaves them editable. The
// reason follows the technology each time the dialog is prepared.
TEST_F(UserPile, ABoredTechnologyDisablesTheCoefficientsAndSaysWhy) {
    // With pile type 1 and one coefficient stored, technologies 0, 1 and 3 keep the fields
    // enabled. Technologies 4, 5 and 8 disable all eighteen fields and show the reason. The text
    // "1,25" survives every case.
    project.pileType = 1;
    project.userPile.coefficients[0] = "1,25";
    struct Case {
        int technology;
        bool used;
    } cases[] = {{0, true}, {1, true}, {3, true}, {4, false}, {5, false}, {8, false}};
    Dialog d(project, folder.path(), ',');
    auto* reason = d.get<QLabel>("coefficientsNotUsed");
    for (const Case& c : cases) {
        project.pileTechnology = c.technology;
        // prepare() rereads the technology each time, so the enabled state and the reason change
        // on the same dialog.
        d.prepare();
        EXPECT_EQ(d.coefficient(1)->isEnabled(), c.used) << c.technology;
        EXPECT_EQ(d.coefficient(18)->isEnabled(), c.used) << c.technology;
        EXPECT_EQ(reason->isHidden(), c.used) << c.technology;
        EXPECT_EQ(d.coefficient(1)->text(), QStringLiteral("1,25"));
        if (!c.used) {
            EXPECT_TRUE(reason->text().startsWith(QStringLiteral("Technologia wykonania „")))
                << reason->text().toStdString();
            EXPECT_TRUE(reason->text().contains(
                QStringLiteral("współczynniki technologiczne wg tablicy dla tej technologii, "
                               "nie wartości użytkownika")));
        }
    }
    // Another pile type never uses the user's table, whatever the technology.
    project.pileType = 5;
    // Pile type 5 hides the reason even with technology 5, and the stored coefficient is left
    // untouched.
    project.pileTechnology = 5;
    d.prepare();
    EXPECT_TRUE(reason->isHidden());
    EXPECT_EQ(project.userPile.coefficients[0], "1,25");
}

// A variable section loaded from the project shows the reduction length but keeps the unchecked
// box. The constructor does not check it or write true back.
TEST_F(UserPile, AProjectWithTheVariableSectionKeepsItsUncheckedReductionBox) {
    project.userPile.shaftVariable = 1;
    project.userPile.frictionReduction = false;
    Dialog d(project, folder.path(), ',');
    EXPECT_FALSE(d.get<QWidget>("reductionLength")->isHidden());
    EXPECT_FALSE(d.get<QCheckBox>("frictionReduction")->isChecked());
    EXPECT_FALSE(project.userPile.frictionReduction);
}

// The shapes and the sections were taken for one set of options: after a project with the
// variable section, "Stały przekrój…" cleared the shape and left both sections checked, and a
// click on the checked section unchecked it. They are two groups of exactly one choice.
TEST_F(UserPile, ShapesAndSectionsAreTwoExclusiveGroups) {
    // crossSection 2 is shown with roundShape checked. The variable section is checked from the
    // project.
    project.userPile.crossSection = 2;
    project.userPile.shaftVariable = 1;
    project.userPile.frictionReduction = true;
    Dialog d(project, folder.path(), ',');
    auto* round = d.get<QRadioButton>("roundShape");
    auto* constant = d.get<QRadioButton>("constantSection");
    auto* variable = d.get<QRadioButton>("variableSection");
    ASSERT_TRUE(variable->isChecked());

    // Choosing the constant section unchecks the variable one and hides the reduction items. It
    // leaves the shape checked and crossSection at 2.
    constant->click();
    EXPECT_TRUE(constant->isChecked());
    EXPECT_FALSE(variable->isChecked());
    EXPECT_TRUE(round->isChecked());
    EXPECT_TRUE(d.get<QWidget>("reductionLength")->isHidden());
    EXPECT_EQ(project.userPile.shaftVariable, 0);
    EXPECT_EQ(project.userPile.crossSection, 2);

    for (QRadioButton* again : {constant, round}) {
        // Clicking an already checked option keeps it checked; a group never ends up with nothing
        // chosen.
        again->click();
        EXPECT_TRUE(again->isChecked()) << again->objectName().toStdString();
    }
    d.get<QRadioButton>("squareShape")->click();
    EXPECT_FALSE(round->isChecked());
    EXPECT_TRUE(constant->isChecked());
    EXPECT_EQ(project.userPile.shaftVariable, 0);
}

// The size field moved left and right as the caption beside it changed with the shape.
TEST_F(UserPile, TheShaftSizeFieldStaysPutWhateverTheShape) {
    Dialog d(project, folder.path(), ',');
    // The dialog is shown so that the layout gives real positions. Each shape click is followed by
    // processEvents so the layout settles before the field's x is compared.
    d.show();
    QLineEdit* shaft = d.field("shaftSize");
    const int x = shaft->mapTo(&d, QPoint()).x();
    for (const char* shape : {"roundShape", "squareShape", "compositeShape"}) {
        d.get<QRadioButton>(shape)->click();
        QApplication::processEvents();
        EXPECT_EQ(shaft->mapTo(&d, QPoint()).x(), x) << shape;
    }
}

// Ctrl+V brought any text into a number field; the pasted text is taken as if typed.
TEST_F(UserPile, APasteIntoANumberFieldKeepsWhatTheFilterTakes) {
    Dialog d(project, folder.path(), ',');
    QLineEdit* shaft = d.field("shaftSize");
    shaft->setFocus();
    // A paste goes through the same filter as typing. "a0.4-5 m" keeps "0,45" because letters, '-'
    // and the space are dropped and '.' becomes ','. "1,2e3" keeps "1,23".
    for (const auto& [clip, kept] : {std::pair{"a0.4-5 m", "0,45"}, {"1,2e3", "1,23"}}) {
        shaft->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(clip));
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(shaft, &paste);
        EXPECT_EQ(shaft->text(), QString::fromUtf8(kept)) << clip;
    }
}

// Without a base area the help button only informs. With area 0,28 it asks, and De = √(4·0.28/π) =
// 0.597, so 2·De = 1.194 is offered as "1,19".
TEST_F(UserPile, TheReductionHelpInformsWithoutAnAreaAndProposesTwiceDeWithOne) {
    project.userPile.shaftVariable = 1;
    Dialog d(project, folder.path(), ',');
    auto* help = d.get<QToolButton>("reductionHelp");
    EXPECT_EQ(help->toolTip(), "Zasady redukcji oporów na pobocznicy pala z poszerzoną podstawą");
    help->click();
    ASSERT_EQ(d.informations.size(), 1);
    EXPECT_TRUE(d.informations[0].endsWith("należy uprzednio określić pole podstawy pala."));

    d.field("baseArea")->setText("0,28");
    // Answering no leaves the reduction length empty; only a yes fills the field and the project.
    d.answerYes = false;
    help->click();
    EXPECT_TRUE(d.field("reductionLength")->text().isEmpty());
    d.answerYes = true;
    help->click();
    // Two questions: the first from the refused proposal, the second from the accepted one.
    ASSERT_EQ(d.questions.size(), 2);
    EXPECT_TRUE(d.questions[1].endsWith("2 x De = 1,19 m?")) << d.questions[1].toStdString();
    EXPECT_EQ(d.field("reductionLength")->text(), "1,19");
    EXPECT_EQ(project.userPile.frictionReductionLength, "1,19");
}

TEST_F(UserPile, DefaultCoefficientsSaveOnlyFilledFieldsAndLoadOnlyStoredKeys) {
    Dialog d(project, folder.path(), ',');
    d.get<QPushButton>("loadDefaultsButton")->click();
    // With no stored keys, loading only informs and fills nothing.
    EXPECT_EQ(d.informations, QStringList{"Brak domyślnych współczynników pala użytkownika."});

    Type(d.coefficient(1), "1.1");
    Type(d.coefficient(2), "0,9");
    Type(d.coefficient(3), "0.75");
    d.get<QPushButton>("saveDefaultsButton")->click();
    EXPECT_TRUE(d.errors.isEmpty());
    const SettingsFile settings((folder.path() + "/setup.ini").toStdString());
    // Only filled fields are saved, under WSPOLCZYNNIKI, with '.' and two decimals whatever was
    // typed. "1.1" is stored as "1.10", and the 0.75 from the third field is stored under
    // Sw_NIESP_PD_ZAG.
    EXPECT_EQ(settings.ReadString("WSPOLCZYNNIKI", "Sp_NIESP_PD_ZAG"), "1.10");
    EXPECT_EQ(settings.ReadString("WSPOLCZYNNIKI", "Sw_NIESP_PD_ZAG"), "0.75");
    // The "none" default shows that this key was not written, because its field was left empty.
    EXPECT_EQ(settings.ReadString("WSPOLCZYNNIKI", "Sp_NIESP_PD_LUZ", "none"), "none");

    // Fields 1–3 are emptied and the rest get "0,5", so the load shows which fields it overwrites.
    for (int i = 1; i <= 18; ++i)
        d.coefficient(i)->setText(i <= 3 ? "" : "0,5");
    d.get<QPushButton>("loadDefaultsButton")->click();
    // Loading fills only fields whose keys are stored, in the dialog's format, and field 4 keeps
    // "0,5". The loaded value also goes into the project's coefficients.
    EXPECT_EQ(d.coefficient(1)->text(), "1,10");
    EXPECT_EQ(d.coefficient(2)->text(), "0,90");
    EXPECT_EQ(d.coefficient(4)->text(), "0,5");
    // Still one information, because a load that finds keys gives no message.
    EXPECT_EQ(d.informations.size(), 1);
    EXPECT_EQ(project.userPile.coefficients[0], "1,10");
}

TEST_F(UserPile, SavingCopiesTheShaftIntoTheDiameterAndClosingKeepsEntriesOnly) {
    project.pileDiameter = "0,30";
    Dialog d(project, folder.path(), ',');
    int saved = 0;
    QObject::connect(&d, &UserPileDialog::saved, [&] { ++saved; });
    Type(d.field("userPileName"), "HEB 300");
    Type(d.field("shaftSize"), "0.45");
    // Closing leaves pileDiameter at "0,30", but the name and shaft size are already in the
    // project's user pile. Typed "0.45" is kept as "0,45".
    d.reject();
    EXPECT_EQ(project.pileDiameter, "0,30");
    EXPECT_EQ(project.userPile.name, "HEB 300");
    EXPECT_EQ(project.userPile.diameter, "0,45");

    // prepare() reloads the fields from the project, which still holds "0,45". Saving then copies
    // it into pileDiameter, emits saved once and accepts the dialog.
    d.prepare();
    d.get<QPushButton>("saveButton")->click();
    EXPECT_EQ(project.pileDiameter, "0,45");
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tervana
