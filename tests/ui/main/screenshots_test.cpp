// Pictures of the main window's pages after a calculation of an example, with the right-hand
// pictures in view, for the README and for checking that no caption is clipped and that the
// pictures fit their pages. Runs only when TERVANA_SCREENSHOTS names a folder
// (the pictures in docs/screenshots are made so, under xvfb-run with QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include "tests/ui/main_window_fixture.h"

namespace tervana {
namespace {

using Screenshots = MainWindowTest;

TEST_P(Screenshots, OfEveryPageAfterACalculation) {
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TERVANA_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    // With TERVANA_SCREENSHOTS_MAXIMISED the window fills the screen, as on a large desktop.
    if (qEnvironmentVariableIsSet("TERVANA_SCREENSHOTS_MAXIMISED")) {
        w().showMaximized();
        QTest::qWait(500);
    }
    const struct {
        const char* project;
        const char* suffix;
    } examples[] = {
        {"pal-prefabrykowany-40.pal", ""},
        {"grupa-cfa-torf.pal", "-grupa"},
    };
    for (const auto& e : examples) {
        ASSERT_TRUE(w().openFromCommandLine(example(e.project)));
        w().calculate();
        const struct {
            int left;
            int right;
            const char* name;
        } pages[] = {
            {MainWindow::Dane, MainWindow::Firm, "dane"},
            {MainWindow::Obliczenia, MainWindow::CrossSection, "obliczenia"},
            {MainWindow::Wyniki, MainWindow::CompressionChart, "wyniki"},
            {MainWindow::Wyniki, MainWindow::TensionChart, "wyniki-wyciagany"},
            {MainWindow::Dane, MainWindow::CrossSection, "dane-przekroj"},
        };
        for (const auto& p : pages) {
            w().notebook()->setCurrentIndex(p.left);
            w().rightPages()->setCurrentIndex(p.right);
            QApplication::processEvents();
            const QString file = folder + QLatin1Char('/') + QLatin1String(p.name) +
                                 QLatin1String(e.suffix) + QStringLiteral(".png");
            EXPECT_TRUE(w().grab().save(file));
        }
    }
    // A value typed over the normative one, as the grid "Obliczenia" sets it apart.
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    w().rightPages()->setCurrentIndex(MainWindow::CrossSection);
    auto* grid = find<QTableView>("DBGrid2");
    grid->model()->setData(grid->model()->index(1, 4), QStringLiteral("2500"));
    QApplication::processEvents();
    EXPECT_TRUE(w().grab().save(folder + QStringLiteral("/obliczenia-wartosc-uzytkownika.png")));
}

INSTANTIATE_TEST_SUITE_P(Comma, Screenshots, ::testing::Values(','));

}  // namespace
}  // namespace tervana
