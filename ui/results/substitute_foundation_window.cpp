/*
 * Shows, in a non-modal white window, the group-capacity table of the listed lengths, the figures
 * of the pile group, and the two group verdicts of the current length. The table and the verdict
 * labels follow a CurrentLength shared with other views. A change of its rows reloads the model
 * and refits the columns, and a change of its current row rewrites the verdicts. Attaching the
 * grid lets clicks in it move that shared row. showCalculation fills the group figures from a
 * calculation context and applies the precision, finding the figure labels by the object names
 * that buildGroupBox gave them.
 */
#include "ui/results/substitute_foundation_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/numbers.h"
#include "ui/results/current_length.h"
#include "ui/results/substitute_foundation_model.h"
#include "ui/widgets/column_widths.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/screen_fit.h"

namespace tervana {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QLabel* Underlined(const char* text, QWidget* parent) {
    auto* l = new QLabel(Utf8(text), parent);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

// Red when the condition is present and nonzero; an absent condition or 0 gives black.
QString Colour(const OptI& condition) {
    return condition.value_or(0) != 0 ? QStringLiteral("color: rgb(255, 0, 0);")
                                      : QStringLiteral("color: rgb(0, 0, 0);");
}

}  // namespace

// The pile count prints as a plain integer, and the five dimensions print with two decimals and
// the given separator.
GroupFigures GroupFiguresOf(const CalculationContext& c, char separator) {
    auto two = [separator](double v) {
        return QString::fromStdString(FormatNumber(2, v, separator));
    };
    return {QString::number(c.pile_count), two(c.group_length), two(c.group_width), two(c.srednica),
            two(c.fz_perimeter),           two(c.fz_area)};
}

SubstituteFoundationWindow::SubstituteFoundationWindow(char separator, CurrentLength* current,
                                                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      separator_(separator),
      current_(current) {
    setObjectName(QStringLiteral("SubstituteFoundationWindow"));
    setWindowTitle(Utf8("Analiza fundamentu zastępczego"));
    setModal(false);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildGridBox(), 1);
    layout->addWidget(buildGroupBox());
    resize(SizeWithinScreen(this, QSize(564, 602)));
    KeepWithinScreen(this);

    // model_ and grid_ already exist here, since buildGridBox ran above, so the lambda and attach
    // can use them.
    connect(current_, &CurrentLength::rowsChanged, this, [this] {
        model_->setRows(current_->rows());
        fitColumns();
    });
    connect(current_, &CurrentLength::currentRowChanged, this,
            &SubstituteFoundationWindow::refreshVerdicts);
    // Loads the rows the shared length already holds; the rowsChanged signal only covers later
    // changes.
    model_->setRows(current_->rows());
    current_->attach(grid_);
    // Fills the verdicts for whichever length is current when the window opens.
    refreshVerdicts();
}

QWidget* SubstituteFoundationWindow::buildGridBox() {
    auto* box = new QGroupBox(
        Utf8(" Analiza nośności fundamentu zastępczego i nośności grupy pali "), this);
    model_ = new SubstituteFoundationModel(separator_, this);
    grid_ = new GridView(box);
    grid_->setObjectName(QStringLiteral("FoundationGrid"));
    grid_->setModel(model_);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    grid_->setFont(tahoma);
    grid_->horizontalHeader()->setFont(tahoma);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setHighlightSections(false);
    // Leaves room for the two-line headers, with the symbol over the unit.
    grid_->horizontalHeader()->setFixedHeight(2 * grid_->fontMetrics().height() + 8);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < SubstituteFoundationModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, SubstituteFoundationModel::columnWidth(c));
    auto* v = new QVBoxLayout(box);
    v->addWidget(grid_);
    return box;
}

