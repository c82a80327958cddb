#include "ui/results/project_summary_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "files/disk.h"
#include "files/file_error.h"
#include "files/output_identity.h"
#include "reports/ec7/ec7_boreholes.h"
#include "reports/ec7/ec7_report.h"
#include "reports/print/page_painter.h"
#include "reports/print/pdf_file.h"
#include "reports/print/table_pdf.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/spreadsheet/xlsx_workbook.h"
#include "reports/tables/summary_table.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/widgets/background_batch.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/report_table_model.h"
#include "ui/widgets/screen_fit.h"

namespace tervana {

namespace {

QString Utf8(const std::string& s) {
    return QString::fromStdString(s);
}

QString ProjectFilter() {
    return QStringLiteral("Pliki projektów (*.pal)");
}

// A column of names is cut at this width (its whole text in the tooltip of the cell).
constexpr int kNameColumnWidth = 180;

// Only the verdict, the last column, wraps: a name longer than its column ends in "…" (the
// whole of it in the cell's tooltip), so a row is as high as its verdict.
class VerdictWrapsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != index.model()->columnCount() - 1)
            option->features &= ~QStyleOptionViewItem::WrapText;
    }
};

QString Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out << Utf8(line);
    return out.join(QLatin1Char('\n'));
}

}  // namespace

ProjectSummaryWindow::ProjectSummaryWindow(char separator, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      separator_(separator) {
    setObjectName(QStringLiteral("ProjectSummaryWindow"));
    setWindowTitle(QStringLiteral("Zestawienie projektów"));
    setModal(false);
    batch_ = new BackgroundBatch(this);
    model_ = new ReportTableModel(this);

    auto* layout = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    auto* files = new QPushButton(QStringLiteral("Dodaj pliki ..."), this);
    files->setObjectName(QStringLiteral("SummaryAddFiles"));
    auto* folder = new QPushButton(QStringLiteral("Dodaj folder ..."), this);
    folder->setObjectName(QStringLiteral("SummaryAddFolder"));
    auto* clearList = new QPushButton(QStringLiteral("Wyczyść"), this);
    clearList->setObjectName(QStringLiteral("SummaryClear"));
    stop_ = new QPushButton(QStringLiteral("Zatrzymaj"), this);
    stop_->setObjectName(QStringLiteral("SummaryStop"));
    stop_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("SummaryProgress"));
    progress_->setFormat(QStringLiteral("%v z %m"));
    // NOTE: "0 z 1" stood there before any file was added; the count shows once there is
    // work to count.
    progress_->setTextVisible(false);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    commands->addWidget(files);
    commands->addWidget(folder);
    commands->addWidget(clearList);
    commands->addWidget(stop_);
    commands->addWidget(progress_, 1);
    layout->addLayout(commands);
    boreholesMode_ = new QCheckBox(
        QStringLiteral("Jeden pal w kilku otworach – weryfikacja wg PN-EN 1997-1"), this);
    boreholesMode_->setObjectName(QStringLiteral("SummaryBoreholes"));
    layout->addWidget(boreholesMode_);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("SummaryHeading"));
    layout->addWidget(heading_);
    // The projects over the verification of one pile in several boreholes: the user moves the
    // line between them.
    split_ = new QSplitter(Qt::Vertical, this);
    split_->setObjectName(QStringLiteral("SummarySplit"));
    split_->setChildrenCollapsible(false);
    grid_ = new GridView(split_);
    grid_->setObjectName(QStringLiteral("SummaryGrid"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // NOTE: the verdicts were cut at the column's edge; they wrap, and the row grows for them.
    grid_->setWordWrap(true);
    grid_->setItemDelegate(new VerdictWrapsDelegate(grid_));
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    split_->addWidget(grid_);

    // The verification of one pile over the listed projects, shown while the mode is on.
    boreholesPart_ = new QWidget(split_);
    auto* part = new QVBoxLayout(boreholesPart_);
    part->setContentsMargins(0, 0, 0, 0);
    boreholesLines_ = new QLabel(boreholesPart_);
    boreholesLines_->setObjectName(QStringLiteral("SummaryBoreholesLines"));
    boreholesLines_->setWordWrap(true);
    boreholesLines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The lines scroll beside the table rather than push it out of the window.
    auto* lines = new QScrollArea(boreholesPart_);
    lines->setObjectName(QStringLiteral("SummaryBoreholesLinesArea"));
    lines->setWidgetResizable(true);
    lines->setFrameShape(QFrame::NoFrame);
    lines->setWidget(boreholesLines_);
    part->addWidget(lines, 1);
    boreholesModel_ = new ReportTableModel(this);
    boreholesGrid_ = new GridView(boreholesPart_);
    boreholesGrid_->setObjectName(QStringLiteral("SummaryBoreholesGrid"));
    boreholesGrid_->setModel(boreholesModel_);
    boreholesGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    boreholesGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    part->addWidget(boreholesGrid_, 2);
    boreholesShortest_ = new QLabel(boreholesPart_);
    boreholesShortest_->setObjectName(QStringLiteral("SummaryBoreholesShortest"));
    boreholesShortest_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    part->addWidget(boreholesShortest_);
    boreholesPart_->setVisible(false);
    split_->addWidget(boreholesPart_);
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 1);
    layout->addWidget(split_, 1);

    auto* saves = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SummaryStatus"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path neither widens the window nor pushes the buttons out.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    saves->addWidget(status_, 1);
    const struct {
        const char* name;
        const char* caption;
        const char* title;
        const char* filter;
        const char* suffix;
    } formats[] = {
        {"SummaryCsv", "Zapisz do pliku CSV ...", "Zapis zestawienia (CSV)", "Pliki CSV (*.csv)",
         ".csv"},
        {"SummaryXlsx", "Zapisz do pliku XLSX ...", "Zapis zestawienia (arkusz)",
         "Pliki XLSX (*.xlsx)", ".xlsx"},
        {"SummaryPdf", "Zapisz do pliku PDF ...", "Zapis zestawienia (PDF)", "Pliki PDF (*.pdf)",
         ".pdf"},
    };
    for (const auto& f : formats) {
        auto* button = new QPushButton(QString::fromUtf8(f.caption), this);
        button->setObjectName(QString::fromUtf8(f.name));
        button->setEnabled(false);
        const QString title = QString::fromUtf8(f.title), filter = QString::fromUtf8(f.filter);
        const char* suffix = f.suffix;
        connect(button, &QPushButton::clicked, this,
                [this, title, filter, suffix] { save(title, filter, suffix); });
        saves->addWidget(button);
        saveButtons_.push_back(button);
    }
    layout->addLayout(saves);
    resize(SizeWithinScreen(this, QSize(1280, 700)));
    KeepWithinScreen(this);

    connect(files, &QPushButton::clicked, this, [this] {
        std::vector<std::filesystem::path> paths;
        for (const QString& f : askOpenFileNames())
            paths.emplace_back(f.toStdString());
        addPaths(paths);
    });
    connect(folder, &QPushButton::clicked, this, [this] {
        const QString f = askFolder();
        if (!f.isEmpty())
            addPaths({std::filesystem::path(f.toStdString())});
    });
    connect(boreholesMode_, &QCheckBox::toggled, this, &ProjectSummaryWindow::setBoreholes);
    connect(clearList, &QPushButton::clicked, this, &ProjectSummaryWindow::clear);
    connect(stop_, &QPushButton::clicked, this, &ProjectSummaryWindow::stop);
    connect(batch_, &BackgroundBatch::progressed, this,
            [this](std::size_t done, std::size_t) { progressed(done); });
    connect(batch_, &BackgroundBatch::finished, this, [this] {
        endBatch(batchRows_.size());
        calculatePending();  // files added while the batch ran
    });
}

