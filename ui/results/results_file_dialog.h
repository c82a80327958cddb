// The dialog "Zapis wyników do pliku": the range of pile lengths to write, the substitute-
// foundation option of a group, and the format: the text results file or a spreadsheet of
// the capacities. A refused range is listed in "Niepełne dane" and the dialog stays open.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "files/text_encoding.h"
#include "ui/desktop/desktop_documents.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace tervana {

class MissingDataWindow;

// Asks for the name of the text file, proposing `suggested`; an empty text when the user
// cancels.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

class ResultsFileDialog : public QDialog {
    Q_OBJECT
public:
    ResultsFileDialog(char separator, MissingDataWindow* missingData, QWidget* parent = nullptr);

    // "Zapisz wyniki": keeps the project and result to write, fills "od" and "do" with the
    // first and last listed length in whole metres, shows the substitute-foundation option
    // only for a group, and shows the dialog (not modal).
    // The run's verification to PN-EN 1997-1, if any, is written after the results.
    void showFor(const Project& project, const CalculationResult& result, int precision,
                 const std::optional<Ec7Verification>& ec7 = std::nullopt);
    // The calculation to write, after a new run; the range and the format stay as they are.
    void replaceCalculation(const Project& project, const CalculationResult& result,
                            const std::optional<Ec7Verification>& ec7 = std::nullopt);
    // Asked before the window writes or prints results: false stops it. The main window asks
    // to calculate again when the inputs changed after the run, and replaces the calculation
    // the window holds with the new one (replaceCalculation).
    void setReadyCheck(std::function<bool()> ready) { ready_ = std::move(ready); }


    // "Zapisz wyniki do pliku": validates the range, then writes the chosen format.
    void save();

    // The encoding of the text file (setting TXT_ENCODING), given before showFor.
    void setTextEncoding(TextEncoding encoding) { encoding_ = encoding; }
    void setSaveFileChooser(SaveFileChooser choose) { choose_ = std::move(choose); }
    // The project file the files are named after and saved beside (empty for a project never
    // saved).
    // `unsavedFolder`: where a project never saved proposes its files (empty or not given: the
    // documents folder).
    void setProjectFile(std::function<std::filesystem::path()> file,
                        std::function<QString()> unsavedFolder = {}) {
        projectFile_ = std::move(file);
        unsavedFolder_ = std::move(unsavedFolder);
    }
    void setWorkbookNameChooser(WorkbookNameChooser choose) { chooseName_ = std::move(choose); }

    QLineEdit* fromField() const { return from_; }
    QLineEdit* toField() const { return to_; }
    QCheckBox* substituteFoundation() const { return foundation_; }
    QRadioButton* textFormat() const { return txt_; }
    QRadioButton* spreadsheetFormat() const { return xls_; }
    QPushButton* saveButton() const { return saveButton_; }

signals:
    // A file was written (or handed to the spreadsheet program): what the status bar says.
    void fileSaved(const QString& confirmation);

private:
    void saveText(int from, int to);
    void saveSpreadsheet(int from, int to);

    char separator_;
    MissingDataWindow* missingData_;
    std::function<bool()> ready_;
    Project project_;
    CalculationResult result_;
    std::optional<Ec7Verification> ec7_;
    int precision_ = 2;
    TextEncoding encoding_ = TextEncoding::Windows1250;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QCheckBox* foundation_ = nullptr;
    QRadioButton* txt_ = nullptr;
    QRadioButton* xls_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    SaveFileChooser choose_;
    std::function<std::filesystem::path()> projectFile_;
    std::function<QString()> unsavedFolder_;
    WorkbookNameChooser chooseName_ = DesktopWorkbookNameChooser();
};

}  // namespace tervana
