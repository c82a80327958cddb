/*
 * Builds the " Wyniki " box, whose seven buttons sit in a three-column grid, and creates the
 * result windows with windowParent as their parent. showCalculation stores the calculation and
 * passes its tables to the detailed results, the substitute foundation and the current length. The
 * commands then read only that stored value, and the ones that write results ask the ready check
 * first. Each change of the current row runs refreshPileDrawing, which decides whether "Pokaż
 * rysunek pala" shows and which file it opens.
 */
#include "ui/results/result_commands.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "engine/pile_drawing.h"
#include "files/firm_drawings.h"
#include "files/settings.h"
#include "ui/results/cad_profile.h"
#include "ui/results/current_length.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/results_file_dialog.h"
#include "ui/results/substitute_foundation_window.h"

namespace tervana {

ResultCommands::ResultCommands(const ResultCommandsOptions& options, MissingDataWindow* missingData,
                               QWidget* windowParent, QWidget* parent)
    : QGroupBox(QStringLiteral(" Wyniki "), parent),
      options_(options),
      chooseSheet_(DefaultSheetFileChooser),
      sheetNotice_([this](const QString& title, const QString& text) {
          // Calculation-sheet failures appear in a critical message box over the top-level window;
          // setSheetNotice replaces this.
          QMessageBox::critical(window(), title, text);
      }),
      open_(DesktopLauncher(this)) {
    setObjectName(QStringLiteral("ResultCommands"));
    // The grid layout must exist before the first addButton, which casts layout() to QGridLayout.
    auto* g = new QGridLayout(this);
    g->setVerticalSpacing(3);
    connect(addButton("DetailedResultsButton", "Pokaż wyniki szczegółowe",
                      "Tablica z wynikami szczegółowymi obliczeń", 0),
            &QPushButton::clicked, this, &ResultCommands::showDetailedResults);
    connect(addButton("SaveResultsButton", "Zapisz wyniki", "Zapis wyników do pliku", 1),
            &QPushButton::clicked, this, &ResultCommands::openResultsFileDialog);
    connect(addButton("PrintResultsButton", "Drukuj wyniki", "Wydruk wyników", 2),
            &QPushButton::clicked, this, &ResultCommands::printRequested);
    drawingButton_ =
        addButton("PileDrawingButton", "Pokaż rysunek pala", "Rysunek pala w formacie PDF", 3);
    connect(drawingButton_, &QPushButton::clicked, this, &ResultCommands::openPileDrawing);
    connect(addButton("CadProfileButton", "Utwórz profil gruntowy", "Skrypt do programu CAD", 4),
            &QPushButton::clicked, this, &ResultCommands::createCadProfile);
    connect(addButton("StiffnessButton", "Oblicz sztywność pala",
                      "Obliczenie sztywności pala programem Rigmont Hestora", 5),
            &QPushButton::clicked, this, [this] {
                // The stiffness command needs no stored calculation: it asks only the ready check
                // and leaves the work to whatever handles stiffnessRequested.
                if (ready())
                    emit stiffnessRequested();
            });
    connect(addButton("CalculationSheetButton", kSheetCommandTitle,
                      "Obliczenia wybranej długości pala krok po kroku, z odwołaniami do normy "
                      "PN-83/B-02482 (plik PDF)",
                      6),
            &QPushButton::clicked, this, &ResultCommands::saveCalculationSheet);
    // The button stays hidden until refreshPileDrawing finds a current row of a calculation that
    // has a drawn section.
    drawingButton_->hide();

    // current_ is created before the substitute-foundation window because that window is given it,
    // so both share one current length.
    current_ = new CurrentLength(this);
    detailed_ = new DetailedResultsWindow(options_.separator, windowParent);
    foundation_ = new SubstituteFoundationWindow(options_.separator, current_, windowParent);
    fileDialog_ = new ResultsFileDialog(options_.separator, missingData, windowParent);
    cadInstructions_ = new CadInstructionsWindow(SettingsFile(options_.settingsPath), windowParent);
    detailed_->setProjectFile(options_.projectFile, options_.unsavedFolder);
    fileDialog_->setProjectFile(options_.projectFile, options_.unsavedFolder);
    connect(fileDialog_, &ResultsFileDialog::fileSaved, this, &ResultCommands::fileSaved);
    connect(detailed_, &DetailedResultsWindow::fileSaved, this, &ResultCommands::fileSaved);
    connect(current_, &CurrentLength::currentRowChanged, this, &ResultCommands::refreshPileDrawing);
}

QPushButton* ResultCommands::addButton(const char* name, const char* caption, const char* hint,
                                       int at) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QString::fromUtf8(hint));
    // Buttons fill three columns row by row: index 4 goes to row 1, column 1, and index 6, the
    // last, starts row 2 at column 0.
    static_cast<QGridLayout*>(layout())->addWidget(b, at / 3, at % 3);
    return b;
}