QWidget* SubstituteFoundationWindow::buildGroupBox() {
    auto* box = new QGroupBox(Utf8(" Analiza nośności grupy pali "), this);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->addWidget(Underlined("Charakterystyka grupy palowej:", box), 0, 0, 1, 4);
    // Each line's name becomes its value label's object name, which figure() looks up later, so a
    // name changed here must change in showCalculation too.
    const struct {
        const char* label;
        const char* symbol;
        const char* name;
        const char* unit;
    } lines[] = {
        {"Liczba pali w grupie:", "n =", "n", ""},
        {"Długość grupy pali:", "A =", "A", "m"},
        {"Szerokość grupy pali:", "B =", "B", "m"},
        {"Średnica pala/długość boku:", "d =", "d", "m"},
        {"Długość obrysu grupy pali:", "L = 2·(A+d) + 2·(B+d) = ", "L", "m"},
        {"Powierzchnia obrysu grupy pali:", "P = (A+d)·(B+d) = ", "P", "m²"},
    };
    int row = 1;
    for (const auto& l : lines) {
        auto* symbol = new QLabel(Utf8(l.symbol), box);
        symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new QLabel(box);
        value->setObjectName(QLatin1String(l.name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reserves room for a figure of six digits and two decimals, so the value column doesn't
        // change width when texts are set.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000000,00")));
        g->addWidget(new QLabel(Utf8(l.label), box), row, 0);
        g->addWidget(symbol, row, 1);
        g->addWidget(value, row, 2);
        g->addWidget(new QLabel(Utf8(l.unit), box), row, 3);
        ++row;
    }
    // Spare width goes to the label and unit columns, so the symbol and value columns stay at
    // their natural width.
    g->setColumnStretch(0, 1);
    g->setColumnStretch(3, 1);

    auto* v = new QVBoxLayout(box);
    v->setSpacing(3);
    v->addLayout(g);
    v->addSpacing(4);
    v->addWidget(new QLabel(
        Utf8("NtFz = nośność pobocznicy obrysu grupy pali + nośność podstawy obrysu grupy pali"),
        box));
    v->addWidget(new QLabel(Utf8("NwFz = nośność pobocznicy obrysu grupy pali"), box));
    v->addSpacing(4);
    uwaga4_ = new QLabel(box);
    uwaga4_->setObjectName(QStringLiteral("Uwaga4"));
    uwaga5_ = new QLabel(box);
    uwaga5_->setObjectName(QStringLiteral("Uwaga5"));
    for (QLabel* l : {uwaga4_, uwaga5_})
        l->setWordWrap(true);
    v->addWidget(Underlined("Nośność grupy palowej na wciskanie  n· Ntgr", box));
    v->addWidget(uwaga4_);
    v->addWidget(Underlined("Nośność grupy palowej na wyciąganie  n· Nwgr", box));
    v->addWidget(uwaga5_);
    return box;
}

// Finds the value label by the object name set in buildGroupBox; it returns nullptr when no child
// label has that name.
QLabel* SubstituteFoundationWindow::figure(const char* symbol) const {
    return findChild<QLabel*>(QLatin1String(symbol));
}

void SubstituteFoundationWindow::showCalculation(const CalculationContext& context, int precision) {
    const GroupFigures f = GroupFiguresOf(context, separator_);
    figure("n")->setText(f.n);
    figure("A")->setText(f.A);
    figure("B")->setText(f.B);
    figure("d")->setText(f.d);
    figure("L")->setText(f.L);
    figure("P")->setText(f.P);
    // setPrecision also refits the columns to the reformatted capacities.
    setPrecision(precision);
    refreshVerdicts();
}

void SubstituteFoundationWindow::setPrecision(int precision) {
    model_->setPrecision(precision);
    fitColumns();
}

void SubstituteFoundationWindow::fitColumns() {
    FitColumnWidths(grid_, &SubstituteFoundationModel::columnWidth);
}

void SubstituteFoundationWindow::refreshVerdicts() {
    // With no current length, both notes become empty and black.
    const OutputRow* row = current_->current();
    uwaga4_->setText(row ? QString::fromStdString(row->Uwaga4.value_or("")) : QString());
    uwaga5_->setText(row ? QString::fromStdString(row->Uwaga5.value_or("")) : QString());
    uwaga4_->setStyleSheet(Colour(row ? row->Warunek4 : OptI{}));
    uwaga5_->setStyleSheet(Colour(row ? row->Warunek5 : OptI{}));
}

}  // namespace tervana
