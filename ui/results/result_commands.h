// The box " Wyniki " of the results tab and the result windows behind it: the detailed
// results, the substitute foundation, the results-file dialog, the CAD profile with its
// instructions and the pile drawing of the current length. The main window gives it each
// calculation; the windows and files read that value only and never recompute.
#pragma once

#include <QGroupBox>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/calc_tables.h"
#include "engine/calculation_value.h"
#include "files/settings.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/results/calculation_sheet_command.h"

class QPushButton;

namespace tervana {

class CadInstructionsWindow;
class CurrentLength;
class DetailedResultsWindow;
class MissingDataWindow;
class ResultsFileDialog;
class SubstituteFoundationWindow;

struct ResultCommandsOptions {
    char separator = '.';
    std::filesystem::path programFolder;  // the package's drawings: its folder "Rysunki"
    std::filesystem::path settingsPath;   // setup.ini (AUTOCAD, TXT_ENCODING)
    // The current project file, which workbooks are named after (empty for a new project).
    std::function<std::filesystem::path()> projectFile;
    // Where a project never saved proposes its files (empty or not given: the documents folder).
    std::function<QString()> unsavedFolder;
};

class ResultCommands : public QGroupBox {
    Q_OBJECT
public:
    // `missingData` lists a refused length range. `windowParent` owns the result windows.
    ResultCommands(const ResultCommandsOptions& options, MissingDataWindow* missingData,
                   QWidget* windowParent, QWidget* parent);

    // After a calculation: every window gets the new tables, the detailed window its height,
    // and the last listed length becomes current (which runs the row refresh). The files,
    // the sheet and the CAD profile describe the inputs of this calculation.
    void showCalculation(CalculationValue calculation, int precision);
    // Asked before a command writes results (a file, the sheet, the CAD profile, the
    // stiffness export): false stops it. The main window asks to calculate again when the
    // inputs changed since the run.
    void setReadyCheck(std::function<bool()> ready) { ready_ = std::move(ready); }
    // The new-project reset: no rows, "Pokaż rysunek pala" hidden.
    void clear();
    void setPrecision(int precision);

    // The one current length shared by the results grid, this box and the charts.
    CurrentLength* currentLength() const { return current_; }
    DetailedResultsWindow* detailedWindow() const { return detailed_; }
    SubstituteFoundationWindow* substituteFoundationWindow() const { return foundation_; }
    ResultsFileDialog* resultsFileDialog() const { return fileDialog_; }
    CadInstructionsWindow* cadInstructions() const { return cadInstructions_; }
    QPushButton* button(const char* objectName) const;
    // The drawing "Pokaż rysunek pala" opens for the current length.
    const std::filesystem::path& pileDrawing() const { return drawing_; }

    // The desktop that opens the pile drawing; the tests give their own.
    void setDocumentLauncher(DocumentLauncher launch) { open_ = std::move(launch); }
    void setSheetFileChooser(SheetFileChooser choose) { chooseSheet_ = std::move(choose); }
    void setSheetNotice(SheetNotice notice) { sheetNotice_ = std::move(notice); }
    // The project file the calculation sheet names, as it is when the sheet is made.
    void setProjectFile(std::function<std::filesystem::path()> file) {
        projectFile_ = std::move(file);
    }

    // "Pokaż wyniki szczegółowe", "Zapisz wyniki", "Pokaż rysunek pala",
    // "Utwórz profil gruntowy", "Szczegóły" (the comparison box's button).
    void showDetailedResults();
    void openResultsFileDialog();
    void openPileDrawing();
    void createCadProfile();
    void showSubstituteFoundation();
    // "Arkusz obliczeniowy": the sheet of the current length as a PDF file.
    void saveCalculationSheet();

signals:
    // "Drukuj wyniki" and "Oblicz sztywność pala" belong to windows of the main window.
    void printRequested();
    void stiffnessRequested();
    // A results file, a workbook or a sheet was written: what the status bar says.
    void fileSaved(const QString& confirmation);

private:
    QPushButton* addButton(const char* name, const char* caption, const char* hint, int at);
    // The part of the row refresh that is this box's: the drawing link of the current row.
    void refreshPileDrawing();

    ResultCommandsOptions options_;
    // False when a command must write nothing: the results are not the inputs' own.
    bool ready() { return !ready_ || ready_(); }

    CalculationValue calculation_;
    std::function<bool()> ready_;
    SheetSource sheet_;
    SheetFileChooser chooseSheet_;
    SheetNotice sheetNotice_;
    std::function<std::filesystem::path()> projectFile_;
    int precision_ = 2;
    std::filesystem::path drawing_;
    std::optional<int> section_;  // the drawn section of the calculated pile, if any
    DocumentLauncher open_;
    CurrentLength* current_ = nullptr;
    DetailedResultsWindow* detailed_ = nullptr;
    SubstituteFoundationWindow* foundation_ = nullptr;
    ResultsFileDialog* fileDialog_ = nullptr;
    CadInstructionsWindow* cadInstructions_ = nullptr;
    QPushButton* drawingButton_ = nullptr;
};

}  // namespace tervana
