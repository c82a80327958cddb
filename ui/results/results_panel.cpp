#include "ui/results/results_panel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "ui/results/current_length.h"
#include "ui/results/ec7_results_box.h"
#include "ui/results/out_of_date_line.h"
#include "ui/results/output_table_model.h"
#include "ui/results/result_commands.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {

namespace {

QString Colour(VerdictColour c) {
    return c == VerdictColour::Red ? QStringLiteral("color: rgb(255, 0, 0);")
                                   : QStringLiteral("color: rgb(0, 0, 0);");
}

QLabel* Heading(const char* text, QWidget* parent) {
    auto* l = Label(text, parent);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

QLabel* Formula(const char* text, QWidget* parent) {
    auto* l = Label(text, parent);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    l->setFont(f);
    return l;
}

}  // namespace

void ResultsGridView::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    showCurrentRow();
}

void ResultsGridView::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    showCurrentRow();
}

void ResultsGridView::showCurrentRow() {
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

ResultsPanel::ResultsPanel(char separator, ResultCommands* commands, QWidget* parent)
    : QWidget(parent),
      separator_(separator),
      commands_(commands),
      current_(commands->currentLength()) {
    setObjectName(QStringLiteral("TabWyniki"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    outOfDate_ = NewOutOfDateLine(this);
    page->addWidget(outOfDate_);
    page->addWidget(buildTableBox(), 1);
    page->addWidget(buildDetails());
    page->addWidget(commands_);
    clearResults();
}

// NOTE: the boxes under the table (the note of a negative Nt, the analysis, the group's
// comparison, the verification) scroll in an area of their own, which never takes more than
// its share of the page: they squeezed the table to a few rows, or none, and were cut or drawn
// over one another.
QWidget* ResultsPanel::buildDetails() {
    details_ = new QScrollArea(this);
    details_->setObjectName(QStringLiteral("ResultDetails"));
    details_->setFrameShape(QFrame::NoFrame);
    details_->setWidgetResizable(true);
    details_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(details_);
    auto* v = new QVBoxLayout(inner);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    // For the current length only: a negative Nt explained.
    negative_ = new QLabel(inner);
    negative_->setObjectName(QStringLiteral("NegativeCapacity"));
    negative_->setWordWrap(true);
    negative_->setStyleSheet(Colour(VerdictColour::Red));
    negative_->hide();
    v->addWidget(negative_);
    v->addWidget(buildAnalysisBox());
    v->addWidget(buildComparisonBox());
    ec7Box_ = new Ec7ResultsBox(separator_, inner);
    v->addWidget(ec7Box_);
    v->addStretch(1);
    details_->setWidget(inner);
    return details_;
}

// The area as tall as its boxes need, up to its share of the page; the table takes the
// rest. The boxes' heights hold for every row of a calculation, so a click on a row never
// moves the table.
void ResultsPanel::fitDetailsHeight() {
    QWidget* inner = details_->widget();
    inner->layout()->activate();
    const int width =
        details_->viewport()->width() > 0 ? details_->viewport()->width() : this->width() - 12;
    const int content = inner->layout()->hasHeightForWidth()
                            ? inner->layout()->totalHeightForWidth(width)
                            : inner->sizeHint().height();
    const int share = static_cast<int>(height() * kDetailsShare);
    details_->setFixedHeight(std::clamp(content, 0, std::max(share, 0)));
}

void ResultsPanel::setOutOfDate(bool outOfDate) {
    outOfDate_->setVisible(outOfDate);
}

QWidget* ResultsPanel::buildTableBox() {
    auto* box = Box(" Tabela wyników ", this);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(3);
    model_ = new OutputTableModel(separator_, this);
    grid_ = new ResultsGridView(box);
    grid_->setObjectName(QStringLiteral("DBGrid3"));
    grid_->setModel(model_);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < OutputTableModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, OutputTableModel::columnWidth(c));
    v->addWidget(grid_, 1);
    // Any move of the grid's row makes that length current everywhere; the shared length
    // also runs the refresh on key and button release and moves one row per wheel step.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (now.isValid() && now.row() != current_->currentRow())
                    current_->setCurrentRow(now.row());
            });
    current_->attach(grid_);
    connect(current_, &CurrentLength::currentRowChanged, this, [this] { refreshCurrentRow(); });

    auto* formulas = new QGridLayout;
    formulas->setVerticalSpacing(0);
    formulaNt_ = Formula("Nt = m·(Np+Ns)+mn·Tn", box);
    formulaNtgr_ = Formula("Ntgr = m·m2·(Np+m1·Ns)+mn·Tn", box);
    formulaNw_ = Formula("Nw = m·Nsw", box);
    formulaNwgr_ = Formula("Nwgr = m·m1w·m2·Nsw", box);
    formulas->addWidget(formulaNt_, 0, 0);
    formulas->addWidget(formulaNtgr_, 1, 0);
    formulas->addWidget(formulaNw_, 0, 1);
    formulas->addWidget(formulaNwgr_, 1, 1);
    v->addLayout(formulas);
    return box;
}

