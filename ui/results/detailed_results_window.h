// The window "Wyniki szczegółowe": every level of the Calc table with its intermediate
// quantities, for the pile and, for a pile group, for the substitute foundation, with the
// menu "Wyniki" (print, spreadsheet export with its progress bar, close). Created once, not
// modal, on top of the main window; Esc closes it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "ui/desktop/desktop_documents.h"

class QAction;
class QLabel;
class QProgressBar;
class QTableView;

namespace tervana {

class CalcTableModel;
class ReportTableModel;

// The part of the verification to PN-EN 1997-1 adds this much to the window's height.
inline constexpr int kDetailedEc7Height = 260;

// The window's height after a calculation: both grids for a group, the upper one alone for
// a single pile.
inline constexpr int kDetailedHeightGroup = 728;
inline constexpr int kDetailedHeightSingle = 380;
int DetailedResultsHeight(bool group);
// The same cut to a screen whose available height (without the desktop's panels) is
// `available`: the grids scroll inside a window that would not fit.
int DetailedResultsHeight(bool group, int available);

// The designed width of the window's client area, and that width cut to a screen whose
// available width is `available`, the window frame taking `frame` of it: the designed width
// where it fits (the grids scroll inside otherwise).
inline constexpr int kDetailedWidth = 1306;
int DetailedResultsWidth(int available, int frame);

class DetailedResultsWindow : public QMainWindow {
    Q_OBJECT
public:
    DetailedResultsWindow(char separator, QWidget* parent = nullptr);

    // The tables of a calculation (kept for the export) and the height for its kind.
    void showCalculation(const CalculationResult& result);
    // The verification to PN-EN 1997-1 of the same calculation, one row per length under the
    // levels (the Calc grid has a row per level, the verification one per length); hidden
    // when there is none. The workbook carries it too (when the mode is on).
    void showEc7(const Ec7Verification* verification);
    QTableView* ec7Grid() const { return ec7Grid_; }
    // The inputs were changed after the run: the window says so over its tables and in its
    // title, as the page "Wyniki" does.
    void setOutOfDate(bool outOfDate);
    QLabel* outOfDateLine() const { return outOfDate_; }
    // "Pokaż wyniki szczegółowe": shows the window with the focus in the upper grid.
    void showWithFocus();

    // "Zapisz do pliku XLSX": the detailed tables into a workbook the spreadsheet opens.
    void exportToSpreadsheet();
    // Asked before the workbook is written: false stops it (the main window asks to
    // calculate again when the inputs changed after the run).
    void setReadyCheck(std::function<bool()> ready) { ready_ = std::move(ready); }
    // The project file a workbook is named after (empty for a project never saved).
    // `unsavedFolder`: where a project never saved proposes its files (empty or not given: the
    // documents folder).
    void setProjectFile(std::function<std::filesystem::path()> file,
                        std::function<QString()> unsavedFolder = {}) {
        projectFile_ = std::move(file);
        unsavedFolder_ = std::move(unsavedFolder);
    }
    void setWorkbookNameChooser(WorkbookNameChooser choose) { chooseName_ = std::move(choose); }

    QTableView* pileGrid() const { return pileGrid_; }
    QTableView* foundationGrid() const { return foundationGrid_; }
    QProgressBar* progressBar() const { return progress_; }
    // "Drukuj": the print window is the main window's; it connects here.
    QAction* printAction() const { return print_; }

signals:
    // The workbook was saved or handed to the spreadsheet program: what the status bar says.
    void fileSaved(const QString& confirmation);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QTableView* buildGrid(CalcTableModel* model, int columnWidth, const char* name);
    void buildMenu();
    void advanceProgress(int step);
    void applyHeight();
    // The width for the screen the window is on, with its frame kept within the screen's
    // available area.
    void fitToScreen();

    char separator_;
    CalculationResult result_;
    std::optional<Ec7Verification> ec7_;  // of the same calculation, for the workbook
    bool group_ = false;
    bool calculated_ = false;
    QLabel* outOfDate_ = nullptr;
    CalcTableModel* pileModel_ = nullptr;
    CalcTableModel* foundationModel_ = nullptr;
    QTableView* pileGrid_ = nullptr;
    QTableView* foundationGrid_ = nullptr;
    QWidget* foundationPart_ = nullptr;
    QWidget* ec7Part_ = nullptr;
    QLabel* ec7Method_ = nullptr;
    ReportTableModel* ec7Model_ = nullptr;
    QTableView* ec7Grid_ = nullptr;
    QWidget* savingPanel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QAction* print_ = nullptr;
    std::function<std::filesystem::path()> projectFile_;
    std::function<QString()> unsavedFolder_;
    std::function<bool()> ready_;
    WorkbookNameChooser chooseName_ = DesktopWorkbookNameChooser();
};

}  // namespace tervana
