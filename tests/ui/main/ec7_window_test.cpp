// The verification to PN-EN 1997-1 in the main window: the menu's dialog puts the settings
// into the project as an edit (undone as one), a calculation shows its box on the page
// "Wyniki" with the line of the current length, and its grid in "Wyniki szczegółowe"; without
// it nothing of the page changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/ec7_dialog.h"
#include "ui/results/ec7_results_box.h"
#include "ui/results/results_panel.h"

namespace tervana {
namespace {

using WindowEc7 = MainWindowTest;

void Calculate(MainWindow& w) {
    w.notebook()->setCurrentIndex(MainWindow::Obliczenia);
    w.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    QApplication::processEvents();
}

TEST_P(WindowEc7, TheDialogOfTheMenuPutsTheSettingsIntoTheProjectAsOneEdit) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-wiercony-namul.pal")));
    auto* action = find<QAction>("ec7Action");
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<Ec7Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox*>(QStringLiteral("ec7Enabled"))->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("fcd"))->setText(QStringLiteral("900"));
        dialog->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    });
    action->trigger();
    EXPECT_TRUE(w().project().ec7.enabled);
    EXPECT_EQ(w().project().ec7.designCompression, std::optional<Decimal>(900_d));
    EXPECT_TRUE(w().windowTitle().endsWith('*'));
    w().undo();
    EXPECT_EQ(w().project().ec7, Ec7Settings{});
}

TEST_P(WindowEc7, ACalculationShowsItsBoxAndTheCurrentLengthsCheck) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-wiercony-namul.pal")));
    Calculate(w());
    auto* box = find<Ec7ResultsBox>("Ec7Box");
    EXPECT_FALSE(box->isVisible());  // off: the page is as it always was

    w().project().ec7.enabled = true;
    w().project().ec7.designCompression = 900_d;
    Calculate(w());
    ASSERT_TRUE(box->isVisible());
    const QString lines = box->lines()->text();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Opory pala obliczono metodą PN-83/B-02482")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("przyjęto bez uzasadnienia")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("wg PN-83/B-02482: Lc = 13")));
    // The last listed length is current: 16 m of this example.
    const char sep = GetParam();
    const QString decimals = QChar(sep) + QStringLiteral("00");
    EXPECT_TRUE(box->lengthLine()->text().startsWith(
        QStringLiteral("Lc = 16") + decimals + QStringLiteral(" m: Fc,d,tot = 900") + decimals +
        QString::fromUtf8(" kN ≤ Rc,d = ")))
        << box->lengthLine()->text().toStdString();
    auto* grid = find<QTableView>("Ec7Grid");
    EXPECT_EQ(grid->model()->rowCount(), 9);  // 8 to 16 m

    w().project().ec7.enabled = false;
    Calculate(w());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, WindowEc7, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
