#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "engine/ec7_run.h"
#include "engine/length_choice.h"
#include "engine/normative.h"
#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/settings.h"
#include "ui/desktop/desktop_startup.h"
#include "ui/desktop/stiffness_export.h"
#include "ui/dialogs/ec7_dialog.h"
#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/user_pile_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/main/grid_views.h"
#include "ui/main/input_table_model.h"
#include "ui/main/normative_table_model.h"
#include "ui/main/page_binder.h"
#include "ui/main/page_dane.h"
#include "ui/main/page_obliczenia.h"
#include "ui/main/pile_box.h"
#include "ui/results/chart_widgets.h"
#include "ui/results/current_length.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/print_window.h"
#include "ui/results/result_commands.h"
#include "ui/results/results_file_dialog.h"
#include "ui/results/results_panel.h"
#include "ui/rules/key_rules.h"
#include "ui/widgets/message_boxes.h"

namespace tervana {

MainWindow::MainWindow(const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), separator_(options.separator), options_(options) {
    setObjectName(QStringLiteral("MainWindow"));
    const SettingsFile settings(options.settingsPath);
    precision_ = ReadPrecision(settings, settings::kStartupPrecision);
    project_ = NewProjectAtStartup(ReadDefaultMaterialFactor(settings, separator_),
                                   settings.ReadFlag(settings::kAnalysis));

    binder_ = new ProjectBinder(&project_, separator_, this);
    layers_ = new InputTableModel(&project_, separator_, this);
    normative_ = new NormativeTableModel(&project_, separator_, this);
    // The secondary windows are made once and live as long as the main window.
    documents_ = new DocumentCommands(project_, settings, separator_, this);
    // A saved project keeps results only with the inputs they belong to.
    documents_->setResultsProvider([this] {
        checkResultsCurrent();
        return outOfDate_ ? std::vector<OutputRow>{} : listedRows();
    });
    missingData_ = new MissingDataWindow(this);
    settingsDialog_ = new SettingsDialog(settings, separator_, this);
    userPile_ = new UserPileDialog(project_, settings, separator_, this);
    expandedBase_ = new ExpandedBaseDialog(project_, separator_, this);
    ec7Dialog_ = new Ec7Dialog(separator_, this);
    commands_ = new ResultCommands({separator_, options.programFolder, options.settingsPath,
                                    [this] { return documents_->currentFile(); },
                                    [this] { return documents_->dialogFolder(); }},
                                   missingData_, this, nullptr);
    commands_->setReadyCheck([this] { return resultsReadyToWrite(); });
    // The sheet names the project file; an imported companion file is no project file.
    commands_->setProjectFile([this] {
        return documents_->currentFileImported() ? std::filesystem::path()
                                                 : documents_->currentFile();
    });
    printWindow_ = new PrintWindow(separator_, missingData_, this);
    printWindow_->setDefaults(ReadPrintDefaults(settings));
    printWindow_->setProjectFile([this] { return documents_->currentFile(); },
                                 [this] { return documents_->dialogFolder(); });
    printWindow_->setSelectedLength([this]() -> std::optional<double> {
        const OutputRow* row = commands_->currentLength()->current();
        return row ? row->Lc : std::nullopt;
    });
    StiffnessExport::Hooks exportHooks;
    exportHooks.saveAs = [this] { return documents_->saveAs(); };
    exportHooks.currentFile = [this] { return documents_->currentFile(); };
    stiffness_ = new StiffnessExport(settings, std::move(exportHooks), this);
    buildMenus();
    buildToolBar();
    buildPages();
    connectCommands();
    buildBatchWindows();

    // The daily version check, the contact text and the file type on the first run.
    startup_ = new DesktopStartup(settings, this);
    startup_->atCreation(TodayShortDate(), UserXdgHomes(), QCoreApplication::applicationFilePath());

    showProject();
    history_.reset(project_);
    historyChanged();
    for (QWidget* child : findChildren<QWidget*>())
        if (!child->toolTip().isEmpty())
            child->setToolTipDuration(4000);
    // The status bar confirms what a command did (a file saved, a variant taken) and says why
    // a field refused a key.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    setAcceptDrops(true);
    // NOTE: the window of the design was fixed at its smallest size; it grows and maximises,
    // the grids, the results table and the pictures taking the room.
    setMinimumSize(smallestSize());
    resize(smallestSize());
    restoreWindowGeometry();
}

// NOTE: the window is hidden while the project still lives: hiding it later, in QWidget's
// own destructor, lets an open cell editor ask the grid's model for a row of a project that
// is already gone.
MainWindow::~MainWindow() {
    hide();
}

void MainWindow::buildPages() {
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(4, 2, 4, 4);
    row->setSpacing(4);

    notebook_ = new QTabWidget(central);
    notebook_->setObjectName(QStringLiteral("PageControl1"));
    dane_ = new PageDane(binder_, layers_, notebook_);
    obliczenia_ = new PageObliczenia(binder_, normative_, notebook_);
    results_ = new ResultsPanel(separator_, commands_, notebook_);
    notebook_->addTab(dane_, QStringLiteral("Dane"));
    notebook_->addTab(obliczenia_, QStringLiteral("Obliczenia"));
    notebook_->addTab(results_, QStringLiteral("Wyniki"));
    notebook_->setMinimumWidth(594);

    right_ = new QTabWidget(central);
    right_->setObjectName(QStringLiteral("PageControl2"));
    right_->setUsesScrollButtons(false);  // every page's tab shows its whole caption
    buildPicturePages();
    row->addWidget(notebook_, 1);
    row->addWidget(right_, 1);
    setCentralWidget(central);
}

void MainWindow::connectCommands() {
    connect(binder_, &ProjectBinder::edited, this, [this] { showChoices(); });
    connect(binder_, &ProjectBinder::changed, this, [this](int group) { projectEdited(group); });
    connect(dane_->pileBox(), &PileBox::edited, this, [this] {
        showChoices();
        projectEdited();
    });
    connect(dane_->newLayerButton(), &QPushButton::clicked, this, [this] {
        if (!newLayer())
            return;
        // The user goes on with the new layer's name, its first cell to fill.
        dane_->grid()->setCurrentIndex(layers_->index(layers_->rowCount() - 1, 1));
        dane_->grid()->setFocus(Qt::OtherFocusReason);
    });
    connect(dane_->insertLayerButton(), &QPushButton::clicked, this, &MainWindow::insertLayer);
    // NOTE: the button deleted without asking while Ctrl+Delete asked; both ask now, and the
    // menu "Edycja" takes a deletion back.
    connect(dane_->deleteLayerButton(), &QPushButton::clicked, this, &MainWindow::askDeleteLayer);
    // The down arrow on the last layer: the new layer's name is the cell to fill, as after
    // "Nowa warstwa".
    connect(dane_->grid(), &InputGridView::appendWanted, this, [this] {
        if (newLayer())
            dane_->grid()->setCurrentIndex(layers_->index(layers_->rowCount() - 1, 1));
    });
    connect(dane_->grid(), &InputGridView::keyTyped, this,
            [this] { right_->setCurrentIndex(CrossSection); });
    connect(dane_->pileBox()->expandedBaseButton(), &QPushButton::clicked, this,
            &MainWindow::showExpandedBaseDialog);
    connect(obliczenia_->calculateButton(), &QPushButton::clicked, this, &MainWindow::calculate);
    connect(obliczenia_->restoreButton(), &QPushButton::clicked, this,
            &MainWindow::restoreNormativeValues);
    connect(normative_, &NormativeTableModel::overridden, obliczenia_->restoreButton(),
            &QPushButton::show);
    for (InputGridView* grid : {dane_->grid(), obliczenia_->grid()})
        connect(grid, &InputGridView::valueRefused, this,
                [this](const QString& message) { showConversionError(message.toStdString()); });
    connect(dane_->grid(), &InputGridView::deleteWanted, this, &MainWindow::askDeleteLayer);
    connect(binder_, &ProjectBinder::notice, this, &MainWindow::showFieldNotice);
    for (InputGridView* grid : {dane_->grid(), obliczenia_->grid()})
        connect(grid, &InputGridView::notice, this, [this, grid](const QString& text) {
            layerNotice_ = text;
            showFieldNotice(grid, text);
        });
    connect(documents_, &DocumentCommands::recentFilesChanged, this, &MainWindow::showRecentFiles);
    connect(documents_, &DocumentCommands::saved, this, [this](const QString& path) {
        confirm(QStringLiteral("Zapisano plik %1.").arg(path));
    });
    for (InputTableModel* m : {layers_, static_cast<InputTableModel*>(normative_)})
        connect(m, &InputTableModel::conversionRefused, this,
                [this](const QString& message) { showConversionError(message.toStdString()); });
    connect(notebook_, &QTabWidget::currentChanged, this, &MainWindow::leftPageChanged);
    connect(dane_->pileBox()->userPileButton(), &QPushButton::clicked, this,
            &MainWindow::showUserPileDialog);
    connect(expandedBase_, &ExpandedBaseDialog::saved, this, [this] {
        showProject();
        dane_->pileBox()->showExpandedBasePicture(ExpandedBasePictureOn(project_.expandedBase));
        projectEdited();
    });
    connect(userPile_, &UserPileDialog::saved, this, [this] {
        showProject();
        projectEdited();
    });
    connect(settingsDialog_, &SettingsDialog::saved, this, &MainWindow::applySettings);
    connect(commands_, &ResultCommands::printRequested, this, &MainWindow::showPrintWindow);
    QAction* printIntermediate = commands_->detailedWindow()->printAction();
    printIntermediate->setEnabled(true);
    connect(printIntermediate, &QAction::triggered, this, [this] {
        if (!calculation_ || !resultsReadyToWrite())
            return;
        printWindow_->showForIntermediateValues(calculation_->inputs, calculation_->result,
                                                precision_, diameterCaptions());
    });
    // The print window keeps the calculation it was opened with; a press of its buttons after
    // an edit asks first, and a calculation made then is what it prints.
    printWindow_->setReadyCheck([this] {
        if (!resultsReadyToWrite() || !calculation_)
            return false;
        printWindow_->replaceCalculation(calculation_->inputs, calculation_->result);
        printWindow_->setEc7(calculation_->ec7);
        return true;
    });
    commands_->resultsFileDialog()->setReadyCheck([this] {
        if (!resultsReadyToWrite() || !calculation_)
            return false;
        commands_->resultsFileDialog()->replaceCalculation(
            calculation_->inputs, calculation_->result, calculation_->ec7);
        return true;
    });
    commands_->detailedWindow()->setReadyCheck([this] { return resultsReadyToWrite(); });
    // Printing walks the tables; the results grid describes the selected row again after it.
    connect(printWindow_, &PrintWindow::printed, this,
            [this] { results_->grid()->viewport()->update(); });
    connect(documents_, &DocumentCommands::aboutToUseProject, this, [this] {
        commitGridEdits();
        cancelNewLayer();
    });
    // A new layer that was left as it came (only its number and factor) is dropped again.
    connect(layers_, &InputTableModel::layerPosted, this, [this](int row, int) {
        if (row == newLayerRow_)
            newLayerRow_ = -1;
        // A notice about a cell ("…pozostała bez nazwy") is no longer true once a value of
        // the layer went in.
        if (!layerNotice_.isEmpty() && statusBar()->currentMessage() == layerNotice_)
            statusBar()->clearMessage();
        projectEdited();
    });
    connect(normative_, &InputTableModel::layerPosted, this, [this] { projectEdited(); });
    connect(dane_->grid(), &InputGridView::left, this, &MainWindow::cancelNewLayer);
    connect(dane_->grid(), &InputGridView::insertPressed, this, &MainWindow::cancelNewLayer);
    connect(dane_->grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (newLayerRow_ >= 0 && before.row() == newLayerRow_ && now.row() != newLayerRow_)
                    QMetaObject::invokeMethod(this, &MainWindow::cancelNewLayer,
                                              Qt::QueuedConnection);
            });
    connect(documents_, &DocumentCommands::projectReplaced, this, &MainWindow::projectReplaced);
    connect(commands_, &ResultCommands::stiffnessRequested, stiffness_, &StiffnessExport::run);
    // What a result file, workbook, sheet or PDF became, in the status bar.
    connect(commands_, &ResultCommands::fileSaved, this, &MainWindow::confirm);
    connect(printWindow_, &PrintWindow::fileSaved, this, &MainWindow::confirm);
    connect(documents_, &DocumentCommands::captionChanged, this, &QWidget::setWindowTitle);
}

