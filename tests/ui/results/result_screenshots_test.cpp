// Pictures of the result windows after a calculation of the group example, for checking that
// no caption or number is clipped. Runs only when TERVANA_SCREENSHOTS names a folder (the
// pictures in docs/screenshots are made so, under xvfb-run with QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPdfView>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/result_fixture.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/results/cad_profile.h"
#include "ui/results/current_length.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/print_preview.h"
#include "ui/results/print_window.h"
#include "ui/results/results_file_dialog.h"
#include "ui/results/substitute_foundation_window.h"

namespace tervana {
namespace {

// Saves a picture of each result window for the group example into the folder named by
// TERVANA_SCREENSHOTS, and skips when that variable is empty. One calculation feeds every window.
// The grab lambda shows a widget, lets pending events run, then writes its picture and expects the
// save to succeed. The print preview is zoomed out and scrolled to where the portrait pages end,
// then given time to render before it is captured.
TEST(ResultScreenshots, OfTheResultWindowsForTheGroupExample) {
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TERVANA_SCREENSHOTS is not set";
    // mkpath also creates missing parent folders, so each save below has a folder to write into.
    QDir().mkpath(folder);
    const char sep = ',';
    const auto group = testing::Calculated("grupa-cfa-torf.pal", sep);
    auto grab = [&](QWidget& w, const char* name) {
        w.show();
        // Several rounds of events let the layout and painting queued by show finish before the
        // picture is taken.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    };

    DetailedResultsWindow detailed(sep);
    detailed.show();
    detailed.showCalculation(group.result);
    grab(detailed, "wyniki-szczegolowe.png");

    CurrentLength current;
    SubstituteFoundationWindow foundation(sep, &current);
    foundation.showCalculation(group.result.context, 2);
    current.setRows(testing::Listed(group.result));
    grab(foundation, "fundament-zastepczy.png");

    MissingDataWindow missing;
    ResultsFileDialog dialog(sep, &missing);
    dialog.showFor(group.project, group.result, 2);
    grab(dialog, "zapis-wynikow.png");

    PrintWindow print(sep, &missing);
    print.setDefaults({true, true, false, false, true});
    print.showFor(group.project, group.result, 2, {});
    grab(print, "wydruk-wynikow.png");

    PrintSelection everything;
    everything.text = everything.substituteFoundation = everything.charts = true;
    everything.pileValues = everything.foundationValues = true;
    everything.from = 1;
    everything.to = everything.chartLength = 16;
    PrintPreviewWindow preview(
        ReportPdfBytes(group.project, group.result, everything, {2, sep, {}}));
    preview.resize(1000, 760);
    preview.show();
    // Small, where the portrait text part gives way to the landscape pages.
    preview.view()->setZoomMode(QPdfView::ZoomMode::Custom);
    preview.view()->setZoomFactor(0.3);
    QApplication::processEvents();
    // Counts the leading portrait pages; this gives the first page wider than tall, or pageCount
    // if there is none.
    int landscape = 0;
    while (landscape < preview.pageCount() &&
           preview.pageSize(landscape).width() < preview.pageSize(landscape).height())
        ++landscape;
    double top = 0;
    for (int i = 0; i < landscape; ++i)
        top += preview.pageSize(i).height() * 0.3 * preview.logicalDpiY() / 72.0 + 12;
    // Places that boundary 330 px below the top of the view, so the picture holds the last
    // portrait page and the first landscape page.
    preview.view()->verticalScrollBar()->setValue(static_cast<int>(top) - 330);
    QTest::qWait(2000);  // the pages are rendered in the background
    grab(preview, "podglad-wydruku.png");

    // The settings come from setup.ini in the temporary folder.
    CadInstructionsWindow help(SettingsFile(QDir::temp().filePath("setup.ini").toStdString()));
    grab(help, "przekroj-gruntowy.png");
}

}  // namespace
}  // namespace tervana
