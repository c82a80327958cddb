/*
 * Builds the results page from four stacked boxes (the results grid with its formulas, the
 * normative analysis, the group comparison and the result commands) and shows the rows a
 * calculation hands over through OutputTableModel. showResults fills the model, shows or hides the
 * group-only columns, formulas and comparison box and the analysis box, then makes the last row
 * current. clearResults hides everything but the empty frames. Whenever the current row changes,
 * by selection or by the wheel, refreshCurrentRow rewrites the verdict line and the Uwaga texts
 * from that row and emits currentRowChanged. The constructor must build the boxes before calling
 * clearResults, because clearResults uses the model, the grid and the boxes they create.
 */
#include "ui/results_panel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "engine/length_verdict.h"
#include "ui/output_table_model.h"
#include "ui/page_widgets.h"

namespace tervana {

namespace {

// Only Red gives red text; every other value sets black explicitly, so a label turned red by one
// row turns black again for the next.
QString Colour(VerdictColour c) {
    return c == VerdictColour::Red ? QStringLiteral("color: rgb(255, 0, 0);")
                                   : QStringLiteral("color: rgb(0, 0, 0);");
}

// The headings of the analysis box are labels with their own font underlined.
QLabel* Heading(const char* text, QWidget* parent) {
    auto* l = Label(text, parent);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

// The formulas use Verdana at 8 points, whatever the window's font is.
QLabel* Formula(const char* text, QWidget* parent) {
    auto* l = Label(text, parent);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    l->setFont(f);
    return l;
}

}  // namespace

// One wheel event moves at most one row, whatever the size of its delta. A negative y (wheel down)
// moves to the next row and a positive y to the previous one. For example, with 5 rows and row 4
// current, wheel down keeps row 4 but still emits wheelMoved. With no current row, row is -1, so
// wheel down goes to row 0 and wheel up stays.
void ResultsGridView::wheelEvent(QWheelEvent* e) {
    const int steps = e->angleDelta().y();
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // A purely horizontal event (y == 0) and an empty or missing model change nothing.
    if (steps != 0 && model() && model()->rowCount() > 0) {
        int to = row;
        if (steps < 0 && row + 1 < model()->rowCount())
            to = row + 1;
        else if (steps > 0 && row > 0)
            to = row - 1;
        if (to != row)
            setCurrentIndex(model()->index(to, 0));
        // When the row did move, currentRowChanged has already refreshed the panel, so this signal
        // refreshes it a second time.
        emit wheelMoved();
    }
    // The event is accepted even when nothing happened, so it never scrolls the grid or reaches
    // the parent.
    e->accept();
}

ResultsPanel::ResultsPanel(char separator, QWidget* parent)
    : QWidget(parent), separator_(separator) {
    setObjectName(QStringLiteral("TabWyniki"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    // Only the table box stretches (factor 1); the other boxes keep their natural height below it.
    page->addWidget(buildTableBox(), 1);
    page->addWidget(buildAnalysisBox());
    page->addWidget(buildComparisonBox());
    page->addWidget(buildCommandBox());
    clearResults();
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
    // Row height follows the grid's font: its line height plus 4 pixels, for example 16 + 4 = 20.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // These are the model's design widths; showResults widens a column later when its numbers need
    // more room.
    for (int c = 0; c < OutputTableModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, OutputTableModel::columnWidth(c));
    v->addWidget(grid_, 1);
    // Either path leads to refreshCurrentRow, so the verdict texts follow both selection and wheel
    // moves.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { refreshCurrentRow(); });
    connect(grid_, &ResultsGridView::wheelMoved, this, [this] { refreshCurrentRow(); });

    // Single-pile formulas go in row 0 and the group formulas Ntgr and Nwgr below them;
    // showResults shows the lower row only for a group.
    auto* formulas = new QGridLayout;
    formulas->setVerticalSpacing(0);
    formulaNt_ = Formula("Nt = m·(Np+Ns)–Tn", box);
    formulaNtgr_ = Formula("Ntgr = m·m2·(Np+m1·Ns)–mn·Tn", box);
    formulaNw_ = Formula("Nw = m·Nsw", box);
    formulaNwgr_ = Formula("Nwgr = m·m1·m2·Nsw", box);
    formulas->addWidget(formulaNt_, 0, 0);
    formulas->addWidget(formulaNtgr_, 1, 0);
    formulas->addWidget(formulaNw_, 0, 1);
    formulas->addWidget(formulaNwgr_, 1, 1);
    v->addLayout(formulas);
    return box;
}

QWidget* ResultsPanel::buildAnalysisBox() {
    analysisBox_ = Box(" Analiza warunków normowych dla pala wciskanego ", this);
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
    uwaga_->setObjectName(QStringLiteral("Uwaga"));
    uwaga2_->setObjectName(QStringLiteral("Uwaga2"));
    for (QLabel* l : {uwaga_, uwaga2_})
        l->setWordWrap(true);
    v->addWidget(verdict_);
    v->addWidget(embedment);
    v->addWidget(uwaga_);
    v->addWidget(baseSoil);
    v->addWidget(uwaga2_);
    // refreshCurrentRow shows these items each time a row is current.
    analysisItems_ = {embedment, uwaga_, baseSoil, uwaga2_};
    return analysisBox_;
}

QWidget* ResultsPanel::buildComparisonBox() {
    comparisonBox_ =
        Box(" Analiza porównawcza nośności grupy pali i fundamentu zastępczego ", this);
    comparisonBox_->setObjectName(QStringLiteral("ComparisonBox"));
    auto* h = new QHBoxLayout(comparisonBox_);
    uwaga3_ = new QLabel(comparisonBox_);
    uwaga3_->setObjectName(QStringLiteral("Uwaga3"));
    uwaga3_->setWordWrap(true);
    auto* details = new QPushButton(QStringLiteral("Szczegóły"), comparisonBox_);
    details->setObjectName(QStringLiteral("DetailsButton"));
    // The substitute-foundation window is not in the program yet.
    details->setEnabled(false);
    h->addWidget(uwaga3_, 1);
    // The button stays at the top while the Uwaga3 text takes the remaining width and wraps.
    h->addWidget(details, 0, Qt::AlignTop);
    return comparisonBox_;
}

QWidget* ResultsPanel::buildCommandBox() {
    commandBox_ = Box(" Wyniki ", this);
    commandBox_->setObjectName(QStringLiteral("ResultCommands"));
    auto* g = new QGridLayout(commandBox_);
    g->setVerticalSpacing(3);
    const struct {
        const char* caption;
        const char* hint;
    } commands[] = {
        {"Pokaż wyniki szczegółowe", "Tablica z wynikami szczegółowymi obliczeń"},
        {"Zapisz wyniki", "Zapis wyników do plku"},
        {"Drukuj wyniki", "Wydruk wyników"},
        {"Pokaż rysunek pala", "Rysunek pala w formacie PDF"},
        {"Utwórz profil gruntowy", "Skrypt do programu AutoCad"},
        {"Oblicz sztywność pala", "Obliczenie sztywności pala programem Rigmont Hestora"},
    };
    // Three buttons per row: button i goes to row i / 3 and column i % 3, so the fifth (i = 4)
    // lands in row 1, column 1.
    int i = 0;
    for (const auto& c : commands) {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), commandBox_);
        b->setToolTip(QString::fromUtf8(c.hint));
        // The result commands open windows that the program does not have yet.
        b->setEnabled(false);
        g->addWidget(b, i / 3, i % 3);
        ++i;
    }
    return commandBox_;
}

void ResultsPanel::showResults(std::vector<OutputRow> rows, int precision, bool group,
                               bool analysis) {
    group_ = group;
    // The rows are moved into the model together with the number of decimals of the capacities.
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
    commandBox_->show();
    // The columns are as wide as the program's design asks, or as their numbers need in the
    // window's font.
    grid_->resizeColumnsToContents();
    for (int c = 0; c < OutputTableModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), OutputTableModel::columnWidth(c)));
    // Making the last row current fires currentRowChanged only when the index actually changes.
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
    grid_->setFocus();
    // The explicit refresh covers the cases that signal misses: the same row current as before, or
    // no rows at all.
    refreshCurrentRow();
}

