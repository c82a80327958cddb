// The soil-layer grid of the page "Dane": the three layer commands and typing into cells.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "main_window_fixture.h"
#include "ui/grid_views.h"

namespace tervana {
namespace {

// Each test runs twice, once with '.' and once with ',' as the separator. The helpers change the
// window's project directly and reach the layer grid by its object name "DBGrid1".
class LayerCommands : public MainWindowTest {
protected:
    // Layers named after their letters, bottoms 1, 2, 3 … m.
    void layers(std::initializer_list<const char*> names) {
        // Every existing layer is dropped first, so the grid holds only the named ones. Bottoms
        // count up from 1: {"A", "B", "C"} gives H 1, 2, 3. The window is asked to show the
        // project only after the whole list is rebuilt.
        Project& p = w().project();
        p.layers.clear();
        double h = 1.0;
        for (const char* n : names) {
            AppendLayer(p);
            p.layers.back().Nazwa = n;
            p.layers.back().H = h++;
        }
        w().showProject();
    }
    void selectRow(int row) {
        auto* grid = find<QTableView>("DBGrid1");
        // Column 2 is the bottom (H) cell, as the tests that type into it show. Only the row
        // matters here.
        grid->setCurrentIndex(grid->model()->index(row, 2));
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const InputRow& r : w().project().layers)
            out.push_back(r.Nazwa.value_or(""));
        return out;
    }
    void expectNumberedInOrder() {
        const auto& ls = w().project().layers;
        // The rule after every command is that the layers are numbered 1…n in list order, with no
        // gap and no repeat.
        for (std::size_t i = 0; i < ls.size(); ++i)
            EXPECT_EQ(ls[i].Nr, static_cast<int>(i + 1));
    }
    int currentRow() { return find<QTableView>("DBGrid1")->currentIndex().row(); }
};

// Row 1 is layer two. The new layer takes its place and pushes B and C down one.
TEST_P(LayerCommands, InsertingAtLayerTwoOfThreePutsAnEmptyLayerAboveIt) {
    layers({"A", "B", "C"});
    selectRow(1);
    find<QPushButton>("InsertLayerButton")->click();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "", "B", "C"}));
    expectNumberedInOrder();
    const InputRow& fresh = w().project().layers[1];
    // All four optional fields of the new layer are empty. The only preset value checked is Gm, at
    // 0.9.
    EXPECT_FALSE(fresh.H || fresh.IDIL || fresh.Nazwa || fresh.Q);
    EXPECT_EQ(fresh.Gm, 0.9);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(w().rightPages()->currentIndex(), MainWindow::CrossSection);
}

// Deleting C at row 1 of A, B, C, D leaves A, C, D, so C moves into the current row 1.
TEST_P(LayerCommands, DeletingLayerTwoOfFourRenumbersTheRestAndKeepsRowTwoCurrent) {
    layers({"A", "B", "C", "D"});
    selectRow(1);
    find<QPushButton>("DeleteLayerButton")->click();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "D"}));
    expectNumberedInOrder();
    EXPECT_EQ(currentRow(), 1);

    selectRow(2);  // the last layer: the new last one becomes current
    find<QPushButton>("DeleteLayerButton")->click();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
    // After the second delete only A and C remain, so row 1 now holds C.
    EXPECT_EQ(currentRow(), 1);
}

// With a single layer the delete button leaves both the list and the name unchanged.
TEST_P(LayerCommands, TheOnlyLayerIsNeverDeleted) {
    layers({"A"});
    selectRow(0);
    find<QPushButton>("DeleteLayerButton")->click();
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
}

// A layer added by the button goes to the end as Nr 3 with Gm 0.9, and its row becomes current.
// Processing events after the row change lets any queued handling of the left row run before the
// count is read.
TEST_P(LayerCommands, ANewLayerIsKeptOnceEditedAndDroppedWhenLeftAsItCame) {
    layers({"A", "B"});
    auto* grid = find<QTableView>("DBGrid1");
    find<QPushButton>("NewLayerButton")->click();
    ASSERT_EQ(w().project().layers.size(), 3u);
    EXPECT_EQ(w().project().layers[2].Nr, 3);
    EXPECT_EQ(w().project().layers[2].Gm, 0.9);
    EXPECT_EQ(currentRow(), 2);
    grid->model()->setData(grid->model()->index(2, 2), QStringLiteral("7"));
    selectRow(0);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers.size(), 3u);  // it was given a bottom: it stays

    // Two clicks in a row with the first new layer untouched still give one extra layer: 3 + 1 =
    // 4. Moving to row 0 then drops it, back to 3.
    find<QPushButton>("NewLayerButton")->click();
    find<QPushButton>("NewLayerButton")->click();  // the first one is left as it came
    EXPECT_EQ(w().project().layers.size(), 4u);
    selectRow(0);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers.size(), 3u);

    // The down arrow: an ordinary move, and on the last layer a new one.
    grid->setFocus();
    // Row 0 is current here, so the arrow only moves. On row 2, the last one, it appends layer 4
    // and makes row 3 current.
    keys::click(grid, Qt::Key_Down);
    EXPECT_EQ(w().project().layers.size(), 3u);
    selectRow(2);
    keys::click(grid, Qt::Key_Down);
    EXPECT_EQ(w().project().layers.size(), 4u);
    EXPECT_EQ(currentRow(), 3);
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);  // leaving drops it
    EXPECT_EQ(w().project().layers.size(), 3u);
}

