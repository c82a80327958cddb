// The main window's soil layers: the layer commands, the new layer dropped when left unedited,
// and the page changes of the notebook with the normative refresh of the page "Obliczenia".
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "ui/main/grid_views.h"
#include "ui/main/input_table_model.h"
#include "ui/main/main_window.h"
#include "ui/main/normative_table_model.h"
#include "ui/main/page_dane.h"
#include "ui/main/page_obliczenia.h"
#include "ui/results/results_panel.h"

namespace tervana {

void MainWindow::reloadLayers() {
    layers_->reload();
    normative_->reload();
    // Layers added, inserted, deleted, refreshed or read from a file show in the profile.
    redrawCrossSection();
}

void MainWindow::setCurrentLayer(int row) {
    const int last = layers_->rowCount() - 1;
    row = std::clamp(row, 0, std::max(last, 0));
    QTableView* grid = dane_->grid();
    const int column = grid->currentIndex().isValid() ? grid->currentIndex().column() : 2;
    grid->setCurrentIndex(layers_->index(row, column));
    obliczenia_->grid()->setCurrentIndex(normative_->index(row, 2));
}

bool MainWindow::commitGridEdits() {
    return dane_->grid()->commitEdit() && obliczenia_->grid()->commitEdit();
}

bool MainWindow::newLayer() {
    if (!commitGridEdits())
        return false;
    cancelNewLayer();
    AppendLayer(project_);
    reloadLayers();
    setCurrentLayer(layers_->rowCount() - 1);
    newLayerRow_ = layers_->rowCount() - 1;
    projectEdited();
    return true;
}

void MainWindow::cancelNewLayer() {
    const int row = newLayerRow_;
    newLayerRow_ = -1;
    if (row < 0 || row >= static_cast<int>(project_.layers.size()) || project_.layers.size() < 2)
        return;
    const int current = dane_->grid()->currentIndex().row();
    project_.layers.erase(project_.layers.begin() + row);
    RenumberLayers(project_);
    reloadLayers();
    setCurrentLayer(current == row ? row - 1 : current);
    projectEdited();  // the step of the new layer goes with it
}

void MainWindow::insertLayer() {
    if (!commitGridEdits())
        return;
    cancelNewLayer();
    const int a = dane_->grid()->currentIndex().isValid() ? dane_->grid()->currentIndex().row() : 0;
    InsertLayerBefore(project_, static_cast<std::size_t>(a));
    reloadLayers();
    setCurrentLayer(a);
    right_->setCurrentIndex(CrossSection);
    projectEdited();
}

void MainWindow::deleteLayer() {
    if (!commitGridEdits())
        return;
    // NOTE: the row is read before a new layer is dropped, which moves the current row up:
    // deleting the blank new layer must not take the real layer above it along.
    deleteLayerAt(dane_->grid()->currentIndex().isValid() ? dane_->grid()->currentIndex().row()
                                                          : 0);
}

void MainWindow::deleteLayerAt(int a) {
    if (a == newLayerRow_ && project_.layers.size() > 1) {
        cancelNewLayer();
        right_->setCurrentIndex(CrossSection);
        return;
    }
    cancelNewLayer();  // a new layer stands after every other, so row a stays where it is
    DeleteLayer(project_, static_cast<std::size_t>(a));
    reloadLayers();
    setCurrentLayer(a);
    right_->setCurrentIndex(CrossSection);
    projectEdited();
}

void MainWindow::leftPageChanged(int index) {
    if (!commitGridEdits()) {
        // Back to the grid whose editor holds the refused text, before anything reloads it.
        const bool inDane = dane_->grid()->editing();
        {
            const QSignalBlocker still(notebook_);
            notebook_->setCurrentIndex(inDane ? Dane : Obliczenia);
        }
        (inDane ? dane_->grid() : obliczenia_->grid())->returnToEditor();
        return;
    }
    cancelNewLayer();
    normative_->setCalculationPageActive(index == Obliczenia);
    if (index == Dane) {
        setCurrentLayer(0);
    } else if (index == Obliczenia) {
        enterCalculationPage();
        setCurrentLayer(0);
    } else if (index == Wyniki && results_->grid()->isVisible()) {
        results_->grid()->setFocus();
    }
}

void MainWindow::enterCalculationPage() {
    try {
        const CalculationPage page = EnterCalculationPage(project_, separator_);
        reloadLayers();
        projectRebased();
        showCalculationPage(page);
    } catch (const ConversionError& e) {
        showConversionError(e.what());
    }
}

void MainWindow::showCalculationPage(const CalculationPage& page) {
    QString caption = QString::fromStdString(page.caption);
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    obliczenia_->showCompleteness(caption.trimmed(), page.gridVisible);
    if (page.hideRestoreButton)
        obliczenia_->restoreButton()->hide();
}

void MainWindow::restoreNormativeValues() {
    if (!commitGridEdits())
        return;
    try {
        const CalculationPage page = RestoreNormativeParameters(project_, separator_);
        reloadLayers();
        showCalculationPage(page);
        obliczenia_->restoreButton()->hide();
        setCurrentLayer(0);
        projectEdited();
    } catch (const ConversionError& e) {
        showConversionError(e.what());
    }
}

}  // namespace tervana
