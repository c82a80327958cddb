/*
 * Builds the calculation page from top to bottom: a caption with a restore button over the
 * normative grid, then the interpolation, scope and analysis boxes, then the calculate and
 * variants buttons. Each input is tied to the Project through ProjectBinder. The grid's key
 * presses go to NormativeGridKeyPress with the project and separator taken at construction. The
 * grid and the restore button start hidden, and showCompleteness later sets the caption and the
 * grid's visibility. The buttons get no handlers here and are reached through the accessors.
 */
#include "ui/main/page_obliczenia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/project.h"
#include "ui/main/grid_views.h"
#include "ui/main/normative_table_model.h"
#include "ui/main/page_binder.h"
#include "ui/rules/grid_keys.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {

PageObliczenia::PageObliczenia(ProjectBinder* binder, NormativeTableModel* model, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabObliczenia"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);

    auto* head = new QHBoxLayout;
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("NormativeCaption"));
    caption_->setWordWrap(true);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    restore_ = new QPushButton(QStringLiteral("Przywróć wartości normowe parametrów"), this);
    restore_->setObjectName(QStringLiteral("RestoreButton"));
    restore_->setToolTip(QStringLiteral("Przywraca wartości domyślne tn"));
    // Its room is kept while it is hidden: the caption would wrap anew as it comes and goes,
    // and move the grid's rows under the pointer.
    QSizePolicy keep = restore_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    restore_->setSizePolicy(keep);
    // Starts hidden, and nothing in this page shows it; whoever holds restoreButton() decides when
    // it appears.
    restore_->hide();
    head->addWidget(caption_, 1);
    head->addWidget(restore_);
    page->addLayout(head);

    // Both are taken once and copied into the key lambda, so every key press uses this pointer and
    // separator rather than asking the binder again; the Project must outlive the grid.
    const Project* project = binder->project();
    const char separator = binder->separator();
    grid_ = new InputGridView(
        model,
        [project, separator](int row, int column, char32_t key) {
            return NormativeGridKeyPress(*project, row, column, key, separator);
        },
        false, this);
    grid_->setObjectName(QStringLiteral("DBGrid2"));
    // There is one width for each of columns 0 to 9. Column 1 is given 0 because the Stretch mode
    // set below makes it take whatever the other nine leave: 24+60+60+48+42+42+38+38+38 = 390
    // pixels are fixed. With the horizontal scroll bar off, these must fit the page.
    const int widths[] = {24, 0, 60, 60, 48, 42, 42, 38, 38, 38};
    for (int c = 0; c < 10; ++c)
        grid_->setColumnWidth(c, widths[c]);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Stays hidden until showCompleteness is called with gridVisible true; its stretch factor of 1
    // then gives it the spare height.
    grid_->hide();
    page->addWidget(grid_, 1);

    page->addWidget(buildInterpolationBox(binder));
    page->addWidget(buildScopeBox(binder));

    auto* analysis = Box(" Analiza warunków normowych ", this);
    auto* a = new QVBoxLayout(analysis);
    auto* check = new QCheckBox(analysis);
    check->setObjectName(QStringLiteral("CheckBox3"));
    const char* analysisText =
        "Wykonaj analizę warunków normowych dotyczących minimalnego zagłębienia pala w warstwie "
        "nośnej oraz warunków geotechnicznych pod podstawą pala";
    a->addWidget(WrappedCheck(check, analysisText, analysis));
    // The first lambda stores the box's state in loadCapacityAnalysis, and the second reads it
    // back.
    binder->bindButton(
        check, [](Project& p, bool checked) { p.loadCapacityAnalysis = checked; },
        [](const Project& p) { return p.loadCapacityAnalysis; });
    page->addWidget(analysis);

    // Neither button is connected here; callers reach them through calculateButton() and
    // variantsButton().
    calculate_ = new QPushButton(QStringLiteral("Wykonaj obliczenia nośności"), this);
    calculate_->setObjectName(QStringLiteral("BitBtn2"));
    calculate_->setMinimumHeight(32);
    variants_ = new QPushButton(QStringLiteral("Dobór pala ..."), this);
    variants_->setObjectName(QStringLiteral("PileVariantsButton"));
    variants_->setMinimumHeight(32);
    variants_->setToolTip(
        QStringLiteral("Porównanie rodzajów, technologii i wymiarów pala dla tego projektu"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate_, 1);
    buttons->addWidget(variants_);
    page->addLayout(buttons);
}

