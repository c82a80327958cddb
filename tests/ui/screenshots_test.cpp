// Pictures of the main window's pages after a calculation of an example, for the README and
// for checking that no caption is clipped. Runs only when TERVANA_SCREENSHOTS names a folder
// (the pictures in docs/screenshots are made so, under xvfb-run with QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "main_window_fixture.h"

namespace tervana {
namespace {

using Screenshots = MainWindowTest;

TEST_P(Screenshots, OfEveryPageAfterACalculation) {
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TERVANA_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    const QString project = qEnvironmentVariable("TERVANA_SCREENSHOT_PROJECT",
                                                 QStringLiteral("pal-prefabrykowany-40.pal"));
    ASSERT_TRUE(w().openFromCommandLine(example(project.toUtf8().constData())));
    auto grab = [&](const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(w().grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    };
    w().notebook()->setCurrentIndex(MainWindow::Dane);
    w().rightPages()->setCurrentIndex(MainWindow::Firm);
    grab("dane.png");
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    grab("obliczenia.png");
    w().calculate();
    grab("wyniki.png");
}

INSTANTIATE_TEST_SUITE_P(Comma, Screenshots, ::testing::Values(','));

}  // namespace
}  // namespace tervana
