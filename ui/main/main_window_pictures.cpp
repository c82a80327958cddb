// The main window's right-hand pictures: the cross-section of "Podłoże gruntowe" that follows
// the soil layers, and the two capacity-growth charts of a calculation, whose marker follows
// the one current length of the results.
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/main/input_table_model.h"
#include "ui/main/main_window.h"
#include "ui/main/normative_table_model.h"
#include "ui/main/page_firm.h"
#include "ui/results/chart_widgets.h"
#include "ui/results/current_length.h"
#include "ui/results/result_commands.h"

namespace tervana {

namespace {

// A white page holding one picture box at its top left.
QWidget* PicturePage(QWidget* picture, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Base);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(picture, 1);
    return page;
}

}  // namespace

void MainWindow::buildPicturePages() {
    right_->addTab(new FirmPage(right_), QStringLiteral("Molvik"));
    crossSection_ = new CrossSectionWidget(separator_);
    crossSection_->setObjectName(QStringLiteral("CrossSection"));
    compression_ = new CapacityChartWidget(ChartKind::Compression, separator_);
    compression_->setObjectName(QStringLiteral("CompressionChart"));
    tension_ = new CapacityChartWidget(ChartKind::Tension, separator_);
    tension_->setObjectName(QStringLiteral("TensionChart"));
    right_->addTab(PicturePage(crossSection_, right_), QStringLiteral("Podłoże gruntowe"));
    right_->addTab(PicturePage(compression_, right_), QStringLiteral("Pal wciskany"));
    right_->addTab(PicturePage(tension_, right_), QStringLiteral("Pal wyciągany"));

    // Every posted change of a layer shows at once in the profile, the normative grid's too
    // (its row is the same Input row).
    for (InputTableModel* m : {layers_, static_cast<InputTableModel*>(normative_)})
        connect(m, &InputTableModel::layerPosted, this, [this] { redrawCrossSection(); });

    // A press on either chart picks the length at that depth for every view; every change
    // of the current length moves both markers and their readouts.
    CurrentLength* current = commands_->currentLength();
    for (CapacityChartWidget* chart : {compression_, tension_}) {
        connect(chart, &CapacityChartWidget::lengthPicked, current, &CurrentLength::setCurrentRow);
        connect(current, &CurrentLength::currentRowChanged, chart,
                &CapacityChartWidget::setCurrentRow);
    }
}

void MainWindow::redrawCrossSection() {
    crossSection_->redraw(project_);
}

void MainWindow::showPictures() {
    // The run draws the profile anew too: its normative refresh has posted every layer.
    redrawCrossSection();
    compression_->showCalculation(calculation_->inputs, calculation_->result, precision_);
    tension_->showCalculation(calculation_->inputs, calculation_->result, precision_);
}

void MainWindow::clearPictures() {
    crossSection_->clear();
    compression_->clear();
    tension_->clear();
}

}  // namespace tervana
