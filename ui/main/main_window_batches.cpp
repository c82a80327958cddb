// The windows of many calculations: "Dobór pala" (the button on the page "Obliczenia" and the
// menu "&Plik") and "Zestawienie projektów" (menu "&Plik").
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "engine/pile_variants.h"
#include "files/settings.h"
#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/page_dane.h"
#include "ui/main/page_obliczenia.h"
#include "ui/main/pile_box.h"
#include "ui/results/pile_variants_window.h"
#include "ui/results/project_summary_window.h"

namespace tervana {

void MainWindow::buildBatchWindows() {
    variants_ = new PileVariantsWindow(separator_, this);
    variants_->setProjectProvider([this]() -> std::optional<Project> {
        if (!commitGridEdits())
            return std::nullopt;
        cancelNewLayer();
        return project_;
    });
    variants_->setOpenProjectFile([this] { return documents_->currentFile(); });
    connect(variants_, &PileVariantsWindow::variantChosen, this, &MainWindow::adoptVariant);
    connect(obliczenia_->variantsButton(), &QPushButton::clicked, this,
            &MainWindow::showPileVariants);

    summary_ = new ProjectSummaryWindow(separator_, this);
    summary_->setOpenProjectFile([this] { return documents_->currentFile(); });
    // A file is read as the program reads the file named on its command line.
    summary_->setFreshProject([this] {
        return NewProjectAtStartup(
            project_.wsp_q_t_, SettingsFile(options_.settingsPath).ReadFlag(settings::kAnalysis));
    });

    // The two entries go above "&Koniec", after the import, in a group of their own.
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("MenuPlik"));
    if (!file || file->actions().size() < 2)
        return;
    QAction* before = file->actions().at(file->actions().size() - 2);
    auto* variants = new QAction(QStringLiteral("Dobór pala ..."), file);
    variants->setObjectName(QStringLiteral("ActionPileVariants"));
    connect(variants, &QAction::triggered, this, &MainWindow::showPileVariants);
    auto* summary = new QAction(QStringLiteral("Zestawienie projektów ..."), file);
    summary->setObjectName(QStringLiteral("ActionProjectSummary"));
    connect(summary, &QAction::triggered, this,
            [this] { summary_->showWithPrecision(precision_); });
    file->insertSeparator(before);
    file->insertAction(before, variants);
    file->insertAction(before, summary);
}

void MainWindow::showPileVariants() {
    if (!commitGridEdits())
        return;
    variants_->showFor(project_, precision_);
}

void MainWindow::adoptVariant(const PileVariant& variant) {
    if (!commitGridEdits())
        return;
    cancelNewLayer();
    ApplyVariant(project_, variant, separator_);
    showProject();
    dane_->pileBox()->showExpandedBasePicture(ExpandedBasePictureOn(project_.expandedBase));
    calculate();
}

}  // namespace tervana