void ResultsPanel::clearResults() {
    // An empty row set with 2 decimals.
    model_->setRows({}, 2);
    grid_->hide();
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(formulaNt_), static_cast<QWidget*>(formulaNw_),
                       static_cast<QWidget*>(formulaNtgr_), static_cast<QWidget*>(formulaNwgr_),
                       static_cast<QWidget*>(analysisBox_), static_cast<QWidget*>(comparisonBox_),
                       static_cast<QWidget*>(commandBox_)})
        w->hide();
}

void ResultsPanel::setPrecision(int precision) {
    // Only the model is updated; the column widths are not refitted here.
    model_->setPrecision(precision);
}

void ResultsPanel::setGroupColumnsVisible(bool visible) {
    grid_->setColumnHidden(OutputTableModel::Ntgr, !visible);
    grid_->setColumnHidden(OutputTableModel::Nwgr, !visible);
}

const OutputRow* ResultsPanel::currentRow() const {
    const QModelIndex i = grid_->currentIndex();
    // nullptr when the grid has no valid current index; otherwise whatever the model returns for
    // that row.
    return i.isValid() ? model_->row(i.row()) : nullptr;
}

void ResultsPanel::refreshCurrentRow() {
    const OutputRow* row = currentRow();
    // Without a row every text is cleared, and the signal is still emitted so listeners see the
    // empty state too.
    if (!row) {
        verdict_->clear();
        uwaga_->clear();
        uwaga2_->clear();
        uwaga3_->clear();
        emit currentRowChanged();
        return;
    }
    // The verdict's text and colour come from MakeLengthVerdict, using the panel's decimal
    // separator.
    const LengthVerdict v = MakeLengthVerdict(*row, separator_);
    verdict_->setText(QString::fromStdString(v.text));
    verdict_->setStyleSheet(Colour(v.colour));
    // A missing Uwaga becomes an empty text, so nothing from the previous row remains.
    uwaga_->setText(QString::fromStdString(row->Uwaga.value_or("")));
    uwaga2_->setText(QString::fromStdString(row->Uwaga2.value_or("")));
    uwaga3_->setText(QString::fromStdString(row->Uwaga3.value_or("")));
    // Uwaga3 gets its colour even for a single pile, when the comparison box is hidden.
    uwaga3_->setStyleSheet(Colour(GroupLineColour(*row)));
    verdict_->show();
    for (QWidget* w : analysisItems_)
        w->show();
    emit currentRowChanged();
}

}  // namespace tervana