QWidget* ResultsPanel::buildAnalysisBox() {
    analysisBox_ = Box(" Analiza warunków normowych dla pala wciskanego ", details_->widget());
    analysisBox_->setObjectName(QStringLiteral("AnalysisBox"));
    auto* v = new QVBoxLayout(analysisBox_);
    v->setSpacing(2);
    verdict_ = new QLabel(analysisBox_);
    verdict_->setObjectName(QStringLiteral("VerdictLine"));
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    auto* embedment = Heading("Zagłębienie pala w warstwie nośnej", analysisBox_);
    auto* baseSoil = Heading("Warunki geotechniczne pod podstawą pala", analysisBox_);
    uwaga_ = new QLabel(analysisBox_);
    uwaga2_ = new QLabel(analysisBox_);
    // The note of a base with too little investigated soil below it, under the base-soil text;
    // shown only for the lengths that have it.
    unexplored_ = new QLabel(analysisBox_);
    uwaga_->setObjectName(QStringLiteral("Uwaga"));
    uwaga2_->setObjectName(QStringLiteral("Uwaga2"));
    unexplored_->setObjectName(QStringLiteral("NierozpoznaneDo"));
    for (QLabel* l : {uwaga_, uwaga2_, unexplored_})
        l->setWordWrap(true);
    unexplored_->hide();
    // What the range of a required capacity answers, under the texts of the listed length:
    // that length is the shortest to reach the capacity, whatever its grade.
    requiredAnswer_ = new QLabel(analysisBox_);
    requiredAnswer_->setObjectName(QStringLiteral("RequiredCapacityAnswer"));
    requiredAnswer_->setWordWrap(true);
    requiredAnswer_->setFont(bold);
    requiredAnswer_->hide();
    v->addWidget(verdict_);
    v->addWidget(embedment);
    v->addWidget(uwaga_);
    v->addWidget(baseSoil);
    v->addWidget(uwaga2_);
    v->addWidget(unexplored_);
    v->addWidget(requiredAnswer_);
    analysisItems_ = {embedment, uwaga_, baseSoil, uwaga2_};
    return analysisBox_;
}

QWidget* ResultsPanel::buildComparisonBox() {
    comparisonBox_ = Box(" Analiza porównawcza nośności grupy pali i fundamentu zastępczego ",
                         details_->widget());
    comparisonBox_->setObjectName(QStringLiteral("ComparisonBox"));
    auto* h = new QHBoxLayout(comparisonBox_);
    uwaga3_ = new QLabel(comparisonBox_);
    uwaga3_->setObjectName(QStringLiteral("Uwaga3"));
    uwaga3_->setWordWrap(true);
    auto* details = new QPushButton(QStringLiteral("Szczegóły"), comparisonBox_);
    details->setObjectName(QStringLiteral("DetailsButton"));
    connect(details, &QPushButton::clicked, commands_, &ResultCommands::showSubstituteFoundation);
    h->addWidget(uwaga3_, 1);
    h->addWidget(details, 0, Qt::AlignTop);
    return comparisonBox_;
}

void ResultsPanel::showResults(std::vector<OutputRow> rows, int precision, bool group,
                               bool analysis) {
    group_ = group;
    model_->setRows(std::move(rows), precision);
    grid_->show();
    grid_->horizontalHeader()->show();
    setGroupColumnsVisible(group);
    formulaNt_->show();
    formulaNw_->show();
    formulaNtgr_->setVisible(group);
    formulaNwgr_->setVisible(group);
    comparisonBox_->setVisible(group);
    analysisBox_->setVisible(analysis);
    commands_->show();
    // The columns are as wide as the program's design asks, or as their numbers need in the
    // window's font.
    grid_->resizeColumnsToContents();
    for (int c = 0; c < OutputTableModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), OutputTableModel::columnWidth(c)));
    fixAnalysisHeight();
    grid_->setFocus();
}