void MainWindow::showProject() {
    reloadLayers();
    binder_->showProject();
    dane_->pileBox()->showPile();
    obliczenia_->restoreButton()->setVisible(AnyOverrideFlag(project_));
    showChoices();
}

// With neither "Pal pojedynczy" nor "Grupa pali" chosen (after "Nowy", or a file without the
// option) the group fields are enabled and the boxes read as for a single pile, as the reset
// leaves them; an imported companion file without the option gets the group captions.
void MainWindow::showChoices() {
    const bool chosen = project_.pileGroup.has_value();
    const bool group = chosen ? *project_.pileGroup == 1 : documents_->currentFileImported();
    dane_->setGroupItemsEnabled(!chosen || group);
    obliczenia_->requiredNt()->setText(
        group ? QStringLiteral("Wymagana nośność pala w grupie na wciskanie Ntgr")
              : QStringLiteral("Wymagana nośność pala pojedynczego na wciskanie Nt"));
    obliczenia_->requiredNw()->setText(
        group ? QStringLiteral("Wymagana nośność pala w grupie na wyciąganie Nwgr")
              : QStringLiteral("Wymagana nośność pala pojedynczego na wyciąganie Nw"));
    results_->setGroupColumnsVisible(group);
}

void MainWindow::calculate() {
    if (!commitGridEdits())
        return;
    cancelNewLayer();
    CalculationOutcome outcome;
    // The trace keeps what the run rounded, for the calculation sheet of the results box.
    CalculationTrace trace;
    try {
        outcome = Calculate(project_, separator_, &trace);
    } catch (const ConversionError& e) {
        // The run stops before anything changed: the input and the previous results stay.
        showConversionError(FieldConversionMessage(project_, e));
        return;
    }
    reloadLayers();  // the normative refresh of the run
    projectRebased();
    if (!outcome.ran) {
        missingData_->showMessages(outcome.messages, outcome.refusal);
        return;
    }
    // Every product reads this one value from now on: the inputs as calculated, the tables
    // and the trace.
    std::optional<Ec7Verification> ec7 =
        VerifyCalculatedProject(project_, outcome.result, separator_);
    calculation_ = MakeCalculation(project_, std::move(outcome.result), std::move(trace),
                                   std::move(ec7));
    showResultsCurrent(true);
    showPictures();
    right_->setCurrentIndex(CompressionChart);
    const auto answer = AnswerForRequiredCapacity(
        calculation_->result, RequirementOf(calculation_->inputs, separator_), separator_);
    results_->showRequiredCapacityAnswer(answer ? std::optional(answer->text) : std::nullopt);
    results_->showResults(listedRows(), precision_, calculation_->inputs.pileGroup == 1,
                          calculation_->result.analysis);
    results_->showEc7(*calculation_);
    // The windows get the tables and the detailed one its height; the last listed length
    // becomes current everywhere, which brings its verdict, marker and drawing link.
    commands_->showCalculation(calculation_, precision_);
    printAction_->setEnabled(true);
    notebook_->setCurrentIndex(Wyniki);
    results_->grid()->setFocus();
}

