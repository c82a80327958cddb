// Every window of the program on a real desktop (a virtual display under a window manager, run
// by ctest at 1366×768 and 1600×1000): its frame inside the screen's available area and its
// contents not cut by a size smaller than they need. The offscreen platform has neither frames
// nor a screen of a designer's size, so the test runs only under the window manager.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "tests/ui/main_window_fixture.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/pile_variants_window.h"
#include "ui/results/print_preview.h"
#include "ui/results/print_window.h"
#include "ui/results/project_summary_window.h"
#include "ui/results/result_commands.h"
#include "ui/results/results_file_dialog.h"
#include "ui/results/substitute_foundation_window.h"

namespace tervana {
namespace {

// What does not fit: the frame beyond the available area, or a size below what the contents
// need; empty when the window fits.
std::string Misfit(QWidget* window) {
    QTest::qWait(400);  // the window manager frames and places the window
    const QRect frame = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    const QSize need = window->minimumSizeHint();
    std::string misfit;
    auto text = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
               std::to_string(r.x()) + "+" + std::to_string(r.y());
    };
    if (!available.contains(frame))
        misfit += "frame " + text(frame) + " outside " + text(available) + "; ";
    // A window of a fixed, designed size lays its pages out itself.
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (!fixed && need.isValid() &&
        (window->width() < need.width() || window->height() < need.height()))
        misfit += "size " + std::to_string(window->width()) + "x" +
                  std::to_string(window->height()) + " below the contents' " +
                  std::to_string(need.width()) + "x" + std::to_string(need.height());
    return misfit;
}

int AvailableHeight(QWidget* window) {
    return window->screen()->availableGeometry().height();
}

using WindowsFitTheScreen = MainWindowTest;

TEST_P(WindowsFitTheScreen, EveryWindowOfAGroupProject) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        GTEST_SKIP() << "frames and a designer's screen only under a window manager";
    ResultCommands* commands = w().resultCommands();
    DetailedResultsWindow* detailed = commands->detailedWindow();
    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    w().calculate();
    commands->button("DetailedResultsButton")->click();
    EXPECT_EQ(Misfit(detailed), "") << "Wyniki szczegółowe of a group, at first";
    // Its designed height is that of the whole window, the desktop's frame included.
    if (AvailableHeight(detailed) >= kDetailedHeightGroup) {
        EXPECT_EQ(detailed->frameGeometry().height(), kDetailedHeightGroup);
    }
    detailed->close();

    // The detailed results of a single pile, a short window, moved low on the screen; then a
    // group's, which makes it taller.
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    commands->button("DetailedResultsButton")->click();
    EXPECT_EQ(Misfit(detailed), "") << "Wyniki szczegółowe of a single pile";
    const QRect available = detailed->screen()->availableGeometry();
    detailed->move(detailed->x(), available.bottom() - detailed->frameGeometry().height() - 10);
    QTest::qWait(300);

    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    w().calculate();
    EXPECT_EQ(Misfit(&w()), "") << "the main window";
    EXPECT_EQ(Misfit(detailed), "") << "Wyniki szczegółowe of a group, made taller";
    // Opened again where it was left, low on the screen: the desktop's frame is known only
    // once the window is on screen, and counts too.
    detailed->close();
    QTest::qWait(200);
    detailed->move(detailed->x(), available.bottom() - 300);
    commands->button("DetailedResultsButton")->click();
    EXPECT_EQ(Misfit(detailed), "") << "Wyniki szczegółowe of a group, opened low";

    commands->showSubstituteFoundation();
    EXPECT_EQ(Misfit(commands->substituteFoundationWindow()), "") << "fundament zastępczy";
    commands->substituteFoundationWindow()->close();

    commands->button("SaveResultsButton")->click();
    EXPECT_EQ(Misfit(commands->resultsFileDialog()), "") << "Zapis wyników";
    commands->resultsFileDialog()->close();

    w().projectSummaryWindow()->show();
    EXPECT_EQ(Misfit(w().projectSummaryWindow()), "") << "Zestawienie projektów";
    w().projectSummaryWindow()->close();

    w().showPileVariants();
    EXPECT_EQ(Misfit(w().pileVariantsWindow()), "") << "Dobór pala";
    w().pileVariantsWindow()->close();

    commands->button("PrintResultsButton")->click();
    PrintWindow* print = w().printWindow();
    EXPECT_EQ(Misfit(print), "") << "Wydruk wyników";
    std::string preview = "not shown";
    QTimer::singleShot(0, [&preview] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PrintPreviewWindow*>(top); p && p->isVisible()) {
                preview = Misfit(p);
                p->reject();
            }
    });
    print->findChild<QPushButton*>(QStringLiteral("PreviewButton"))->click();
    EXPECT_EQ(preview, "") << "Podgląd wydruku";
    print->close();
}

INSTANTIATE_TEST_SUITE_P(Comma, WindowsFitTheScreen, ::testing::Values(','));

}  // namespace
}  // namespace tervana
