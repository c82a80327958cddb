// The results tab after a calculation: the group items, moving the current row with the
// wheel, and copying and pasting cells of the soil-layer grid.
#include <gtest/gtest.h>

#include <algorithm>

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QWheelEvent>

#include "engine/decimal.h"
#include "engine/numbers.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/results/ec7_results_box.h"
#include "ui/results/output_table_model.h"
#include "ui/results/results_panel.h"

namespace tervana {
namespace {

using ResultsViews = MainWindowTest;

void Wheel(QWidget* w, int delta) {
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

TEST_P(ResultsViews, AGroupShowsItsColumnsFormulasAndComparison) {
    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    w().calculate();
    auto* grid = find<QTableView>("DBGrid3");
    ASSERT_GT(grid->model()->rowCount(), 0);
    EXPECT_FALSE(grid->isColumnHidden(OutputTableModel::Ntgr));
    EXPECT_FALSE(grid->isColumnHidden(OutputTableModel::Nwgr));
    EXPECT_TRUE(find<QGroupBox>("ComparisonBox")->isVisible());
    const OutputRow* last = w().resultsPanel()->model()->row(grid->model()->rowCount() - 1);
    EXPECT_EQ(find<QLabel>("Uwaga3")->text().toStdString(), last->Uwaga3.value_or(""));
    const bool red = last->Warunek3.value_or(0) != 0;
    EXPECT_EQ(find<QLabel>("Uwaga3")->styleSheet().contains(QStringLiteral("255, 0, 0")), red);
}

TEST_P(ResultsViews, OneWheelStepMovesOneRowAndStopsAtTheEnds) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    auto* grid = find<QTableView>("DBGrid3");
    const int last = grid->model()->rowCount() - 1;
    ASSERT_GE(last, 2);
    ASSERT_EQ(grid->currentIndex().row(), last);
    Wheel(grid->viewport(), -120);  // down on the last row: it stays
    EXPECT_EQ(grid->currentIndex().row(), last);
    Wheel(grid->viewport(), 120);
    EXPECT_EQ(grid->currentIndex().row(), last - 1);
    const OutputRow* row = w().resultsPanel()->model()->row(last - 1);
    EXPECT_NE(find<QLabel>("VerdictLine")
                  ->text()
                  .toStdString()
                  .find("L=" + FormatNumber(2, *row->Lc, GetParam()) + " m"),
              std::string::npos);
}

// A length whose profile ends less than 5·D' below the base has the note under the base-soil
// text, with the window's separator; a length with soil known far enough below has none.
TEST_P(ResultsViews, TheAnalysisBoxNotesAProfileEndingWithin5DBelowTheBase) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    auto* grid = find<QTableView>("DBGrid3");
    auto* note = find<QLabel>("NierozpoznaneDo");
    const int last = grid->model()->rowCount() - 1;
    ASSERT_GE(last, 1);
    // Lc 14.00: base at 15.40 m, the profile ends at 16.00 m, 5·D' = 2.255 m.
    ASSERT_EQ(*w().resultsPanel()->model()->row(last)->Lc, 14.0);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(),
              "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do " +
                  FormatNumber(2, 17.66, GetParam()) + " m ppt) - długość pala niezalecana.");
    QLayout* box = find<QGroupBox>("AnalysisBox")->layout();  // under the base-soil text
    EXPECT_EQ(box->indexOf(note), box->indexOf(find<QLabel>("Uwaga2")) + 1);
    Wheel(grid->viewport(), 120);
    Wheel(grid->viewport(), 120);  // Lc 12.00: 2.60 m of profile below the base
    EXPECT_FALSE(note->isVisible());
}

// A length whose Nt is negative is explained under the formulas, in red, for the current
// length only: the group example's shortest piles carry less than the negative friction.
TEST_P(ResultsViews, ANegativeNtIsExplainedUnderTheFormulas) {
    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    w().calculate();
    auto* grid = find<QTableView>("DBGrid3");
    auto* note = find<QLabel>("NegativeCapacity");
    // The note's line is kept for the whole calculation, so that the table does not move
    // between rows; only its text follows the current length.
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().isEmpty());  // the longest pile: Nt 2856.51 kN
    const int height = grid->height();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    ASSERT_LT(*w().resultsPanel()->model()->row(0)->Nt, 0.0);
    EXPECT_EQ(note->text().toStdString(),
              "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Nt < 0, Ntgr "
              "< 0).");
    grid->setCurrentIndex(grid->model()->index(3, 0));  // Lc 4.00: Nt 61.08 kN
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_EQ(grid->height(), height);
    // A calculation of the same project without a negative Nt keeps the note's room: the
    // table does not move from one calculation to the next.
    w().project().resultsScope = 2;
    w().project().lengthRangeBegin = "6";
    w().project().lengthRangeEnd = "15";
    w().showProject();
    w().calculate();
    ASSERT_GE(*w().resultsPanel()->model()->row(0)->Nt, 0.0);
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_EQ(grid->height(), height);
}