bool MainWindow::openFromCommandLine(const std::filesystem::path& file) {
    documents_->openFromCommandLine(QString::fromStdString(file.string()));
    return !documents_->currentFile().empty();
}

void MainWindow::windowShown(const std::filesystem::path& commandLineFile) {
    startup_->windowShown();
    if (!commandLineFile.empty())
        openFromCommandLine(commandLineFile);
    activateWindow();
}

void MainWindow::projectReplaced(bool restoreButtonVisible) {
    newLayerRow_ = -1;
    calculation_.reset();
    showResultsCurrent(true);
    // What the status bar said was about the project before ("Zapisano plik …").
    statusBar()->clearMessage();
    // The windows that hold the last project's results go with it.
    printWindow_->close();
    commands_->resultsFileDialog()->close();
    results_->clearResults();
    commands_->clear();
    printAction_->setEnabled(false);
    clearPictures();
    dane_->pileBox()->resetToStart();  // the pile controls as at start-up, then the project's
    showProject();                     // an opened project's layers are drawn again
    obliczenia_->restoreButton()->setVisible(restoreButtonVisible);
    userPile_->prepare();
    dane_->pileBox()->showExpandedBasePicture(ExpandedBasePictureOn(project_.expandedBase));
    // A new, opened or imported project starts on its input and its profile, wherever the
    // user was; the normative grid is refreshed when "Obliczenia" is entered again.
    notebook_->setCurrentIndex(Dane);
    right_->setCurrentIndex(CrossSection);
    // Nothing of another project is undone into this one.
    history_.reset(project_);
    historyChanged();
}