// Column 3 is the IDIL cell.
TEST_P(LayerCommands, TheIdIlCellTakesAMinusSignButNoExponent) {
    layers({"Glina"});
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    // The first key opens the cell editor; the others go to the editor.
    keys::click(grid, '-');
    // The focus has passed from the grid to an editor, which proves the first key opened it.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    ASSERT_NE(editor, nullptr);
    // Of "-0e,2E+5" the cell ends at -0.25 under both separators. So e, E and + are not taken, and
    // the comma is taken as the decimal mark in both runs.
    keys::clicks(editor, QStringLiteral("0e,2E+5"));
    keys::click(editor, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();  // the grid posts the value once the key is handled
    EXPECT_EQ(w().project().layers[0].IDIL, -0.25);
}

// Column 0 is the number and column 1 the name. Typing "7x" into either leaves the focus on the
// grid, and Nr and Nazwa keep their values.
TEST_P(LayerCommands, TheNumberAndNameCellsTakeNoTypedKey) {
    layers({"Glina"});
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    for (int column : {0, 1}) {
        grid->setCurrentIndex(grid->model()->index(0, column));
        keys::clicks(grid, QStringLiteral("7x"));
        EXPECT_EQ(QApplication::focusWidget(), grid) << column;  // no cell editor opened
    }
    EXPECT_EQ(w().project().layers[0].Nr, 1);
    EXPECT_EQ(w().project().layers[0].Nazwa, "Glina");
}

// Two texts are tried for the separator of the run: a lone separator and "1" followed by two
// separators and "5". The message shown while the value is posted must quote the text. The bottom
// must stay 4.5.
TEST_P(LayerCommands, ATextThatIsNoNumberIsNamedInAMessageAndTheCellKeepsItsValue) {
    layers({"Glina"});
    w().project().layers[0].H = 4.5;
    auto* model = find<QTableView>("DBGrid1")->model();
    const QString sep(QChar::fromLatin1(GetParam()));
    for (const QString& bad : {sep, QStringLiteral("1") + sep + sep + QStringLiteral("5")}) {
        const QString text = messageBoxOf([&] { model->setData(model->index(0, 2), bad); });
        EXPECT_TRUE(text.contains(bad)) << text.toStdString();
        EXPECT_EQ(w().project().layers[0].H, 4.5);
    }
}

// Insert in an open editor throws away the typed 7: H stays 3.0 and no layer is added.
TEST_P(LayerCommands, TheInsertKeyCancelsTheEditAndTheNewLayer) {
    layers({"A"});
    w().project().layers[0].H = 3.0;
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    keys::click(grid, '7');
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    keys::click(editor, Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[0].H, 3.0);
    EXPECT_EQ(w().project().layers.size(), 1u);

    // With a fresh, unedited layer current, Insert on the grid removes that layer: 2 → 1.
    find<QPushButton>("NewLayerButton")->click();
    grid->setFocus();
    ASSERT_EQ(w().project().layers.size(), 2u);
    keys::click(grid, Qt::Key_Insert);
    EXPECT_EQ(w().project().layers.size(), 1u);
}

// The name cell opens a list inside the viewport, with 24 names. Only "Glina pylasta zwięzła" is
// checked by name.
TEST_P(LayerCommands, ANamePickedFromTheListIsPostedAtOnce) {
    layers({""});
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->edit(grid->currentIndex());
    auto* list = grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 24);
    const int glina = list->findText(QStringLiteral("Glina pylasta zwięzła"));
    ASSERT_GE(glina, 0);
    // Setting the index does not emit activated in Qt, so the signal is emitted by hand. The name
    // must reach the project with no Return and no move to another cell.
    list->setCurrentIndex(glina);
    emit list->activated(glina);
    EXPECT_EQ(w().project().layers[0].Nazwa, "Glina pylasta zwięzła");
}

// The separator is what GetParam() returns in each test.
INSTANTIATE_TEST_SUITE_P(BothSeparators, LayerCommands, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
