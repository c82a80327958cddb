/*
 * Runs a set of pile variants for the open project and lists the results, least concrete first.
 * The tree of pile types and technologies, the sizes and base box and the capacity box feed
 * entries(). calculate() turns those entries into a form and a variant set, takes a fresh project
 * from the provider, clears results_, shown_ and the table, and starts one BackgroundBatch job per
 * variant. Each progress signal copies the first `done` slots of results_ into shown_, sorts them
 * and rebuilds the table. The CSV button writes that table, and a double click emits the shown
 * row. Cancelling the batch on hide and on destruction stops jobs from writing into members the
 * window no longer watches.
 */
#include "ui/results/pile_variants_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/output_identity.h"
#include "reports/tables/variants_table.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/widgets/background_batch.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/page_widgets.h"
#include "ui/widgets/report_table_model.h"
#include "ui/widgets/screen_fit.h"

namespace tervana {

namespace {

// Item data role that holds the pile-type code on top-level tree items and the technology code on
// their children. checkKind() and entries() read it back to match and report ticks.
constexpr int kKindRole = Qt::UserRole;

// QString::fromStdString reads the bytes as UTF-8, which suits the engine's Polish names and
// messages.
QString Utf8(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// The window flags make a standalone window with minimise and maximise buttons, and
// setModal(false) keeps the main window usable while variants run.
PileVariantsWindow::PileVariantsWindow(char separator, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      separator_(separator) {
    setObjectName(QStringLiteral("PileVariantsWindow"));
    setWindowTitle(QStringLiteral("Dobór pala"));
    setModal(false);
    // batch_ and model_ must exist before the connect calls and grid_->setModel below use them.
    batch_ = new BackgroundBatch(this);
    model_ = new ReportTableModel(this);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildKindsBox(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildSizesBox());
    right->addWidget(buildRequirementBox());
    top->addLayout(right, 1);
    layout->addLayout(top);

    auto* run = new QHBoxLayout;
    calculate_ = new QPushButton(QStringLiteral("Oblicz warianty"), this);
    calculate_->setObjectName(QStringLiteral("CalculateVariantsButton"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("VariantsProgress"));
    // Shows "done z total" once calculate() has work. The text stays hidden until then.
    progress_->setFormat(QStringLiteral("%v z %m"));
    // NOTE: "0 z 100" stood there before anything was asked; the count shows once there is
    // work to count.
    progress_->setTextVisible(false);
    // A 0..1 range with value 0 draws an empty bar. A 0..0 range would make Qt draw a busy
    // indicator instead.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    csv_ = new QPushButton(QStringLiteral("Zapisz do pliku CSV ..."), this);
    csv_->setObjectName(QStringLiteral("VariantsCsvButton"));
    // Stays disabled until a finished batch leaves at least one row in shown_.
    csv_->setEnabled(false);
    run->addWidget(calculate_);
    run->addWidget(progress_, 1);
    run->addWidget(csv_);
    layout->addLayout(run);

    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("VariantsNotes"));
    notes_->setWordWrap(true);
    layout->addWidget(notes_);

    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("VariantsGrid"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // NOTE: the notes were cut at the column's edge; they wrap, and the row grows for them.
    grid_->setWordWrap(true);
    // The last column stretches while the others stop at 320 px. As a result,
    // resizeColumnsToContents() in progressed() cannot widen a notes column past that, and wrapped
    // text makes the row taller instead.
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setMaximumSectionSize(320);
    grid_->setToolTip(QStringLiteral("Dwukrotne kliknięcie wiersza przenosi pal do projektu."));
    layout->addWidget(grid_, 1);
    layout->addWidget(new QLabel(
        QStringLiteral("Warianty uszeregowano według objętości betonu (dla grupy pali: całej "
                       "grupy). Dwukrotne kliknięcie wiersza przenosi pal do projektu."),
        this));
    resize(SizeWithinScreen(this, QSize(1100, 640)));
    KeepWithinScreen(this);

    connect(calculate_, &QPushButton::clicked, this, &PileVariantsWindow::calculate);
    connect(csv_, &QPushButton::clicked, this, &PileVariantsWindow::saveCsv);
    // Only `done` is used; the total equals variants_.size(), which calculate() already set as the
    // bar's maximum.
    connect(batch_, &BackgroundBatch::progressed, this,
            [this](std::size_t done, std::size_t) { progressed(done); });
    // calculate() disables Calculate while a batch runs, and this handler turns it back on
    // (hideEvent also does). CSV becomes available only if some variant reached the table.
    connect(batch_, &BackgroundBatch::finished, this, [this] {
        calculate_->setEnabled(true);
        csv_->setEnabled(!shown_.empty());
    });
    // The row number indexes shown_ directly because the model's table is always built from shown_
    // in the same order. The size check skips any row outside it.
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && static_cast<std::size_t>(index.row()) < shown_.size())
            emit variantChosen(shown_[static_cast<std::size_t>(index.row())]);
    });
}

// Jobs capture `this` and write into results_. Cancelling first keeps them from touching members
// that are being destroyed.
PileVariantsWindow::~PileVariantsWindow() {
    batch_->cancel();
}

// VariantPileKinds() is walked in order, and a new top-level item starts whenever pileType differs
// from the previous entry's. Kinds of one type must therefore be consecutive to share a parent.
// Auto-tristate lets the parent show the state of its technologies.
QWidget* PileVariantsWindow::buildKindsBox() {
    auto* box = Box(" Rodzaj pala i technologia wykonania ", this);
    auto* v = new QVBoxLayout(box);
    kinds_ = new QTreeWidget(box);
    kinds_->setObjectName(QStringLiteral("VariantKinds"));
    kinds_->setHeaderHidden(true);
    QTreeWidgetItem* type = nullptr;
    for (const PileKind& kind : VariantPileKinds()) {
        if (!type || type->data(0, kKindRole).toInt() != kind.pileType) {
            type = new QTreeWidgetItem(kinds_, {Utf8(PileTypeEntry(kind.pileType))});
            type->setData(0, kKindRole, kind.pileType);
            type->setFlags(type->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            type->setCheckState(0, Qt::Unchecked);
            type->setExpanded(true);
        }
        // A kind with technology 0 only creates or reuses its type item. A type that gets no
        // children is then ticked and reported on its own (see checkKind and entries).
        if (kind.technology == 0)
            continue;
        auto* technology = new QTreeWidgetItem(type, {Utf8(TechnologyName(kind.technology))});
        technology->setData(0, kKindRole, kind.technology);
        technology->setFlags(technology->flags() | Qt::ItemIsUserCheckable);
        technology->setCheckState(0, Qt::Unchecked);
    }
    kinds_->expandAll();
    v->addWidget(kinds_);
    return box;
}

// The default sizes are whole centimetres scaled by 10^-2 and formatted with two decimals and the
// window's separator. For example, 30 gives "0,30" when the separator is a comma. The standard
// precast sides are listed the same way.
QWidget* PileVariantsWindow::buildSizesBox() {
    auto* box = Box(" Wymiary pala ", this);
    auto* g = new QGridLayout(box);
    g->addWidget(Label("Średnice / szerokości boku pala [m]:", box), 0, 0, 1, 3);
    QStringList sizes;
    for (int cm : {30, 40, 50, 60})
        sizes << Utf8(FormatNumber(2, Decimal(cm, -2), separator_));
    // The text is handed on unparsed by entries(); ReadVariantForm in calculate() decides whether
    // it is valid.
    sizes_ = new QLineEdit(sizes.join(QStringLiteral("; ")), box);
    sizes_->setObjectName(QStringLiteral("VariantSizes"));
    sizes_->setToolTip(QStringLiteral("Wymiary oddzielone średnikami lub odstępami"));
    g->addWidget(sizes_, 1, 0, 1, 3);
    QStringList standard;
    for (int cm : StandardSectionSizes())
        standard << Utf8(FormatNumber(2, Decimal(cm, -2), separator_));
    auto* precast =
        new QLabel(QStringLiteral("Pal żelbetowy prefabrykowany: tylko przekroje typowe o boku ") +
                       standard.join(QStringLiteral(", ")) + QStringLiteral(" m."),
                   box);
    precast->setWordWrap(true);
    g->addWidget(precast, 2, 0, 1, 3);
    // By default only piles without an expanded base are compared.
    plainBase_ = Check("VariantPlainBase", "Pal bez poszerzonej podstawy", box);
    plainBase_->setChecked(true);
    expandedBase_ = Check("VariantExpandedBase", "Pal z poszerzoną podstawą, Db =", box);
    // Db/D defaults to 1.5 (15 × 10^-1) until showFor() takes the ratio of a project that has an
    // expanded base.
    baseRatio_ = Field(45, box);
    baseRatio_->setObjectName(QStringLiteral("VariantBaseRatio"));
    baseRatio_->setText(Utf8(FormatNumber(2, Decimal(15, -1), separator_)));
    g->addWidget(plainBase_, 3, 0, 1, 3);
    g->addWidget(expandedBase_, 4, 0);
    g->addWidget(baseRatio_, 4, 1);
    g->addWidget(Label("· D", box), 4, 2);
    g->setColumnStretch(0, 1);
    return box;
}

// Both requirements start unticked. groupNote_ stays empty until showFor() finds a pile group.
QWidget* PileVariantsWindow::buildRequirementBox() {
    auto* box = Box(" Wymagana nośność ", this);
    auto* g = new QGridLayout(box);
    requiredNt_ = Check("VariantRequiredNt", "Nt ≥", box);
    requiredNw_ = Check("VariantRequiredNw", "Nw ≥", box);
    nt_ = Field(60, box);
    nw_ = Field(60, box);
    nt_->setObjectName(QStringLiteral("VariantNt"));
    nw_->setObjectName(QStringLiteral("VariantNw"));
    g->addWidget(requiredNt_, 0, 0);
    g->addWidget(nt_, 0, 1);
    g->addWidget(Label("kN", box), 0, 2);
    g->addWidget(requiredNw_, 1, 0);
    g->addWidget(nw_, 1, 1);
    g->addWidget(Label("kN", box), 1, 2);
    groupNote_ = Label("", box);
    groupNote_->setWordWrap(true);
    g->addWidget(groupNote_, 2, 0, 1, 4);
    g->setColumnStretch(3, 1);
    return box;
}

// The provider is called afresh on every calculate(), so each run sees the project as it stands
// then.
void PileVariantsWindow::setProjectProvider(std::function<std::optional<Project>()> provider) {
    provider_ = std::move(provider);
}

// Scans every top-level item of the kind's pile type. A type without technologies is ticked
// itself; otherwise the child with the matching technology code is ticked and auto-tristate
// updates the parent.
void PileVariantsWindow::checkKind(const PileKind& kind) {
    for (int i = 0; i < kinds_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* type = kinds_->topLevelItem(i);
        if (type->data(0, kKindRole).toInt() != kind.pileType)
            continue;
        if (type->childCount() == 0)
            type->setCheckState(0, Qt::Checked);
        for (int c = 0; c < type->childCount(); ++c)
            if (type->child(c)->data(0, kKindRole).toInt() == kind.technology)
                type->child(c)->setCheckState(0, Qt::Checked);
    }
}

// group_ is set here for the labels, and calculate() sets it again from the project it actually
// runs.
void PileVariantsWindow::showFor(const Project& project, int precision) {
    precision_ = precision;
    group_ = project.pileGroup == 1;
    requiredNt_->setText(group_ ? QStringLiteral("Ntgr ≥") : QStringLiteral("Nt ≥"));
    requiredNw_->setText(group_ ? QStringLiteral("Nwgr ≥") : QStringLiteral("Nw ≥"));
    groupNote_->setText(group_ ? QStringLiteral("Grupa pali: wymagana nośność pala w grupie; "
                                                "długość musi też spełniać porównanie z "
                                                "fundamentem zastępczym.")
                               : QString());
    // The project's own pile is ticked, so the first run compares it with the others.
    bool anyChecked = false;
    // The "*" wildcard with MatchRecursive visits every item in the tree. A partially checked
    // parent counts as ticked, so earlier ticks made by the user survive a reopening.
    for (QTreeWidgetItem* item :
         kinds_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        anyChecked = anyChecked || item->checkState(0) != Qt::Unchecked;
    if (!anyChecked)
        checkKind({project.pileType, project.pileTechnology});
    // NOTE: "Nt ≥" stayed empty beside the project's required 1200 kN unless that option was
    // the calculation range; a required capacity the project gives is taken whatever range is
    // chosen, ticked where the project ticks it.
    if (!project.minNtRequiredValue.empty() || !project.minNwRequiredValue.empty()) {
        const bool scope = project.resultsScope == 3;
        requiredNt_->setChecked(scope && project.minNtRequired);
        requiredNw_->setChecked(scope && project.minNwRequired);
        nt_->setText(Utf8(project.minNtRequiredValue));
        nw_->setText(Utf8(project.minNwRequiredValue));
    }
    // Without an expanded base in the project, the previous Db/D text is kept.
    if (project.expandedBase.withExpandedBase == 1)
        baseRatio_->setText(Utf8(FormatNumber(2, BaseRatioOf(project, separator_), separator_)));
    show();
    raise();
    activateWindow();
}

// A childless ticked type gives {type, 0}, and each ticked child gives {type, technology}. A
// parent with children adds nothing itself, whatever its tristate shows. The text fields are
// copied raw.
VariantEntries PileVariantsWindow::entries() const {
    VariantEntries e;
    for (int i = 0; i < kinds_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* type = kinds_->topLevelItem(i);
        const int code = type->data(0, kKindRole).toInt();
        if (type->childCount() == 0 && type->checkState(0) == Qt::Checked)
            e.kinds.push_back({code, 0});
        for (int c = 0; c < type->childCount(); ++c)
            if (type->child(c)->checkState(0) == Qt::Checked)
                e.kinds.push_back({code, type->child(c)->data(0, kKindRole).toInt()});
    }
    e.sizes = sizes_->text().toStdString();
    e.plainBase = plainBase_->isChecked();
    e.expandedBase = expandedBase_->isChecked();
    e.baseRatio = baseRatio_->text().toStdString();
    e.nt = requiredNt_->isChecked();
    e.nw = requiredNw_->isChecked();
    e.ntText = nt_->text().toStdString();
    e.nwText = nw_->text().toStdString();
    return e;
}

bool PileVariantsWindow::busy() const {
    return batch_->running();
}

// The form is validated before anything is reset, so a refused entry leaves the previous run and
// its table as they were.
void PileVariantsWindow::calculate() {
    const VariantForm form = ReadVariantForm(entries());
    if (!form.error.empty()) {
        showError(Utf8(form.error));
        return;
    }
    std::optional<Project> project = provider_ ? provider_() : std::nullopt;
    // When the provider gives nothing, the window returns silently and the previous results stay.
    if (!project)
        return;
    // Running jobs read project_ and variants_ and write results_, so they are stopped before any
    // of these is replaced.
    batch_->cancel();
    project_ = std::move(*project);
    group_ = project_.pileGroup == 1;
    requirement_ = form.requirement;
    const VariantSet set = GenerateVariants(form.choice, separator_);
    variants_ = set.variants;
    // One default slot per variant is created before the batch starts, so job i writes only
    // results_[i] and the vector is never resized during a run.
    results_.assign(variants_.size(), VariantResult{});
    shown_.clear();
    // The table is emptied at once so rows from the previous run do not linger while the new one
    // starts.
    model_->setTable(VariantsTable(shown_, group_, precision_, separator_));
    QStringList notes;
    for (const std::string& line : set.skipped)
        notes << Utf8(line);
    if (variants_.empty())
        notes << QStringLiteral("Żaden z podanych wymiarów nie pasuje do wybranych rodzajów pali.");
    notes_->setText(notes.join(QLatin1Char('\n')));
    // No variant leaves an empty bar (a range of 0 to 0 would be one that never ends).
    progress_->setRange(0, std::max<int>(1, static_cast<int>(variants_.size())));
    progress_->setValue(0);
    // The count is hidden when there are no variants, so the bar never reads "0 z 1".
    progress_->setTextVisible(!variants_.empty());
    csv_->setEnabled(false);
    if (variants_.empty())
        return;
    calculate_->setEnabled(false);
    // Each job calculates its own copy of the project (CalculateVariant copies it).
    batch_->start(variants_.size(), [this](std::size_t i) {
        results_[i] = CalculateVariant(project_, variants_[i], requirement_, separator_);
    });
}

// shown_ is rebuilt from scratch each time. For example, with done = 3 it takes results_[0..2] and
// then sorts by concrete volume, so rows already listed can move as new ones arrive.
void PileVariantsWindow::progressed(std::size_t done) {
    progress_->setValue(static_cast<int>(done));
    shown_.assign(results_.begin(), results_.begin() + static_cast<std::ptrdiff_t>(done));
    SortByVolume(shown_);
    model_->setTable(VariantsTable(shown_, group_, precision_, separator_));
    // Columns are refitted after every rebuild, within the 320 px cap set in the constructor; rows
    // then grow for wrapped notes.
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
}

// The proposed name "dobór pala.csv" is placed beside the project file, or in unsavedFolder_ for a
// project without a file. OutputClash refuses a path that would replace the project file itself.
// The CSV is the model's current table, so it matches what the grid shows.
void PileVariantsWindow::saveCsv() {
    const QString file =
        askSaveFileName(QStringLiteral("Zapis wariantów pali"), QStringLiteral("Pliki CSV (*.csv)"),
                        ProposedFilePath(projectFile_ ? projectFile_() : std::filesystem::path(),
                                         QStringLiteral("dobór pala"), QStringLiteral(".csv"),
                                         unsavedFolder_ ? unsavedFolder_() : QString()));
    if (file.isEmpty())
        return;
    const std::string clash = OutputClash({projectFile_ ? projectFile_() : std::filesystem::path()},
                                          {file.toStdString()});
    if (!clash.empty()) {
        showError(QString::fromStdString(clash));
        return;
    }
    try {
        WriteFileAtomically(file.toStdString(), TableCsv(model_->table(), separator_));
    } catch (const FileError& e) {
        showError(QString::fromUtf8(e.what()));
        return;
    }
    emit fileSaved(QStringLiteral("Zapisano plik %1.").arg(file));
}

// Virtual so that tests can answer in place of the file dialog.
QString PileVariantsWindow::askSaveFileName(const QString& title, const QString& filter,
                                            const QString& suggested) {
    return QFileDialog::getSaveFileName(this, title, suggested, filter);
}

void PileVariantsWindow::showError(const QString& text) {
    QMessageBox::critical(this, windowTitle(), text);
}

// Hiding stops the run and re-enables Calculate directly, so a reopened window is idle without
// waiting for the batch's finished signal.
void PileVariantsWindow::hideEvent(QHideEvent* e) {
    batch_->cancel();
    calculate_->setEnabled(true);
    QDialog::hideEvent(e);
}

}  // namespace tervana