ProjectSummaryWindow::~ProjectSummaryWindow() {
    batch_->cancel();
}

void ProjectSummaryWindow::setFreshProject(std::function<Project()> fresh) {
    fresh_ = std::move(fresh);
}

void ProjectSummaryWindow::showWithPrecision(int precision) {
    precision_ = precision;
    showRows();
    show();
    raise();
    activateWindow();
}

bool ProjectSummaryWindow::busy() const {
    return batch_->running();
}

void ProjectSummaryWindow::addPaths(const std::vector<std::filesystem::path>& paths) {
    status_->clear();  // the file saved holds the list as it was
    const std::vector<std::filesystem::path> files = CollectProjectFiles(paths);
    if (files.empty() && !paths.empty()) {
        showError(QStringLiteral("Brak plików projektów (.pal) w wybranym folderze."));
        return;
    }
    pending_.insert(pending_.end(), files.begin(), files.end());
    if (!batch_->running())
        calculatePending();
}

void ProjectSummaryWindow::setBoreholes(bool on) {
    status_->clear();
    {
        const QSignalBlocker quiet(boreholesMode_);
        boreholesMode_->setChecked(on);
    }
    bool lacking = on && batch_->running() && !batchCharacteristic_;
    for (const SummaryRow& r : rows_)
        lacking = lacking || (on && r.failure == SummaryFailure::None && !r.ec7Resistances);
    if (!lacking) {
        showRows();
        return;
    }
    // Every file of the list in its place, the running batch's and the waiting ones after.
    std::vector<std::filesystem::path> files;
    for (const SummaryRow& r : rows_)
        files.emplace_back(r.file);
    batch_->cancel();
    files.insert(files.end(), batchFiles_.begin(), batchFiles_.end());
    files.insert(files.end(), pending_.begin(), pending_.end());
    batchFiles_.clear();
    batchRows_.clear();
    rows_.clear();
    pending_ = std::move(files);
    calculatePending();
}