DiameterCaptions MainWindow::diameterCaptions() const {
    return {dane_->pileBox()->diameterCaption().toStdString(),
            expandedBase_->shaftCaption().toStdString(),
            expandedBase_->baseCaption().toStdString()};
}

const CalculationResult& MainWindow::result() const {
    static const CalculationResult none;
    return calculation_ ? calculation_->result : none;
}

void MainWindow::showPrintWindow() {
    if (!calculation_ || !resultsReadyToWrite())
        return;
    printWindow_->setEc7(calculation_->ec7);
    printWindow_->showFor(calculation_->inputs, calculation_->result, precision_,
                          diameterCaptions());
}

std::vector<OutputRow> MainWindow::listedRows() const {
    std::vector<OutputRow> listed;
    for (const OutputRow& r : result().output)
        if (r.visible)
            listed.push_back(r);
    return listed;
}

void MainWindow::applySettings(const DefaultSettings& s) {
    precision_ = s.precision;
    results_->setPrecision(s.precision);
    commands_->setPrecision(s.precision);
    compression_->setPrecision(s.precision);
    tension_->setPrecision(s.precision);
    printWindow_->setDefaults(s.print);
    // Layers added from now on get the new factor. NOTE: the analysis box is the open
    // project's input, saved in its file: the saved default is for new projects only.
    project_.wsp_q_t_ = s.materialFactor;
    projectRebased();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!commitGridEdits()) {
        e->ignore();
        return;
    }
    if (documents_->closeRequested()) {
        saveWindowGeometry();
        e->accept();
    } else {
        e->ignore();
    }
}

