// The main window's one place for edits of the project: every control and command reports
// here after it changed the project, which makes an undo step of it and marks the window
// title; and the undo and redo of the menu "Edycja".
#include <QAction>
#include <QTabWidget>

#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/main/grid_views.h"
#include "ui/main/main_window.h"
#include "ui/main/page_dane.h"
#include "ui/main/pile_box.h"

namespace tervana {

void MainWindow::projectEdited(int group) {
    if (!history_.checkpoint(project_, group))
        return;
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
    historyChanged();
}

}  // namespace tervana
