// The windows of many calculations: "Dobór pala" (the button on the page "Obliczenia" and the
// menu "&Plik") and "Zestawienie projektów" (menu "&Plik").
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/pile_variants.h"
#include "files/settings.h"
#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/page_dane.h"
#include "ui/main/page_obliczenia.h"
#include "ui/main/pile_box.h"
#include "ui/results/current_length.h"
#include "ui/results/pile_variants_window.h"
#include "ui/results/project_summary_window.h"
#include "ui/results/result_commands.h"

namespace tervana {

void MainWindow::buildBatchWindows() {
    variants_ = new PileVariantsWindow(separator_, this);
    variants_->setProjectProvider([this]() -> std::optional<Project> {
        if (!commitGridEdits())
            return std::nullopt;
        cancelNewLayer();
        return project_;
    });
    connect(variants_, &PileVariantsWindow::variantChosen, this, &MainWindow::adoptVariant);
    variants_->setProjectFile([this] { return documents_->currentFile(); },
                              [this] { return documents_->dialogFolder(); });
    connect(variants_, &PileVariantsWindow::fileSaved, this, &MainWindow::confirm);
    connect(obliczenia_->variantsButton(), &QPushButton::clicked, this,
            &MainWindow::showPileVariants);

    summary_ = new ProjectSummaryWindow(separator_, this);
    summary_->setProjectFile([this] { return documents_->currentFile(); },
                             [this] { return documents_->dialogFolder(); });
    connect(summary_, &ProjectSummaryWindow::fileSaved, this, &MainWindow::confirm);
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

// NOTE: the results showed the longest length (14 m) rather than the variant's 9 m, and
// nothing said the pile was taken: the variant's length becomes current and the status bar
// names the pile taken.
void MainWindow::adoptVariant(const VariantResult& chosen) {
    if (!commitGridEdits())
        return;
    cancelNewLayer();
    ApplyVariant(project_, chosen.variant, separator_);
    showProject();
    dane_->pileBox()->showExpandedBasePicture(ExpandedBasePictureOn(project_.expandedBase));
    projectEdited();
    calculate();
    QString length;
    if (chosen.length.row && chosen.length.row->Lc) {
        const Decimal lc = Dec(*chosen.length.row->Lc).Round(2);
        CurrentLength* current = commands_->currentLength();
        // A length the project's range does not list leaves the last one current.
        for (int i = 0; i < current->rowCount(); ++i)
            if (Dec(current->rows()[static_cast<std::size_t>(i)].Lc).Round(2) == lc)
                current->setCurrentRow(i);
        length = QStringLiteral(", Lc = %1 m")
                     .arg(QString::fromStdString(FormatNumber(2, lc, separator_)));
    }
    const PileVariant& v = chosen.variant;
    QString pile = QString::fromStdString(PileTypeEntry(v.kind.pileType));
    if (v.kind.technology != 0)
        pile += QStringLiteral(", ") + QString::fromStdString(TechnologyName(v.kind.technology));
    pile += QStringLiteral(", D = %1 m")
                .arg(QString::fromStdString(FormatNumber(2, v.size, separator_)));
    if (v.baseSize)
        pile += QStringLiteral(", Db = %1 m")
                    .arg(QString::fromStdString(FormatNumber(2, *v.baseSize, separator_)));
    confirm(QStringLiteral("Przyjęto do projektu pal z „Doboru pala”: ") + pile + length +
            QStringLiteral("."));
}

}  // namespace tervana