void MainWindow::showConversionError(const std::string& message) {
    QMessageBox::critical(this, QApplication::applicationName(), QString::fromStdString(message));
}

void MainWindow::showExpandedBaseDialog() {
    expandedBase_->setSizeCaptions(dane_->pileBox()->shaftCaption(),
                                   dane_->pileBox()->baseCaption());
    expandedBase_->prepare();
    expandedBase_->exec();
    showProject();
}

void MainWindow::showEc7Dialog() {
    ec7Dialog_->prepare(project_.ec7);
    if (ec7Dialog_->exec() != QDialog::Accepted || ec7Dialog_->settings() == project_.ec7)
        return;
    project_.ec7 = ec7Dialog_->settings();
    projectEdited();
}

void MainWindow::setCaption() {
    setWindowTitle(documents_->caption());
}

// NOTE: the row is taken before the question: the question's box takes the focus from the
// grid, which drops a new layer left blank, and the current row with it would move onto the
// layer above. A blank new layer itself goes without a question: nothing of it is lost.
void MainWindow::askDeleteLayer() {
    if (!commitGridEdits())
        return;
    const int row =
        dane_->grid()->currentIndex().isValid() ? dane_->grid()->currentIndex().row() : 0;
    if (row == newLayerRow_) {
        deleteLayer();
        return;
    }
    if (AskYesNo(this, QApplication::applicationName(),
                 QStringLiteral("Czy usunąć bieżącą warstwę?")))
        deleteLayerAt(row);
}

void MainWindow::confirm(const QString& text) {
    statusBar()->showMessage(text, 10000);
}

// Beside the field, where the eyes are, and in the status bar, where it stays a while.
void MainWindow::showFieldNotice(QWidget* field, const QString& text) {
    confirm(text);
    if (field && field->isVisible())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
}

void MainWindow::openNamedFile(const QString& path) {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // A dialog the user is answering (settings, the user pile) finishes first: the project
    // it edits is not replaced under it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, this, [this, path] { openNamedFile(path); });
        return;
    }
    documents_->openNamed(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (!DroppedProjectFile(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    const QString file = DroppedProjectFile(e->mimeData());
    if (file.isEmpty())
        return;
    e->acceptProposedAction();
    // Opened once the drop is over: the save prompt must not run inside the drag.
    QMetaObject::invokeMethod(
        this, [this, file] { openNamedFile(file); }, Qt::QueuedConnection);
}

QString DroppedProjectFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QStringLiteral(".pal"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

void MainWindow::showUserPileDialog() {
    userPile_->prepare();
    userPile_->exec();
    showProject();
}

}  // namespace tervana
