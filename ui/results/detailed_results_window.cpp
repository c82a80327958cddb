#include "ui/results/detailed_results_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ec7_warnings.h"
#include "reports/ec7/ec7_report.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "ui/results/calc_table_model.h"
#include "ui/results/out_of_date_line.h"
#include "ui/widgets/column_widths.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/report_table_model.h"
#include "ui/widgets/screen_fit.h"

namespace tervana {

namespace {

QLabel* Heading(const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

// Arial Narrow 8 pt, or the nearest narrow face this desktop has: the 31 columns are meant
// to fit the window's width.
QFont GridFont() {
    QFont f;
    if (QFontDatabase::hasFamily(QStringLiteral("Arial Narrow")))
        f.setFamily(QStringLiteral("Arial Narrow"));
    else
        f.setStretch(QFont::Condensed);
    f.setPointSize(8);
    return f;
}

}  // namespace

int DetailedResultsHeight(bool group) {
    return group ? kDetailedHeightGroup : kDetailedHeightSingle;
}

int DetailedResultsHeight(bool group, int available) {
    return std::min(DetailedResultsHeight(group), std::max(available, 0));
}

int DetailedResultsWidth(int available, int frame) {
    return std::max(std::min(kDetailedWidth, available - std::max(frame, 0)), 0);
}

DetailedResultsWindow::DetailedResultsWindow(char separator, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), separator_(separator) {
    setObjectName(QStringLiteral("DetailedResultsWindow"));
    setWindowTitle(QStringLiteral("Wyniki szczegółowe"));
    buildMenu();

    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    QPalette white = central->palette();
    white.setColor(QPalette::Window, Qt::white);
    central->setPalette(white);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(4);

    pileModel_ = new CalcTableModel(CalcTableModel::View::Pile, separator_, this);
    foundationModel_ =
        new CalcTableModel(CalcTableModel::View::SubstituteFoundation, separator_, this);
    outOfDate_ = NewOutOfDateLine(central);
    v->addWidget(outOfDate_);
    v->addWidget(Heading("Nośność pala - tablica wyników szczegółowych", central));
    pileGrid_ =
        buildGrid(pileModel_, CalcTableModel::columnWidth(CalcTableModel::View::Pile), "PileGrid");
    v->addWidget(pileGrid_, 1);

    foundationPart_ = new QWidget(central);
    auto* fv = new QVBoxLayout(foundationPart_);
    fv->setContentsMargins(0, 6, 0, 0);
    fv->setSpacing(4);
    fv->addWidget(
        Heading("Nośność fundamentu zastępczego - tablica wyników szczegółowych", foundationPart_));
    foundationGrid_ = buildGrid(
        foundationModel_, CalcTableModel::columnWidth(CalcTableModel::View::SubstituteFoundation),
        "FoundationGrid");
    foundationGrid_->setParent(foundationPart_);
    fv->addWidget(foundationGrid_, 1);
    v->addWidget(foundationPart_, 1);

    ec7Part_ = new QWidget(central);
    auto* ev = new QVBoxLayout(ec7Part_);
    ev->setContentsMargins(0, 6, 0, 0);
    ev->setSpacing(4);
    ev->addWidget(Heading("Weryfikacja wg PN-EN 1997-1 - nośność pala dla każdej długości",
                          ec7Part_));
    ec7Method_ = new QLabel(ec7Part_);
    ec7Method_->setWordWrap(true);
    ev->addWidget(ec7Method_);
    ec7Model_ = new ReportTableModel(this);
    ec7Grid_ = new QTableView(ec7Part_);
    ec7Grid_->setObjectName(QStringLiteral("Ec7Grid"));
    ec7Grid_->setModel(ec7Model_);
    ec7Grid_->setFont(GridFont());
    ec7Grid_->verticalHeader()->hide();
    ec7Grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ev->addWidget(ec7Grid_, 1);
    ec7Part_->hide();
    v->addWidget(ec7Part_, 1);

    savingPanel_ = new QWidget(central);
    savingPanel_->setObjectName(QStringLiteral("SavingPanel"));
    auto* h = new QHBoxLayout(savingPanel_);
    h->addWidget(new QLabel(QStringLiteral("Zapisywanie do pliku "), savingPanel_));
    progress_ = new QProgressBar(savingPanel_);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    h->addWidget(progress_, 1);
    savingPanel_->hide();
    v->addWidget(savingPanel_);

    setCentralWidget(central);
    resize(kDetailedWidth, 683);
    fitToScreen();
    // Once framed, the window's own frame replaces the main window's in its height.
    KeepWithinScreen(this, [this] {
        applyHeight();
        fitToScreen();
    });
}

// NOTE: the designed 1306 pixels do not fit a 1280-pixel screen, where the right edge with
// the close button was out of reach; the window is made narrower there and kept on screen.
void DetailedResultsWindow::fitToScreen() {
    const QMargins frame = FrameMargins(this);
    const int fitted =
        DetailedResultsWidth(AvailableArea(this).width(), frame.left() + frame.right());
    if (width() != fitted)
        resize(fitted, height());
    FitIntoScreen(this);
}

void DetailedResultsWindow::buildMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Wyniki"));
    print_ = menu->addAction(QStringLiteral("Drukuj"));
    print_->setObjectName(QStringLiteral("PrintAction"));
    print_->setShortcut(QKeySequence::Print);
    // Enabled by the main window once its print window is connected.
    print_->setEnabled(false);
    QAction* xls = menu->addAction(QStringLiteral("Zapisz do pliku XLSX"));
    xls->setObjectName(QStringLiteral("ExportAction"));
    connect(xls, &QAction::triggered, this, &DetailedResultsWindow::exportToSpreadsheet);
    menu->addSeparator();
    QAction* close = menu->addAction(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("CloseAction"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

QTableView* DetailedResultsWindow::buildGrid(CalcTableModel* model, int columnWidth,
                                             const char* name) {
    auto* grid = new GridView(this);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setFont(GridFont());
    grid->horizontalHeader()->setFont(GridFont());
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    // The panels hold two lines: the symbol and the unit.
    const int headerHeight = 2 * grid->horizontalHeader()->fontMetrics().height() + 8;
    grid->horizontalHeader()->setFixedHeight(headerHeight);
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnWidth(c, columnWidth);
    // The window's heights decide how much of a grid is seen; its own size hint must not
    // push the window past them.
    grid->setMinimumHeight(headerHeight + 3 * grid->verticalHeader()->defaultSectionSize());
    return grid;
}

void DetailedResultsWindow::showCalculation(const CalculationResult& result) {
    result_ = result;
    group_ = result.context.group;
    calculated_ = true;
    pileModel_->setRows(result.calc);
    foundationModel_->setRows(group_ ? result.calc : std::vector<CalcRow>{});
    FitColumnWidths(pileGrid_,
                    [](int) { return CalcTableModel::columnWidth(CalcTableModel::View::Pile); });
    FitColumnWidths(foundationGrid_, [](int) {
        return CalcTableModel::columnWidth(CalcTableModel::View::SubstituteFoundation);
    });
    foundationPart_->setVisible(group_);
    // The hidden lower grid must leave the minimum size before the window is made shorter.
    centralWidget()->layout()->activate();
    layout()->activate();
    applyHeight();
}

void DetailedResultsWindow::showEc7(const Ec7Verification* verification) {
    ec7_ = verification ? std::optional<Ec7Verification>(*verification) : std::nullopt;
    const bool shown = verification && verification->ran;
    ec7Model_->setTable(shown ? Ec7Table(*verification, separator_) : ReportTable{});
    ec7Method_->setText(QString::fromStdString(Ec7MethodLine(separator_)));
    ec7Grid_->resizeColumnsToContents();
    ec7Part_->setVisible(shown);
    centralWidget()->layout()->activate();
    applyHeight();
}

void DetailedResultsWindow::applyHeight() {
    if (!calculated_)
        return;  // the window keeps its designed size until the first calculation
    // The heights are those of the whole window, frame included where the desktop has one;
    // the frame is known only once the window is shown, so showing applies them again.
    // NOTE: the group's 728 pixels left no room for a desktop panel on a 768-pixel screen;
    // the height is cut to the screen's available area (and the window kept inside it).
    // NOTE: before the desktop had framed the window its frame counted as none, so a group's
    // window came out a title bar taller than its 728 pixels and reached past the screen's
    // bottom; the frame of the main window stands in for its own until then.
    const QMargins frame = FrameMargins(this);
    const int available = AvailableArea(this).height();
    const int ec7 = ec7Part_->isVisibleTo(this) ? kDetailedEc7Height : 0;
    resize(width(), std::min(DetailedResultsHeight(group_) + ec7, std::max(available, 0)) -
                        (frame.top() + frame.bottom()));
    fitToScreen();
}

void DetailedResultsWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    applyHeight();
    fitToScreen();
}

void DetailedResultsWindow::showWithFocus() {
    show();
    raise();
    activateWindow();
    pileGrid_->setFocus();
    if (!pileGrid_->currentIndex().isValid() && pileModel_->rowCount() > 0)
        pileGrid_->setCurrentIndex(pileModel_->index(0, 0));
}

void DetailedResultsWindow::advanceProgress(int step) {
    progress_->setValue(std::min(progress_->value() + step, progress_->maximum()));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DetailedResultsWindow::exportToSpreadsheet() {
    if (ready_ && !ready_())
        return;
    pileGrid_->setEnabled(false);
    foundationGrid_->setEnabled(false);
    savingPanel_->show();
    SheetCells cells = DetailedTableCells(result_, [this](int step) { advanceProgress(step); });
    if (ec7_)
        AppendEc7DetailedCells(cells, *ec7_);
    const WorkbookOutcome outcome =
        OpenInSpreadsheet(cells,
                          {projectFile_ ? projectFile_() : std::filesystem::path(),
                           QStringLiteral("wyniki szczegółowe"),
                           unsavedFolder_ ? unsavedFolder_() : QString()},
                          this, chooseName_);
    if (outcome.done())
        emit fileSaved(outcome.confirmation());
    savingPanel_->hide();
    progress_->setValue(0);
    pileGrid_->setEnabled(true);
    foundationGrid_->setEnabled(true);
}

void DetailedResultsWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void DetailedResultsWindow::setOutOfDate(bool outOfDate) {
    outOfDate_->setVisible(outOfDate);
    setWindowTitle(outOfDate ? QStringLiteral("Wyniki szczegółowe (nieaktualne)")
                             : QStringLiteral("Wyniki szczegółowe"));
}

}  // namespace tervana
