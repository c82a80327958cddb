// The main window's one place for edits of the project: every control and command reports
// here after it changed the project, which makes an undo step of it, marks the window title
// and marks the results out of date while the inputs differ from the last calculation's; and
// the undo and redo of the menu "Edycja".
#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include "files/project_document.h"
#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/main/grid_views.h"
#include "ui/main/main_window.h"
#include "ui/main/page_dane.h"
#include "ui/main/pile_box.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/result_commands.h"
#include "ui/results/results_panel.h"
#include "ui/widgets/message_boxes.h"

namespace tervana {

void MainWindow::projectEdited(int group) {
    if (!history_.checkpoint(project_, group))
        return;
    checkResultsCurrent();
    historyChanged();
    // The profile follows the input as it is typed, the water table too.
    redrawCrossSection();
}

void MainWindow::projectRebased() {
    history_.rebase(project_);
    historyChanged();
}

void MainWindow::historyChanged() {
    if (undoAction_)
        undoAction_->setEnabled(history_.canUndo());
    if (redoAction_)
        redoAction_->setEnabled(history_.canRedo());
    setCaption();
}

void MainWindow::undo() {
    // A value still in a cell's editor is an edit of its own, undone first.
    if (!commitGridEdits())
        return;
    if (std::optional<Project> before = history_.undo(project_))
        showEditedProject(std::move(*before));
}

void MainWindow::redo() {
    if (!commitGridEdits())
        return;
    if (std::optional<Project> after = history_.redo(project_))
        showEditedProject(std::move(*after));
}

void MainWindow::showEditedProject(Project project) {
    newLayerRow_ = -1;  // a new layer taken back or brought back is a layer like the others
    const int row = dane_->grid()->currentIndex().row();
    project_ = std::move(project);
    showProject();
    dane_->pileBox()->showExpandedBasePicture(ExpandedBasePictureOn(project_.expandedBase));
    setCurrentLayer(row);
    // Undoing the edits that followed a calculation brings its results back into date.
    checkResultsCurrent();
    historyChanged();
}

void MainWindow::checkResultsCurrent() {
    const bool current = !calculation_ || SameInputs(project_, calculation_->inputs, separator_);
    if (current == !outOfDate_)
        return;
    showResultsCurrent(current);
}

void MainWindow::showResultsCurrent(bool current) {
    outOfDate_ = !current;
    results_->setOutOfDate(outOfDate_);
    commands_->detailedWindow()->setOutOfDate(outOfDate_);
    const QString mark = outOfDate_ ? QStringLiteral(" (nieaktualne)") : QString();
    const QString why = outOfDate_ ? QString::fromUtf8(kResultsOutOfDate) : QString();
    notebook_->setTabText(Wyniki, QStringLiteral("Wyniki") + mark);
    notebook_->setTabToolTip(Wyniki, why);
    const QColor colour = outOfDate_ ? QColor(Qt::red) : QColor();
    for (int page : {CompressionChart, TensionChart}) {
        right_->tabBar()->setTabTextColor(page, colour);
        right_->setTabToolTip(page, why);
    }
}

bool MainWindow::resultsReadyToWrite() {
    // Without a calculation there are no results to pair with other inputs; a command that
    // needs them says so itself.
    if (!calculation_)
        return true;
    if (!commitGridEdits())
        return false;
    checkResultsCurrent();
    if (!outOfDate_)
        return true;
    const QString question =
        QString::fromUtf8(kResultsOutOfDate) + QStringLiteral("\n\nCzy wykonać obliczenia teraz?");
    const bool yes = askRecalculate_ ? askRecalculate_()
                                     : AskYesNo(this, QApplication::applicationName(), question);
    if (!yes)
        return false;
    calculate();
    // A run refused for its data leaves the old results, still out of date: nothing is written.
    return calculation_ && !outOfDate_;
}

}  // namespace tervana