// Three exclusive choices set interpolationLevel to 1, 2 or 3 in the order shown, and the Edit10
// field sits beside the third. The first two rows span four columns, and column 3 stretches so the
// field and its unit stay at the left.
QWidget* PageObliczenia::buildInterpolationBox(ProjectBinder* binder) {
    auto* box = Box(" Poziom interpolacji oporów q i t ", this);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(2);
    auto* first = Option(
        "RadioButton15",
        "Gdy występuje tarcie negatywne lub warstwy nienośne bezpośrednio od poziomu terenu", box);
    auto* second = Option("RadioButton16", "Dla spągu każdej nienośnej warstwy gruntu", box);
    auto* third = Option("RadioButton17", "Przyjęty poziom interpolacji", box);
    binder->bindOption(first, &Project::interpolationLevel, 1);
    binder->bindOption(second, &Project::interpolationLevel, 2);
    binder->bindOption(third, &Project::interpolationLevel, 3);
    auto* level = Field(50, box);
    binder->bindField(level, InputField::Edit10);
    g->addWidget(first, 0, 0, 1, 4);
    g->addWidget(second, 1, 0, 1, 4);
    g->addWidget(third, 2, 0);
    g->addWidget(level, 2, 1);
    g->addWidget(Label("m ppt", box), 2, 2);
    g->setColumnStretch(3, 1);
    return box;
}

// The first two choices go through bindButton with ScopeOptionClicked(p, 1) and (p, 2), so a click
// runs that function instead of storing resultsScope directly. Their checked state is still read
// as resultsScope == 1 or == 2. The third choice is a plain bindOption storing 3. Both lambdas
// ignore the clicked flag, so clicking an option that is already chosen runs ScopeOptionClicked
// again.
QWidget* PageObliczenia::buildScopeBox(ProjectBinder* binder) {
    auto* box = Box(" Zakres obliczeń ", this);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(2);
    auto* whole = Option("RadioButton11",
                         "Oblicz nośność pala dla całego zdefiniowanego podłoża gruntowego", box);
    auto* range = Option("RadioButton3", "Oblicz nośność pala dla długości z przedziału od", box);
    auto* required = Option("RadioButton4", "Oblicz długość pala dla określonej nośności:", box);
    binder->bindButton(
        whole, [](Project& p, bool) { ScopeOptionClicked(p, 1); },
        [](const Project& p) { return p.resultsScope == 1; });
    binder->bindButton(
        range, [](Project& p, bool) { ScopeOptionClicked(p, 2); },
        [](const Project& p) { return p.resultsScope == 2; });
    binder->bindOption(required, &Project::resultsScope, 3);

    auto* from = Field(35, box);
    auto* to = Field(35, box);
    binder->bindField(from, InputField::Edit2);
    binder->bindField(to, InputField::Edit3);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(4);
    rangeRow->addWidget(range);
    rangeRow->addWidget(from);
    rangeRow->addWidget(Label("do", box));
    rangeRow->addWidget(to);
    rangeRow->addWidget(Label("m", box));
    rangeRow->addStretch(1);

    // These are kept as members so their captions can be changed through requiredNt() and
    // requiredNw(). A click passes 1 for Nt or 2 for Nw, with the new checked state, to
    // RequiredCapacityClicked. The shown state comes from minNtRequired or minNwRequired.
    requiredNt_ = Check("CheckBox1", "Wymagana nośność pala pojedynczego na wciskanie Nt", box);
    requiredNw_ = Check("CheckBox2", "Wymagana nośność pala pojedynczego na wyciąganie Nw", box);
    binder->bindButton(
        requiredNt_, [](Project& p, bool c) { RequiredCapacityClicked(p, 1, c); },
        [](const Project& p) { return p.minNtRequired; });
    binder->bindButton(
        requiredNw_, [](Project& p, bool c) { RequiredCapacityClicked(p, 2, c); },
        [](const Project& p) { return p.minNwRequired; });
    auto* nt = Field(55, box);
    auto* nw = Field(55, box);
    binder->bindField(nt, InputField::Edit7);
    binder->bindField(nw, InputField::Edit8);

    // Rows 0 to 2 span four columns. Rows 3 and 4 put the check box, the field and the kN unit in
    // columns 0 to 2, and column 3 takes the spare width.
    g->addWidget(whole, 0, 0, 1, 4);
    g->addLayout(rangeRow, 1, 0, 1, 4);
    g->addWidget(required, 2, 0, 1, 4);
    g->addWidget(requiredNt_, 3, 0);
    g->addWidget(nt, 3, 1);
    g->addWidget(Label("kN", box), 3, 2);
    g->addWidget(requiredNw_, 4, 0);
    g->addWidget(nw, 4, 1);
    g->addWidget(Label("kN", box), 4, 2);
    g->setColumnStretch(3, 1);
    return box;
}

// The caption wraps to as many lines as the text needs, while the hidden restore button keeps its
// room.
void PageObliczenia::showCompleteness(const QString& caption, bool gridVisible) {
    caption_->setText(caption);
    grid_->setVisible(gridVisible);
}

}  // namespace tervana
