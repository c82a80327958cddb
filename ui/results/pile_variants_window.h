// The window "Dobór pala": the piles to compare for the open project (pile types with their
// technologies, sizes, with or without an expanded base, the required capacities), each one
// ordinary calculation of the project with that pile, on a thread of its own with the progress
// shown; the table lists them least concrete first. A double click takes a variant into the
// project.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/pile_variants.h"
#include "ui/rules/variant_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTreeWidget;

namespace tervana {

class BackgroundBatch;
class ReportTableModel;

class PileVariantsWindow : public QDialog {
    Q_OBJECT
public:
    PileVariantsWindow(char separator, QWidget* parent = nullptr);
    ~PileVariantsWindow() override;

    // The project to vary, as it stands when "Oblicz warianty" is pressed; nullopt when it
    // cannot be had (an edit the main window refused).
    void setProjectProvider(std::function<std::optional<Project>()> provider);
    // The open project's file: the CSV is proposed beside it, named after it, and a saved table
    // never replaces it.
    // `unsavedFolder`: where a project never saved proposes its files (empty or not given: the
    // documents folder).
    void setProjectFile(std::function<std::filesystem::path()> file,
                        std::function<QString()> unsavedFolder = {}) {
        projectFile_ = std::move(file);
        unsavedFolder_ = std::move(unsavedFolder);
    }
    // Shows the window for the project: its pile is ticked, its required capacities ("Oblicz
    // długość pala dla określonej nośności") are taken, its expanded base gives Db/D.
    void showFor(const Project& project, int precision);
    // The button "Oblicz warianty".
    void calculate();

    // What the entries say now.
    VariantEntries entries() const;
    // The variants of the last calculation as the table lists them.
    const std::vector<VariantResult>& shown() const { return shown_; }
    bool busy() const;

    QTreeWidget* kinds() const { return kinds_; }
    QLineEdit* sizes() const { return sizes_; }
    QTableView* grid() const { return grid_; }
    QProgressBar* progress() const { return progress_; }

signals:
    // A double click on a row: the variant is to become the project's pile, at its length.
    void variantChosen(const VariantResult& variant);
    // The table was written: what the status bar says.
    void fileSaved(const QString& confirmation);

protected:
    // File dialog and message boxes; the tests answer them instead of the user.
    // `suggested`: the proposed path.
    virtual QString askSaveFileName(const QString& title, const QString& filter,
                                    const QString& suggested);
    virtual void showError(const QString& text);
    void hideEvent(QHideEvent* e) override;

private:
    QWidget* buildKindsBox();
    QWidget* buildSizesBox();
    QWidget* buildRequirementBox();
    void checkKind(const PileKind& kind);
    void progressed(std::size_t done);
    void saveCsv();

    char separator_;
    int precision_ = 2;
    bool group_ = false;
    std::function<std::optional<Project>()> provider_;
    Project project_;  // the copy being varied
    CapacityRequirement requirement_;
    std::vector<PileVariant> variants_;
    std::vector<VariantResult> results_;  // by variant, filled by the batch
    std::vector<VariantResult> shown_;    // the finished ones, sorted
    BackgroundBatch* batch_ = nullptr;
    ReportTableModel* model_ = nullptr;

    QTreeWidget* kinds_ = nullptr;
    QLineEdit* sizes_ = nullptr;
    QCheckBox* plainBase_ = nullptr;
    QCheckBox* expandedBase_ = nullptr;
    QLineEdit* baseRatio_ = nullptr;
    QCheckBox* requiredNt_ = nullptr;
    QCheckBox* requiredNw_ = nullptr;
    QLineEdit* nt_ = nullptr;
    QLineEdit* nw_ = nullptr;
    QLabel* groupNote_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* csv_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* notes_ = nullptr;
    QTableView* grid_ = nullptr;
    std::function<std::filesystem::path()> projectFile_;
    std::function<QString()> unsavedFolder_;
};

}  // namespace tervana