// NOTE: the verdict's box grew and shrank with the texts of the row, and the results table
// above it moved under the pointer (two wrong clicks in a trial); it keeps the height the
// longest texts of the calculation need, whichever row is current, and so does the box of
// the group's comparison.
void ResultsPanel::fixAnalysisHeight() {
    for (QWidget* box :
         {static_cast<QWidget*>(analysisBox_), static_cast<QWidget*>(comparisonBox_)}) {
        box->setMinimumHeight(0);
        box->setMaximumHeight(QWIDGETSIZE_MAX);
        const int width = box->width() > 0 ? box->width() : this->width() - 12;
        int tallest = 0;
        for (int r = 0; r < model_->rowCount(); ++r) {
            showRowTexts(*model_->row(r));
            box->layout()->invalidate();
            tallest = std::max(tallest, box->layout()->totalHeightForWidth(width));
        }
        if (tallest > 0)
            box->setFixedHeight(tallest);
    }
    negative_->setMinimumHeight(0);
    negative_->setMaximumHeight(QWIDGETSIZE_MAX);
    const int noteWidth = negative_->width() > 0 ? negative_->width() : this->width() - 24;
    int tallestNote = 0;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (const auto note = NegativeCapacityNote(*model_->row(r))) {
            negative_->setText(QString::fromStdString(*note));
            tallestNote = std::max(tallestNote, negative_->heightForWidth(noteWidth));
        }
    // Two lines are kept for it in every calculation, whether one of its lengths has Nt < 0
    // or not: the table keeps its height from one calculation of a project to the next.
    negative_->setFixedHeight(std::max(tallestNote, 2 * negative_->fontMetrics().lineSpacing()));
    negative_->show();
    refreshCurrentRow();
    fitDetailsHeight();
}

void ResultsPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->size().width() != e->oldSize().width() && model_->rowCount() > 0)
        fixAnalysisHeight();
    else if (e->size().height() != e->oldSize().height())
        fitDetailsHeight();
}

void ResultsPanel::showRequiredCapacityAnswer(const std::optional<std::string>& answer) {
    requiredAnswer_->setText(QString::fromStdString(answer.value_or("")));
    requiredAnswer_->setVisible(answer.has_value());
}

void ResultsPanel::showEc7(const Calculation& calculation) {
    ec7Box_->showCalculation(calculation);
    ec7Box_->showLength(currentRow());
    fitDetailsHeight();
}

void ResultsPanel::clearResults() {
    ec7Box_->clear();
    showRequiredCapacityAnswer(std::nullopt);
    model_->setRows({}, 2);
    grid_->hide();
    for (QWidget* w : {static_cast<QWidget*>(formulaNt_), static_cast<QWidget*>(formulaNw_),
                       static_cast<QWidget*>(formulaNtgr_), static_cast<QWidget*>(formulaNwgr_),
                       static_cast<QWidget*>(analysisBox_), static_cast<QWidget*>(comparisonBox_),
                       static_cast<QWidget*>(commands_), static_cast<QWidget*>(negative_)})
        w->hide();
    fitDetailsHeight();
}

void ResultsPanel::setPrecision(int precision) {
    model_->setPrecision(precision);
}

void ResultsPanel::setGroupColumnsVisible(bool visible) {
    grid_->setColumnHidden(OutputTableModel::Ntgr, !visible);
    grid_->setColumnHidden(OutputTableModel::Nwgr, !visible);
}

const OutputRow* ResultsPanel::currentRow() const {
    return model_->row(current_->currentRow());
}

void ResultsPanel::refreshCurrentRow() {
    const OutputRow* row = currentRow();
    ec7Box_->showLength(row);
    if (!row) {
        verdict_->clear();
        uwaga_->clear();
        uwaga2_->clear();
        uwaga3_->clear();
        unexplored_->clear();
        unexplored_->hide();
        negative_->clear();
        negative_->hide();
        return;
    }
    showRowTexts(*row);
}

void ResultsPanel::showRowTexts(const OutputRow& row) {
    const LengthVerdict v = MakeLengthVerdict(row, separator_);
    verdict_->setText(QString::fromStdString(v.text));
    verdict_->setStyleSheet(Colour(v.colour));
    uwaga_->setText(QString::fromStdString(row.Uwaga.value_or("")));
    uwaga2_->setText(QString::fromStdString(row.Uwaga2.value_or("")));
    uwaga3_->setText(QString::fromStdString(row.Uwaga3.value_or("")));
    uwaga3_->setStyleSheet(Colour(GroupLineColour(row)));
    verdict_->show();
    for (QWidget* w : analysisItems_)
        w->show();
    const auto note = UnexploredSoilNote(row, separator_);
    unexplored_->setText(QString::fromStdString(note.value_or("")));
    unexplored_->setVisible(note.has_value());
    // Shown or hidden for the whole calculation (fixAnalysisHeight): a note appearing at one
    // row would move the table's rows under the pointer as the verdict's box did.
    negative_->setText(QString::fromStdString(NegativeCapacityNote(row).value_or("")));
}

}  // namespace tervana