void ProjectSummaryWindow::clear() {
    status_->clear();
    batch_->cancel();
    pending_.clear();
    batchFiles_.clear();
    batchRows_.clear();
    rows_.clear();
    progress_->setTextVisible(false);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    showRows();
}

void ProjectSummaryWindow::stop() {
    if (!batch_->running())
        return;
    batch_->cancel();
    pending_.clear();
    endBatch(batch_->done());
}

void ProjectSummaryWindow::endBatch(std::size_t done) {
    rows_.insert(rows_.end(), batchRows_.begin(),
                 batchRows_.begin() + static_cast<std::ptrdiff_t>(done));
    batchRows_.clear();
    batchFiles_.clear();
    showRows();
}

void ProjectSummaryWindow::calculatePending() {
    if (pending_.empty())
        return;
    batchFiles_ = std::move(pending_);
    pending_.clear();
    batchRows_.assign(batchFiles_.size(), SummaryRow{});
    freshProject_ = fresh_ ? fresh_() : NewProjectAtStartup(0.9, false);
    batchCharacteristic_ = boreholesMode_->isChecked();
    progress_->setRange(0, static_cast<int>(batchFiles_.size()));
    progress_->setValue(0);
    progress_->setTextVisible(true);
    // Every file is read into a project of its own: the jobs share only the fresh project, which
    // they copy.
    batch_->start(batchFiles_.size(), [this, characteristic = batchCharacteristic_](std::size_t i) {
        batchRows_[i] =
            SummarizeProjectFile(batchFiles_[i], freshProject_, separator_, characteristic);
    });
    showRows();
}

// The grid names each file without its folder (the saved tables keep the paths as added).
ReportTable ProjectSummaryWindow::gridTable(const std::vector<SummaryRow>& rows) const {
    ReportTable table = SummaryTable(rows, precision_, separator_);
    for (TableRow& row : table.rows)
        row.cells[0].text = std::filesystem::path(row.cells[0].text).filename().string();
    return table;
}

void ProjectSummaryWindow::showTable(const std::vector<SummaryRow>& rows) {
    model_->setTable(gridTable(rows));
    fitColumns();
    grid_->resizeRowsToContents();
}

void ProjectSummaryWindow::fitColumns() {
    const int last = model_->columnCount() - 1;
    if (last < 0)
        return;
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->resizeColumnsToContents();
    int others = 0;
    for (int c = 0; c < last; ++c) {
        bool empty = true;
        for (int r = 0; r < model_->rowCount() && empty; ++r)
            empty = model_->index(r, c).data().toString().isEmpty();
        // Ntgr … NwFz of single piles: nothing to show (the saved tables keep the columns).
        grid_->setColumnHidden(c, empty && model_->rowCount() > 0);
        if (grid_->columnWidth(c) > kNameColumnWidth)
            grid_->setColumnWidth(c, kNameColumnWidth);
        if (!grid_->isColumnHidden(c))
            others += grid_->columnWidth(c);
    }
    // The stretched section follows the grid's width; when the others leave less than the
    // verdict needs, it keeps that width and the grid scrolls.
    const int verdict = grid_->fontMetrics().averageCharWidth() * 48;
    const bool room = grid_->viewport()->width() - others >= verdict;
    grid_->setColumnWidth(last, verdict);
    grid_->horizontalHeader()->setStretchLastSection(room);
}

void ProjectSummaryWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    fitColumns();
    grid_->resizeRowsToContents();
}

// NOTE: the whole table was made again for every finished file, which over thousands of files
// took minutes; the rows finished since the last refresh are added at its end.
void ProjectSummaryWindow::progressed(std::size_t done) {
    progress_->setValue(static_cast<int>(done));
    if (done <= shown_)
        return;
    const std::vector<SummaryRow> fresh(batchRows_.begin() + static_cast<std::ptrdiff_t>(shown_),
                                        batchRows_.begin() + static_cast<std::ptrdiff_t>(done));
    const int first = model_->rowCount();
    model_->appendRows(gridTable(fresh).rows);
    shown_ = done;
    fitColumns();
    // The verdicts wrap: each new row grows for its own, and the rows shown keep theirs.
    for (int row = first; row < model_->rowCount(); ++row)
        grid_->resizeRowToContents(row);
}

void ProjectSummaryWindow::showRows() {
    showTable(rows_);
    // The rows a running batch has finished follow the list's.
    shown_ = 0;
    if (batch_->running())
        progressed(batch_->done());
    heading_->setText(rows_.empty() ? QString() : Utf8(SummaryHeading(rows_)));
    for (QPushButton* b : saveButtons_)
        b->setEnabled(!rows_.empty() && !batch_->running());
    stop_->setEnabled(batch_->running());
    showBoreholes();
}