// NOTE: at the window's smallest size the verification's box cut its lines after γRd and
// left the table two rows (a group's none, its comparison's heading over the verdict). The
// boxes under the table scroll, each whole; the table keeps its rows, whichever is current.
TEST_P(ResultsViews, AtTheSmallestSizeEveryBoxIsWholeAndTheTableKeepsItsRows) {
    for (const char* name : {"grupa-cfa-torf.pal", "pal-prefabrykowany-40.pal"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(w().openFromCommandLine(example(name)));
        w().project().ec7.enabled = true;
        w().project().ec7.designCompression = 900_d;
        w().resize(w().smallestSize());
        w().calculate();
        QApplication::processEvents();
        auto* grid = find<QTableView>("DBGrid3");
        ASSERT_TRUE(w().resultsPanel()->ec7Box()->isVisible());
        const int rows = grid->viewport()->height() / grid->rowHeight(0);
        EXPECT_GE(rows, 7) << "rows in view";
        // Every text of the boxes as tall as its lines need, no box over another.
        std::vector<QRect> boxes;
        for (const char* box : {"AnalysisBox", "ComparisonBox", "Ec7Box"}) {
            auto* b = find<QGroupBox>(box);
            if (!b->isVisible())
                continue;
            for (QLabel* l : b->findChildren<QLabel*>())
                if (l->isVisible() && l->wordWrap())
                    EXPECT_GE(l->height(), l->heightForWidth(l->width()))
                        << box << ": " << l->text().left(60).toStdString();
            const QRect at(b->mapTo(&w(), QPoint(0, 0)), b->size());
            for (const QRect& other : boxes)
                EXPECT_FALSE(at.intersects(other)) << box;
            boxes.push_back(at);
        }
        const int height = grid->height();
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            grid->setCurrentIndex(grid->model()->index(r, 0));
            QApplication::processEvents();
            ASSERT_EQ(grid->height(), height) << "row " << r;
        }
    }
}

// NOTE: the formula subtracted Tn, which the table shows negative: the numbers of a row put
// into it gave 1163,10 for an Nt of 1090,24. The formula under the table, applied to the
// numbers the row shows (with the row's mn), gives the Nt beside them.
TEST_P(ResultsViews, TheFormulaUnderTheTableGivesTheNtItStandsBeside) {
    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    w().calculate();
    const auto formula = w().resultsPanel()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(formula.begin(), formula.end(), [](QLabel* l) {
        return l->text() == QStringLiteral("Nt = m·(Np+Ns)+mn·Tn");
    }));
    const CalculationResult& r = w().calculation()->result;
    const double m = r.context.m_factor;
    bool negative = false;
    for (int i = 0; i < w().resultsPanel()->model()->rowCount(); ++i) {
        const OutputRow& o = *w().resultsPanel()->model()->row(i);
        const auto calc = std::find_if(r.calc.begin(), r.calc.end(),
                                       [&](const CalcRow& c) { return c.Z == o.Z; });
        ASSERT_NE(calc, r.calc.end());
        negative = negative || *o.Tn < 0;
        EXPECT_NEAR(m * (*o.Np + *o.Ns) + calc->Mn.value_or(1) * *o.Tn, *o.Nt, 0.02)
            << "Lc " << *o.Lc;
    }
    EXPECT_TRUE(negative) << "the example shows Tn < 0";
}

TEST_P(ResultsViews, TheSoilGridCopiesAndPastesTheSelectedCell) {
    Project& p = w().project();
    AppendLayer(p);
    p.layers[0].H = 2.5;
    p.layers[1].H = 1.0;
    w().showProject();
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    keys::click(grid, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    const QString sep(QChar::fromLatin1(GetParam()));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2") + sep + QStringLiteral("5"));
    grid->setCurrentIndex(grid->model()->index(1, 3));
    keys::click(grid, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(p.layers[1].IDIL, 2.5);
    // A bottom that cannot stand under the layer above is refused as a typed one is.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    keys::click(grid, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(p.layers[1].H, 1.0);

    // A pasted name that is not in the catalogue is stored; a pasted text that is no number
    // leaves a number cell as it was, without a message.
    QApplication::clipboard()->setText(QStringLiteral("Skała"));
    grid->setCurrentIndex(grid->model()->index(1, 1));
    keys::click(grid, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(p.layers[1].Nazwa, "Skała");
    grid->setCurrentIndex(grid->model()->index(1, 2));
    keys::click(grid, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(p.layers[1].H, 1.0);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ResultsViews, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