QPushButton* ResultCommands::button(const char* objectName) const {
    return findChild<QPushButton*>(QLatin1String(objectName));
}

void ResultCommands::showCalculation(CalculationValue calculation, int precision) {
    calculation_ = std::move(calculation);
    const CalculationResult& result = calculation_->result;
    // section_ is set before current_->setRows below, because setting the rows makes a length
    // current and so runs refreshPileDrawing, which reads section_.
    section_ = PileDrawingSection(calculation_->inputs, options_.separator);
    // The sheet gets the file set with setProjectFile as well as the options' project file and
    // unsaved folder, so it can name files as they are when the sheet is made.
    sheet_ = {calculation_, options_.separator, projectFile_, options_.projectFile,
              options_.unsavedFolder};
    precision_ = precision;
    detailed_->showCalculation(result);
    detailed_->showEc7(calculation_->ec7 ? &*calculation_->ec7 : nullptr);
    foundation_->showCalculation(result.context, precision);
    // Only visible output rows become lengths that can be made current.
    std::vector<OutputRow> listed;
    for (const OutputRow& row : result.output)
        if (row.visible)
            listed.push_back(row);
    current_->setRows(std::move(listed));
}

void ResultCommands::clear() {
    calculation_.reset();
    section_.reset();
    // An empty sheet source leaves the sheet command with no calculation to describe.
    sheet_ = {};
    current_->clear();
    // drawing_ keeps its last path; only the button is hidden.
    drawingButton_->hide();
}

void ResultCommands::setPrecision(int precision) {
    // The stored precision reaches the results-file dialog at its next opening; of the windows,
    // only the substitute foundation is updated at once.
    precision_ = precision;
    foundation_->setPrecision(precision);
}

// NOTE: the button showed for a bored pile too and then failed on "PP0x0.pdf"; it shows only
// for the precast sections the firm has drawings of, the pile as it was calculated.
void ResultCommands::refreshPileDrawing() {
    // Hidden first, so each early return below leaves it hidden.
    drawingButton_->hide();
    const OutputRow* row = current_->current();
    if (!row || !section_)
        return;
    // The path comes from FindDrawing, searching the drawing folders of the program folder for the
    // file named after the current length Lc and the section; the button then shows whatever path
    // was returned.
    drawing_ = FindDrawing(DrawingFolders(options_.programFolder),
                           PileDrawingFileName(row->Lc, *section_));
    drawingButton_->show();
}

// NOTE: a missing drawing (there is none for a section typed by hand) or a desktop without a
// PDF viewer opened nothing without a word; the message says which and names the file.
void ResultCommands::openPileDrawing() {
    // The path is opened as a local file URL, and OpenOrTell reports any failure over the
    // top-level window.
    OpenOrTell(open_, QUrl::fromLocalFile(QString::fromStdString(drawing_.string())), window());
}

void ResultCommands::showDetailedResults() {
    detailed_->showWithFocus();
}

void ResultCommands::openResultsFileDialog() {
    if (!calculation_ || !ready())
        return;
    // The encoding is read from the settings file at each opening, so a changed setting applies
    // the next time.
    fileDialog_->setTextEncoding(ReadResultsEncoding(SettingsFile(options_.settingsPath)));
    fileDialog_->showFor(calculation_->inputs, calculation_->result, precision_,
                         calculation_->ec7);
}

void ResultCommands::createCadProfile() {
    if (!calculation_ || !ready())
        return;
    CreateCadProfile(calculation_->inputs, options_.separator, SettingsFile(options_.settingsPath),
                     cadInstructions_, window());
}

void ResultCommands::saveCalculationSheet() {
    // Without a calculation the ready check is not asked and the empty sheet source is still
    // passed on; with one, a refused check stops the command.
    if (calculation_ && !ready())
        return;
    const QString written =
        SaveCalculationSheet(window(), sheet_, current_->current(), chooseSheet_, sheetNotice_);
    // An empty path means nothing was written, so no confirmation is sent.
    if (!written.isEmpty())
        emit fileSaved(QStringLiteral("Zapisano plik %1.").arg(written));
}

void ResultCommands::showSubstituteFoundation() {
    // Showing, raising and activating also bring an already open window to the front.
    foundation_->show();
    foundation_->raise();
    foundation_->activateWindow();
}

}  // namespace tervana