// The verification waits for the whole list: over part of it, its mean and minimum would be
// another pile's.
void ProjectSummaryWindow::showBoreholes() {
    const bool on = boreholesMode_->isChecked();
    if (on && !boreholesPart_->isVisible()) {
        // Several projects stay in view over the verification, which takes the larger part.
        const int room = split_->height();
        split_->setSizes({room * 2 / 5, room - room * 2 / 5});
    }
    boreholesPart_->setVisible(on);
    boreholes_.reset();
    if (on && !batch_->running() && !rows_.empty())
        boreholes_ = VerifyBoreholes(rows_);
    if (!boreholes_) {
        boreholesLines_->clear();
        boreholesModel_->setTable(ReportTable{});
        boreholesShortest_->clear();
        return;
    }
    const Ec7Verification& v = boreholes_->verification;
    boreholesLines_->setText(Utf8(kEc7BoreholesHeading) + QLatin1Char('\n') +
                             Lines(Ec7BoreholesHeaderLines(*boreholes_, separator_)));
    boreholesModel_->setTable(Ec7Table(v, separator_));
    boreholesGrid_->resizeColumnsToContents();
    boreholesShortest_->setText(v.ran ? Lines(Ec7ShortestLines(v, std::nullopt, separator_, false))
                                      : QString());
}

QString ProjectSummaryWindow::projectFolder() const {
    return ProjectFolder(projectFile_ ? projectFile_() : std::filesystem::path(),
                         unsavedFolder_ ? unsavedFolder_() : QString());
}

void ProjectSummaryWindow::save(const QString& title, const QString& filter, const char* suffix) {
    // With the mode on the window saves the verification's table; when there is none, why.
    if (boreholes_ && !boreholes_->verification.ran) {
        showError(Lines(Ec7BoreholesHeaderLines(*boreholes_, separator_)));
        return;
    }
    const QString folder = projectFolder();
    QString file = askSaveFileName(
        title, filter,
        folder + QStringLiteral("/zestawienie projektów") + QString::fromUtf8(suffix));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QString::fromUtf8(suffix), Qt::CaseInsensitive))
        file += QString::fromUtf8(suffix);
    const std::string path = file.toStdString();
    std::vector<std::filesystem::path> inputs = {projectFile_ ? projectFile_()
                                                              : std::filesystem::path()};
    for (const SummaryRow& row : rows_)
        inputs.emplace_back(row.file);
    if (const std::string clash = OutputClash(inputs, {path}); !clash.empty()) {
        showError(QString::fromStdString(clash));
        return;
    }
    ReportTable table = SummaryTable(rows_, precision_, separator_);
    const char* workbookTitle = kSummaryTitle;
    const char* band = kSummaryBandSuffix;
    std::string heading = SummaryHeading(rows_);
    if (boreholes_) {
        const Ec7Verification& v = boreholes_->verification;
        table = Ec7BoreholesDocument(*boreholes_, separator_);
        workbookTitle = kEc7BoreholesTitle;
        band = kEc7BoreholesBandSuffix;
        heading = Ec7BoreholesProjects(v);
    }
    try {
        if (file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
            WriteFileAtomically(path, TableCsv(table, separator_));
        } else if (file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
            WriteXlsxWorkbook(path, ReportTableCells(workbookTitle, table));
        } else {
            WritePdfFile(path, TablePdf(table, band, heading, TodaysDate()));
        }
    } catch (const FileError& e) {
        showError(QString::fromUtf8(e.what()));
        return;
    }
    const QString confirmation = QStringLiteral("Zapisano plik %1.").arg(file);
    status_->setText(confirmation);
    status_->setToolTip(confirmation);
    emit fileSaved(confirmation);
}

QStringList ProjectSummaryWindow::askOpenFileNames() {
    return QFileDialog::getOpenFileNames(
        this, QStringLiteral("Projekty do zestawienia"),
        projectFolder(), ProjectFilter());
}

QString ProjectSummaryWindow::askFolder() {
    return QFileDialog::getExistingDirectory(
        this, QStringLiteral("Folder z projektami"),
        projectFolder());
}

QString ProjectSummaryWindow::askSaveFileName(const QString& title, const QString& filter,
                                              const QString& suggested) {
    return QFileDialog::getSaveFileName(this, title, suggested, filter);
}

void ProjectSummaryWindow::showError(const QString& text) {
    QMessageBox::critical(this, windowTitle(), text);
}

void ProjectSummaryWindow::hideEvent(QHideEvent* e) {
    // Closing the window stops the batch as "Zatrzymaj" does.
    stop();
    QDialog::hideEvent(e);
}

}  // namespace tervana
