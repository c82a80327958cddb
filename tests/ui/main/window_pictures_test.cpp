// The main window's pictures and result windows together: the charts of a calculation, the
// one current length that the results grid and both charts share (a press on a chart, keys
// and the wheel in the grid), the cross-section that follows the layers, the result windows
// behind the box " Wyniki ", and the new-project reset that clears it all.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QWheelEvent>

#include "engine/numbers.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/ui/result_fixture.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/main/document_commands.h"
#include "ui/main/input_table_model.h"
#include "ui/results/chart_widgets.h"
#include "ui/results/current_length.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/output_table_model.h"
#include "ui/results/result_commands.h"
#include "ui/results/results_file_dialog.h"
#include "ui/results/results_panel.h"
#include "ui/results/substitute_foundation_window.h"

namespace tervana {
namespace {

// Pixels of the picture that are not white.
int InkOf(PictureCanvas* canvas) {
    const QImage image = canvas->grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ++ink;
    return ink;
}

// A press at the picture's own y, whatever size the canvas has on the page.
void PressAt(PictureCanvas* canvas, int pictureY) {
    const QPointF at(50, pictureY * canvas->pictureScale());
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
}

void Wheel(QWidget* w, int delta) {
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

class Pictures : public MainWindowTest {
protected:
    QTableView* grid() { return find<QTableView>("DBGrid3"); }
    CapacityChartWidget* compression() { return w().compressionChart(); }
    CapacityChartWidget* tension() { return w().tensionChart(); }

    void calculate(const char* project) {
        ASSERT_TRUE(w().openFromCommandLine(example(project)));
        w().calculate();
        QApplication::processEvents();
    }

    // Every view shows `row` as the current length: the grid, both markers with their
    // readouts, the verdict line and the pile drawing link.
    void expectCurrentEverywhere(int row) {
        EXPECT_EQ(grid()->currentIndex().row(), row);
        EXPECT_EQ(compression()->currentRow(), row);
        EXPECT_EQ(tension()->currentRow(), row);
        const OutputRow* r = w().resultsPanel()->model()->row(row);
        ASSERT_NE(r, nullptr);
        const QString lc = grid()->model()->index(row, OutputTableModel::Lc).data().toString();
        EXPECT_EQ(compression()->readoutValues()[0]->text(), lc);
        EXPECT_EQ(tension()->readoutValues()[0]->text(), lc);
        const std::string verdict = find<QLabel>("VerdictLine")->text().toStdString();
        EXPECT_NE(verdict.find("L=" + FormatNumber(2, *r->Lc, GetParam()) + " m"),
                  std::string::npos)
            << verdict;
        EXPECT_EQ(find<QLabel>("Uwaga3")->text().toStdString(), r->Uwaga3.value_or(""));
        EXPECT_EQ(w().resultCommands()->currentLength()->currentRow(), row);
    }

    // "Nowy" as the user runs it, answering "Nie" when the save prompt asks.
    void newProject() {
        w().documentCommands()->newProject();
        SavePromptWindow* prompt = w().documentCommands()->promptWindow();
        if (prompt->isVisible())
            prompt->findChild<QPushButton*>(QStringLiteral("Nie"))->click();
        QApplication::processEvents();
    }
};

TEST_P(Pictures, ARunDrawsBothChartsWithTheLastLengthCurrent) {
    w().rightPages()->setCurrentIndex(MainWindow::CompressionChart);
    QApplication::processEvents();
    EXPECT_EQ(InkOf(compression()->canvas()), 0);  // white before the first run

    calculate("grupa-cfa-torf.pal");
    EXPECT_EQ(w().rightPages()->currentIndex(), MainWindow::CompressionChart);
    EXPECT_GT(InkOf(compression()->canvas()), 2000);
    w().rightPages()->setCurrentIndex(MainWindow::TensionChart);
    QApplication::processEvents();
    EXPECT_GT(InkOf(tension()->canvas()), 2000);
    ASSERT_TRUE(compression()->shown().has_value());
    EXPECT_EQ(compression()->shown()->rows.size(),
              static_cast<std::size_t>(grid()->model()->rowCount()));
    EXPECT_TRUE(compression()->shown()->group);
    expectCurrentEverywhere(grid()->model()->rowCount() - 1);
}

TEST_P(Pictures, APressOnEitherChartPicksTheLengthForEveryView) {
    calculate("grupa-cfa-torf.pal");
    const int last = grid()->model()->rowCount() - 1;
    ASSERT_GE(last, 2);

    // 15 pixels below the top is the ground surface: the first length.
    PressAt(compression()->canvas(), 15);
    expectCurrentEverywhere(0);

    // Below every length: the last one.
    w().rightPages()->setCurrentIndex(MainWindow::TensionChart);
    QApplication::processEvents();
    PressAt(tension()->canvas(), 539);
    expectCurrentEverywhere(last);
}

TEST_P(Pictures, KeysClicksAndTheWheelInTheGridMoveTheMarkers) {
    calculate("grupa-cfa-torf.pal");
    const int last = grid()->model()->rowCount() - 1;
    ASSERT_GE(last, 3);

    grid()->setFocus();
    keys::click(grid(), Qt::Key_Up);
    expectCurrentEverywhere(last - 1);
    Wheel(grid()->viewport(), 120);
    expectCurrentEverywhere(last - 2);
    grid()->setCurrentIndex(grid()->model()->index(1, OutputTableModel::Nt));
    expectCurrentEverywhere(1);
    Wheel(grid()->viewport(), 120);
    Wheel(grid()->viewport(), 120);  // on the first row: it stays
    expectCurrentEverywhere(0);
}

TEST_P(Pictures, TheCurrentLengthStaysInViewOfTheResultsGrid) {
    // A group after a single pile: more rows and the comparison box take the grid's room.
    calculate("pal-prefabrykowany-40.pal");
    calculate("grupa-cfa-torf.pal");
    // The user looks at the input and comes back to the results.
    for (int page : {MainWindow::Dane, MainWindow::Obliczenia, MainWindow::Wyniki}) {
        w().notebook()->setCurrentIndex(page);
        QApplication::processEvents();
    }
    const QRect row = grid()->visualRect(grid()->currentIndex());
    EXPECT_TRUE(grid()->viewport()->rect().contains(row))
        << row.top() << ".." << row.bottom() << " in " << grid()->viewport()->height();
}

TEST_P(Pictures, TheCrossSectionFollowsEveryChangeOfTheLayers) {
    CrossSectionWidget* section = w().crossSection();
    EXPECT_FALSE(section->shown().has_value());  // a blank layer draws nothing

    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    ASSERT_TRUE(section->shown().has_value());
    const std::size_t layers = w().project().layers.size();
    ASSERT_GE(layers, 2u);
    EXPECT_EQ(section->shown()->layers.size(), layers);

    // A depth typed into the soil-layer grid and posted.
    const int lastRow = static_cast<int>(layers) - 1;
    auto* layerGrid = find<QTableView>("DBGrid1");
    auto* model = layerGrid->model();
    const QString sep(QChar::fromLatin1(GetParam()));
    ASSERT_TRUE(model->setData(model->index(lastRow, 2),
                               QStringLiteral("31") + sep + QStringLiteral("25")));
    EXPECT_DOUBLE_EQ(section->shown()->layers.back().h, 31.25);

    // A layer deleted, then one inserted before the first.
    layerGrid->setCurrentIndex(model->index(0, 2));
    w().deleteLayer();
    EXPECT_EQ(section->shown()->layers.size(), layers - 1);
    w().insertLayer();
    EXPECT_EQ(section->shown()->layers.size(), layers);
    EXPECT_EQ(w().rightPages()->currentIndex(), MainWindow::CrossSection);

    // A new layer being typed, its bottom not yet given, waits; a layer above it deleted
    // meanwhile leaves the picture at once.
    ASSERT_TRUE(w().newLayer());
    ASSERT_TRUE(model->setData(model->index(static_cast<int>(layers), 1), QStringLiteral("Torf")));
    EXPECT_EQ(section->shown()->layers.size(), layers);
    layerGrid->setCurrentIndex(model->index(0, 2));
    w().deleteLayer();
    EXPECT_EQ(section->shown()->layers.size(), layers - 1);

    // The last layer with a bottom deleted: nothing of it stays in the picture.
    while (w().project().layers.size() > 1) {
        layerGrid->setCurrentIndex(model->index(0, 2));
        w().deleteLayer();
    }
    ASSERT_EQ(w().project().layers.size(), 1u);
    EXPECT_FALSE(section->shown().has_value());
}

TEST_P(Pictures, TheResultCommandsOpenTheirWindowsForTheCalculation) {
    ResultCommands* commands = w().resultCommands();
    calculate("pal-prefabrykowany-40.pal");
    // The heights are those of the framed window, which has its frame once on screen.
    commands->detailedWindow()->show();
    QApplication::processEvents();
    EXPECT_EQ(commands->detailedWindow()->frameGeometry().height(), kDetailedHeightSingle);
    // The drawing of the current length, beside the program: a precast pile's only.
    auto* drawing = find<QPushButton>("PileDrawingButton");
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_EQ(commands->pileDrawing().parent_path(),
              std::filesystem::path(dir_.path().toStdString()) / "Rysunki");
    calculate("grupa-cfa-torf.pal");
    EXPECT_EQ(commands->detailedWindow()->frameGeometry().height(), kDetailedHeightGroup);
    EXPECT_FALSE(drawing->isVisible());

    find<QPushButton>("DetailsButton")->click();
    EXPECT_TRUE(commands->substituteFoundationWindow()->isVisible());
    find<QPushButton>("DetailedResultsButton")->click();
    EXPECT_TRUE(commands->detailedWindow()->isVisible());
    commands->substituteFoundationWindow()->close();
    commands->detailedWindow()->close();

    // Shown once for a group, the window is short again when shown after a single pile.
    calculate("pal-prefabrykowany-40.pal");
    find<QPushButton>("DetailedResultsButton")->click();
    EXPECT_EQ(commands->detailedWindow()->frameGeometry().height(), kDetailedHeightSingle);
    commands->detailedWindow()->close();
}

TEST_P(Pictures, ThePileDrawingAndTheResultsFileFollowTheCurrentLength) {
    calculate("pal-prefabrykowany-40.pal");
    ResultCommands* commands = w().resultCommands();
    testing::OpenRecorder recorder;
    commands->setDocumentLauncher(recorder.launcher());
    const std::filesystem::path drawings =
        std::filesystem::path(dir_.path().toStdString()) / "Rysunki";
    auto opened = [&] {
        find<QPushButton>("PileDrawingButton")->click();
        return recorder.opened.empty() ? QString() : recorder.opened.back().toLocalFile();
    };
    const auto drawingOf = [&] {
        return *commands->currentLength()->current()->Lc > 14.0 ? "PL40x40.pdf" : "PP40x40.pdf";
    };
    EXPECT_EQ(opened().toStdString(), (drawings / drawingOf()).string());
    PressAt(compression()->canvas(), 15);  // the shortest length: one segment
    EXPECT_EQ(opened().toStdString(), (drawings / "PP40x40.pdf").string());

    calculate("grupa-cfa-torf.pal");
    // "Zapisz wyniki": the range of the listed lengths, in whole metres.
    find<QPushButton>("SaveResultsButton")->click();
    EXPECT_TRUE(commands->resultsFileDialog()->isVisible());
    EXPECT_EQ(commands->resultsFileDialog()->fromField()->text(), QStringLiteral("1"));
    EXPECT_EQ(commands->resultsFileDialog()->toField()->text(), QStringLiteral("16"));
    commands->resultsFileDialog()->close();
}

TEST_P(Pictures, TheNewProjectResetClearsThePicturesAndTheCurrentLength) {
    calculate("grupa-cfa-torf.pal");
    ASSERT_TRUE(w().crossSection()->shown().has_value());
    newProject();

    EXPECT_FALSE(w().crossSection()->shown().has_value());
    for (CapacityChartWidget* chart : {compression(), tension()}) {
        EXPECT_FALSE(chart->shown().has_value());
        EXPECT_EQ(chart->currentRow(), -1);
    }
    w().rightPages()->setCurrentIndex(MainWindow::CompressionChart);
    QApplication::processEvents();
    EXPECT_EQ(InkOf(compression()->canvas()), 0);
    EXPECT_EQ(w().resultCommands()->currentLength()->currentRow(), -1);
    EXPECT_FALSE(find<QPushButton>("PileDrawingButton")->isVisible());
    EXPECT_FALSE(grid()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Pictures, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
