// The window "Zestawienie projektów": project files (or every project file of a folder) read
// and calculated one by one on a thread of its own, one row each with the pile, its shortest
// correct length (or the last listed one) with the capacities there and the verdict, red where
// the length is not correct; a file that cannot be read or is refused is a row with its
// message. The table is saved as CSV, as a workbook or as a PDF. With "Jeden pal w kilku
// otworach" the projects are one pile in several boreholes: under the table, the verification
// to PN-EN 1997-1 over them (or why there is none), and that is the table the window saves.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/project.h"
#include "files/project_summary.h"
#include "files/summary_boreholes.h"

class QCheckBox;
class QLabel;
class QSplitter;
class QProgressBar;
class QPushButton;
class QTableView;

namespace tervana {

class BackgroundBatch;
class ReportTableModel;
struct ReportTable;

class ProjectSummaryWindow : public QDialog {
    Q_OBJECT
public:
    ProjectSummaryWindow(char separator, QWidget* parent = nullptr);
    ~ProjectSummaryWindow() override;

    // The project a file is read over (the state of a started program) and the decimals of
    // the capacities.
    void setFreshProject(std::function<Project()> fresh);
    // The open project's file: the save dialogs start in its folder, and a saved table never
    // replaces it (nor any file of the list).
    // `unsavedFolder`: where a project never saved proposes its files (empty or not given: the
    // documents folder).
    void setProjectFile(std::function<std::filesystem::path()> file,
                        std::function<QString()> unsavedFolder = {}) {
        projectFile_ = std::move(file);
        unsavedFolder_ = std::move(unsavedFolder);
    }
    void showWithPrecision(int precision);

    // Adds the files (a folder: its project files) at the end of the list and calculates them.
    void addPaths(const std::vector<std::filesystem::path>& paths);
    // "Wyczyść": stops the batch at once and empties the list.
    void clear();
    // "Zatrzymaj" (and closing the window): stops the batch at once; the rows finished so far
    // stay, the files not yet calculated are forgotten.
    void stop();

    // "Jeden pal w kilku otworach": files calculated without the characteristic run of the
    // verification are calculated again.
    void setBoreholes(bool on);
    // The verification of the listed rows while the mode is on and no batch runs.
    const std::optional<BoreholeVerification>& boreholes() const { return boreholes_; }

    const std::vector<SummaryRow>& rows() const { return rows_; }
    bool busy() const;
    QTableView* grid() const { return grid_; }
    QProgressBar* progress() const { return progress_; }
    QCheckBox* boreholesMode() const { return boreholesMode_; }
    QTableView* boreholesGrid() const { return boreholesGrid_; }
    QLabel* boreholesLines() const { return boreholesLines_; }
    // What became of the last save ("Zapisano plik …"), under the tables.
    QLabel* status() const { return status_; }

signals:
    // A table was written: what the status bar says.
    void fileSaved(const QString& confirmation);

protected:
    // File dialogs and message boxes; the tests answer them instead of the user.
    virtual QStringList askOpenFileNames();
    virtual QString askFolder();
    // `suggested`: the proposed path.
    virtual QString askSaveFileName(const QString& title, const QString& filter,
                                    const QString& suggested);
    virtual void showError(const QString& text);
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void calculatePending();
    void progressed(std::size_t done);
    // The first `done` rows of the batch join the list; the batch's storage is emptied.
    void endBatch(std::size_t done);
    void showRows();
    ReportTable gridTable(const std::vector<SummaryRow>& rows) const;
    void showTable(const std::vector<SummaryRow>& rows);
    // The columns as wide as their values; the verdict's takes the rest of the width, never
    // less than it needs to wrap into few lines; the group's columns only for a group.
    void fitColumns();
    void showBoreholes();
    void save(const QString& title, const QString& filter, const char* suffix);
    // Where the dialogs start: the project file's folder, or a project never saved's.
    QString projectFolder() const;

    char separator_;
    int precision_ = 2;
    std::function<Project()> fresh_;
    Project freshProject_;                        // the batch's copy
    std::vector<std::filesystem::path> pending_;  // files added, not yet calculated
    std::vector<std::filesystem::path> batchFiles_;
    std::vector<SummaryRow> batchRows_;  // filled by the batch
    std::vector<SummaryRow> rows_;       // finished rows, in the order of the list
    std::size_t shown_ = 0;              // rows of the batch the grid shows
    BackgroundBatch* batch_ = nullptr;
    ReportTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* heading_ = nullptr;
    std::vector<QPushButton*> saveButtons_;
    QCheckBox* boreholesMode_ = nullptr;
    bool batchCharacteristic_ = false;  // the batch runs the verification's characteristic run
    std::optional<BoreholeVerification> boreholes_;
    QWidget* boreholesPart_ = nullptr;
    QLabel* boreholesLines_ = nullptr;
    QTableView* boreholesGrid_ = nullptr;
    ReportTableModel* boreholesModel_ = nullptr;
    QLabel* boreholesShortest_ = nullptr;
    QPushButton* stop_ = nullptr;
    QSplitter* split_ = nullptr;
    QLabel* status_ = nullptr;
    std::function<std::filesystem::path()> projectFile_;
    std::function<QString()> unsavedFolder_;
};

}  // namespace tervana
