// The main window of the desktop program: menus, tool bar, the notebook "Dane" / "Obliczenia"
// / "Wyniki" on the left and the pages of pictures on the right. It owns the project and the
// results of the last calculation, edits the one and shows the other; every rule it follows
// is the engine's or a plain function of its own (ui/key_rules.h, ui/grid_keys.h).
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_value.h"
#include "engine/project.h"
#include "reports/report_parameters.h"
#include "ui/rules/project_history.h"

class QAction;
class QMenu;
class QMimeData;
class QTabWidget;

namespace tervana {

class CapacityChartWidget;
class CrossSectionWidget;
class ResultCommands;
class DocumentCommands;
class DesktopStartup;
class StiffnessExport;
class Ec7Dialog;
class ExpandedBaseDialog;
class SettingsDialog;
class PrintWindow;
class UserPileDialog;
struct DefaultSettings;
class InputTableModel;
class MissingDataWindow;
class NormativeTableModel;
class PageDane;
class PageObliczenia;
class PileVariantsWindow;
class ProjectSummaryWindow;
struct VariantResult;
class ProjectBinder;
class ResultsPanel;
struct CalculationPage;

// The one local ".pal" file a drag carries, empty for anything else.
QString DroppedProjectFile(const QMimeData* data);

struct MainWindowOptions {
    char separator = '.';                 // the system's decimal separator, read at start-up
    std::filesystem::path programFolder;  // documents and pictures are found beside it
    std::filesystem::path settingsPath;   // setup.ini
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the project file named on the command line, over the start-up state. A file
    // that cannot be read is reported and the blank project stays.
    bool openFromCommandLine(const std::filesystem::path& file);
    // A file named while the program runs (a recent file, a dropped file, a file handed over
    // by a second copy of the program): opened as "Otwórz" opens it, the save prompt first;
    // the window comes to the front.
    void openNamedFile(const QString& path);
    // The window is on screen: the new-version offer, then the project file named on the
    // command line (none when empty).
    void windowShown(const std::filesystem::path& commandLineFile);

    Project& project() { return project_; }
    // The tables of the last calculation (empty before the first).
    const CalculationResult& result() const;
    // The last calculation, the one value every result window, picture, print and file reads;
    // null before the first and after a new or opened project.
    const CalculationValue& calculation() const { return calculation_; }
    // The inputs changed since the last calculation: the results are out of date.
    bool resultsOutOfDate() const { return outOfDate_; }
    // Before a command writes or prints results: true when the results belong to the inputs,
    // or when they did not and the calculation offered here went through; false leaves the
    // command with nothing to write.
    bool resultsReadyToWrite();
    // Asks whether to calculate again; a message box unless the tests replace it.
    void setRecalculateQuestion(std::function<bool()> ask) { askRecalculate_ = std::move(ask); }
    char separator() const { return separator_; }
    int precision() const { return precision_; }
    PrintWindow* printWindow() const { return printWindow_; }

    // The commands, as the buttons and menus run them.
    // False when an open cell editor's text was refused (nothing added).
    bool newLayer();
    void insertLayer();
    void deleteLayer();
    void calculate();
    void restoreNormativeValues();
    // "Dobór pala" of the page "Obliczenia" and of the menu "&Plik".
    void showPileVariants();
    // "Cofnij" and "Ponów" of the menu "Edycja" (Ctrl+Z, Ctrl+Y).
    void undo();
    void redo();
    const ProjectHistory& history() const { return history_; }

    // Re-shows the whole project in every control (after a file or a reset).
    void showProject();

    PageDane* pageDane() const { return dane_; }
    PageObliczenia* pageObliczenia() const { return obliczenia_; }
    ResultsPanel* resultsPanel() const { return results_; }
    QTabWidget* notebook() const { return notebook_; }
    QTabWidget* rightPages() const { return right_; }
    MissingDataWindow* missingDataWindow() const { return missingData_; }
    DocumentCommands* documentCommands() const { return documents_; }
    CrossSectionWidget* crossSection() const { return crossSection_; }
    CapacityChartWidget* compressionChart() const { return compression_; }
    CapacityChartWidget* tensionChart() const { return tension_; }
    ResultCommands* resultCommands() const { return commands_; }
    DesktopStartup* desktopStartup() const { return startup_; }
    StiffnessExport* stiffnessExport() const { return stiffness_; }
    PileVariantsWindow* pileVariantsWindow() const { return variants_; }
    ProjectSummaryWindow* projectSummaryWindow() const { return summary_; }

    // The smallest size of the window: the client area of the window design with the menu
    // bar and the status bar on top of it. The window grows from there and is remembered.
    QSize smallestSize() const;
    // The size and state of the last exit, from the settings file (none: the smallest size).
    void restoreWindowGeometry();
    void saveWindowGeometry() const;

    // Pages of the notebook and of the right-hand page control.
    enum LeftPage { Dane = 0, Obliczenia = 1, Wyniki = 2 };
    enum RightPage { Firm = 0, CrossSection = 1, CompressionChart = 2, TensionChart = 3 };

