// What "Nowy", opening and importing a file leave on screen: the pages of the input and the
// profile, the group captions and fields, and the pile controls as at start-up.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/main/document_commands.h"
#include "ui/main/page_dane.h"
#include "ui/main/page_obliczenia.h"
#include "ui/main/pile_box.h"

namespace tervana {
namespace {

// A companion-program file whose group item (the line "3 1.80 …") chooses neither option.
const char kCompanionWithoutGroupOption[] =
    "Hala magazynowa\n3\n1 8 2.50 0.45 17.50\n2 13 6.00 0.30 21.00 1.1\n"
    "3 7 12.00 0.60 18.50 0.95\n2 1\n30\n1.20\n0.10\n2 2\n1 12.5\n0 8.0\n3\n3 1.50\n"
    "3 1.80 3.60 3.60 9\n1 5 11\n1 1 1800.0 0 0\n0\n";

class ProjectReset : public MainWindowTest {
protected:
    // "Nowy", answered "Nie" when the prompt asks.
    void newProject() {
        w().documentCommands()->newProject();
        SavePromptWindow* prompt = w().documentCommands()->promptWindow();
        if (prompt->isVisible())
            for (QPushButton* b : prompt->findChildren<QPushButton*>())
                if (b->objectName() == QStringLiteral("Nie"))
                    b->click();
    }
    QString requiredNt() { return w().pageObliczenia()->requiredNt()->text(); }
    bool groupFieldEnabled() { return find<QLineEdit>("Edit1")->isEnabled(); }
    // Away from the input: the calculation page and a chart page.
    void leaveInput() {
        w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
        w().rightPages()->setCurrentIndex(MainWindow::CompressionChart);
    }
    void expectInputPages() {
        EXPECT_EQ(w().notebook()->currentIndex(), MainWindow::Dane);
        EXPECT_EQ(w().rightPages()->currentIndex(), MainWindow::CrossSection);
    }
};

TEST_P(ProjectReset, NewOpenAndImportShowTheInputAndTheProfile) {
    leaveInput();
    newProject();
    expectInputPages();

    leaveInput();
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    expectInputPages();

    leaveInput();
    const QString rgm = dir_.filePath(QStringLiteral("dane.rgm"));
    QFile f(rgm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kCompanionWithoutGroupOption);
    f.close();
    ASSERT_TRUE(w().openFromCommandLine(rgm.toStdString()));
    expectInputPages();
}

// After a group project, "Nowy" kept the group captions and, after a user pile, the user-pile
// button without a pile type and no diameter field.
TEST_P(ProjectReset, NewAfterAGroupWithAUserPileShowsTheControlsOfStartUp) {
    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    find<QRadioButton>("RadioButton7")->click();
    ASSERT_TRUE(requiredNt().contains(QStringLiteral("w grupie")));
    auto* type = find<QComboBox>("ComboBox1");
    type->setCurrentIndex(0);
    emit type->activated(0);  // "pal użytkownika"
    ASSERT_FALSE(find<QPushButton>("UserPileButton")->isHidden());

    newProject();
    EXPECT_EQ(requiredNt(), QStringLiteral("Wymagana nośność pala pojedynczego na wciskanie Nt"));
    EXPECT_EQ(w().pageObliczenia()->requiredNw()->text(),
              QStringLiteral("Wymagana nośność pala pojedynczego na wyciąganie Nw"));
    EXPECT_TRUE(groupFieldEnabled());
    EXPECT_TRUE(find<QPushButton>("UserPileButton")->isHidden());
    EXPECT_FALSE(find<QLineEdit>("Edit15")->isHidden());
    EXPECT_EQ(find<QComboBox>("ComboBox1")->currentIndex(), -1);

    // After "Pal pojedynczy", the project of "Nowy" (neither option) has the fields enabled.
    find<QRadioButton>("RadioButton8")->click();
    ASSERT_FALSE(groupFieldEnabled());
    newProject();
    EXPECT_TRUE(groupFieldEnabled());
    EXPECT_EQ(requiredNt(), QStringLiteral("Wymagana nośność pala pojedynczego na wciskanie Nt"));
}

// An imported file whose group item chooses neither option reads as a group.
TEST_P(ProjectReset, AnImportWithoutTheGroupOptionGivesTheGroupCaptions) {
    const QString rgm = dir_.filePath(QStringLiteral("dane.rgm"));
    QFile f(rgm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kCompanionWithoutGroupOption);
    f.close();
    ASSERT_TRUE(w().openFromCommandLine(rgm.toStdString()));
    ASSERT_FALSE(w().project().pileGroup.has_value());
    EXPECT_EQ(requiredNt(), QStringLiteral("Wymagana nośność pala w grupie na wciskanie Ntgr"));
    EXPECT_EQ(w().pageObliczenia()->requiredNw()->text(),
              QStringLiteral("Wymagana nośność pala w grupie na wyciąganie Nwgr"));
    EXPECT_TRUE(groupFieldEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ProjectReset, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