    // Says what happened (a file saved, a variant taken) in the status bar, for a while.
    void confirm(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;
    // A ".pal" file dropped on the window opens as "Otwórz" opens it.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The one place every edit of the project reports to after it changed the project: an
    // undo step (typing into one field, `group` > 0, is one step) and the window title.
    void projectEdited(int group = 0);
    // A change that is no edit of the user's: the next undo step starts from it.
    void projectRebased();
    // Compares the inputs with the last calculation's and marks the results out of date or
    // clears the mark.
    void checkResultsCurrent();
    // The out-of-date line over the results and the marks on the results' tabs, or none.
    void showResultsCurrent(bool current);
    // "Drukuj wyniki": the print window over the last calculation.
    void showPrintWindow();
    void historyChanged();
    // An undone or redone project on every control.
    void showEditedProject(Project project);
    void buildMenus();
    void buildEditMenu();
    // The submenu of the project files opened or saved last.
    void showRecentFiles();
    void buildToolBar();
    void buildPages();
    void buildPicturePages();
    // The pictures of a calculation: both charts over the profile as the run saw it.
    void showPictures();
    // White pictures, no marker, no readouts (the new-project reset).
    void clearPictures();
    void redrawCrossSection();
    void connectCommands();
    void leftPageChanged(int index);
    void enterCalculationPage();
    void showCalculationPage(const CalculationPage& page);
    // The controls whose state follows the project's choices (the group option above all).
    void showChoices();
    void setCurrentLayer(int row);
    // Drops a layer added by "Nowa warstwa" or the down arrow that the user left unedited.
    void cancelNewLayer();
    void reloadLayers();
    // False when a grid's open editor holds a text that is no number: the user was told, the
    // editor stays, and the command that asked goes no further.
    bool commitGridEdits();
    void openDocument(const char* relativePath);
    void showConversionError(const std::string& message);
    void showFieldNotice(QWidget* field, const QString& text);
    // "Usuń warstwę" and Ctrl+Delete: the layer goes only after "Tak".
    void askDeleteLayer();
    // The layer of row `row` (0-based), a blank new layer as the layer it is.
    void deleteLayerAt(int row);
    void showExpandedBaseDialog();
    // "Weryfikacja wg PN-EN 1997-1": the project's settings of the verification.
    void showEc7Dialog();
    void showAbout();
    void showUserPileDialog();
    void projectReplaced(bool restoreButtonVisible);
    void applySettings(const DefaultSettings& s);
    // The captions of the pile's sizes as the windows show them now.
    DiameterCaptions diameterCaptions() const;
    // The Output rows the length selection kept: the rows of the results grid and the charts.
    std::vector<OutputRow> listedRows() const;
    void setCaption();
    // "Dobór pala" and "Zestawienie projektów": the windows, their menu entries and button.
    void buildBatchWindows();
    // A variant taken into the project (a double click in "Dobór pala"): its pile replaces the
    // project's, the project is calculated again and the variant's length becomes current.
    void adoptVariant(const VariantResult& variant);

    char separator_;
    MainWindowOptions options_;
    int precision_ = 2;
    int newLayerRow_ = -1;  // the row of a new layer not yet edited, -1 when none
    Project project_;
    CalculationValue calculation_;
    bool outOfDate_ = false;
    std::function<bool()> askRecalculate_;
    QString layerNotice_;  // the last notice of a grid's cell, cleared when it stops being true

    ProjectBinder* binder_ = nullptr;
    InputTableModel* layers_ = nullptr;
    NormativeTableModel* normative_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    QTabWidget* right_ = nullptr;
    PageDane* dane_ = nullptr;
    PageObliczenia* obliczenia_ = nullptr;
    ResultsPanel* results_ = nullptr;
    MissingDataWindow* missingData_ = nullptr;
    ExpandedBaseDialog* expandedBase_ = nullptr;
    Ec7Dialog* ec7Dialog_ = nullptr;
    UserPileDialog* userPile_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    PrintWindow* printWindow_ = nullptr;
    DocumentCommands* documents_ = nullptr;
    ResultCommands* commands_ = nullptr;
    CrossSectionWidget* crossSection_ = nullptr;
    CapacityChartWidget* compression_ = nullptr;
    CapacityChartWidget* tension_ = nullptr;
    DesktopStartup* startup_ = nullptr;
    StiffnessExport* stiffness_ = nullptr;
    PileVariantsWindow* variants_ = nullptr;
    ProjectSummaryWindow* summary_ = nullptr;
    QAction* printAction_ = nullptr;  // "&Drukuj ..." of the menu "&Plik"
    QMenu* recentMenu_ = nullptr;     // "Ostatnio &używane" of the menu "&Plik"
    QAction* undoAction_ = nullptr;   // "&Cofnij" of the menu "&Edycja"
    QAction* redoAction_ = nullptr;   // "&Ponów"
    ProjectHistory history_;
};

}  // namespace tervana
