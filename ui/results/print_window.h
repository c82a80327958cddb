// The window "Wydruk wyników": which parts of the report to print, the lengths they cover,
// the printer, and the commands "Drukuj wyniki", "Podgląd wydruku" and "Zapisz do PDF".
// Created once at start-up with its boxes set from the settings; not modal.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "reports/print/printed_report.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace tervana {

class MissingDataWindow;

// The system's name of a printer cut before its last " on " (the port), keeping the blank
// before it; a name without " on " stays whole.
QString PrinterCaption(const QString& systemName);

// Whether the printer can print: a printer of the system by its name, or the PDF printer
// with its file. Without a printer of the system the toolkit gives a PDF printer without one.
bool PrinterChosen(const QPrinter& printer);

// What "Aktualna drukarka:" shows: the printer's caption, the file of the PDF printer, or
// that there is no printer and the report can go to a PDF file.
QString PrinterLabel(const QPrinter& printer, bool systemHasPrinters);
inline constexpr const char* kNoPrinterLabel = "brak drukarki - użyj przycisku „Zapisz do PDF”";
inline constexpr const char* kNoPrinterChosenLabel =
    "nie wybrano drukarki - użyj przycisku „Zmień drukarkę” lub „Zapisz do PDF”";
inline constexpr const char* kNoPrinterMessage =
    "W systemie nie ma żadnej drukarki. Wyniki można zapisać do pliku przyciskiem "
    "„Zapisz do PDF”.";
inline constexpr const char* kNoPrinterChosenMessage =
    "Nie wybrano drukarki. Wybierz ją przyciskiem „Zmień drukarkę” albo zapisz wyniki do "
    "pliku przyciskiem „Zapisz do PDF”.";

class PrintWindow : public QDialog {
    Q_OBJECT
public:
    PrintWindow(char separator, MissingDataWindow* missingData, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // PRINT_1 … PRINT_5: the text part, its substitute-foundation sections, the intermediate
    // values of the pile and of the substitute foundation, the charts page.
    void setDefaults(const std::array<bool, 5>& ticked);

    // "Drukuj wyniki" of the results box: the group's boxes only for a group, "od" and "do"
    // from the first and last listed lengths, the chart length from the length selected in
    // the results (the last listed one without a selection); the boxes keep their state.
    void showFor(const Project& project, const CalculationResult& result, int precision,
                 const DiameterCaptions& captions);
    // "Drukuj" of the detailed results window: as above, then only the intermediate values.
    void showForIntermediateValues(const Project& project, const CalculationResult& result,
                                   int precision, const DiameterCaptions& captions);

    // The calculation to print, after a new run; the boxes and edits stay as they are.
    void replaceCalculation(const Project& project, const CalculationResult& result);
    // The run's verification to PN-EN 1997-1, printed after the text part; none without.
    void setEc7(const std::optional<Ec7Verification>& ec7) { ec7_ = ec7; }
    // Asked before the window writes or prints results: false stops it. The main window asks
    // to calculate again when the inputs changed after the run, and replaces the calculation
    // the window holds with the new one (replaceCalculation).
    void setReadyCheck(std::function<bool()> ready) { ready_ = std::move(ready); }

    // The boxes and edits as they stand.
    PrintSelection selection() const;

    // "Drukuj wyniki": a refused length goes to "Niepełne dane" and the window stays, as it
    // does without a printer (the message says so); else each ticked part is its own print
    // job (the PDF printer's file gets them all) and the window closes.
    void print();
    // "Podgląd wydruku" and "Zapisz do PDF": the pages of one PDF document, shown or saved.
    void preview();
    void savePdf();
    // "Zmień drukarkę": the system's print dialog.
    void choosePrinter();

    QPrinter& printer() { return *printer_; }
    // Shows the current printer's name (after the printer changed).
    void showPrinterName();

    // Asks for the PDF's name, proposing `suggested`; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setPdfFileChooser(FileChooser choose) { choosePdf_ = std::move(choose); }
    // The total length of the row selected in the results, if any.
    void setSelectedLength(std::function<std::optional<double>()> selected) {
        selected_ = std::move(selected);
    }
    // The project file the PDF is named after and saved beside (empty for a new project), and
    // which a saved PDF never replaces.
    // `unsavedFolder`: where a project never saved proposes its files (empty or not given: the
    // documents folder).
    void setProjectFile(std::function<std::filesystem::path()> file,
                        std::function<QString()> unsavedFolder = {}) {
        projectFile_ = std::move(file);
        unsavedFolder_ = std::move(unsavedFolder);
    }
    // Shows a failure of the printer or of the file; a message box unless the tests replace it.
    using FailureNotice = std::function<void(const QString& title, const QString& text)>;
    void setFailureNotice(FailureNotice notice) { notice_ = std::move(notice); }

    QCheckBox* textBox() const { return text_; }
    QCheckBox* foundationBox() const { return foundation_; }
    QCheckBox* pileValuesBox() const { return pileValues_; }
    QCheckBox* foundationValuesBox() const { return foundationValues_; }
    QCheckBox* chartsBox() const { return charts_; }
    QLineEdit* fromField() const { return from_; }
    QLineEdit* toField() const { return to_; }
    QLineEdit* chartLengthField() const { return chartLength_; }
    QLabel* printerLabel() const { return printerName_; }

signals:
    // Printing ended: the results grid is refreshed.
    void printed();
    // The PDF was written: what the status bar says.
    void fileSaved(const QString& confirmation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void fillFor(const Project& project, const CalculationResult& result, int precision,
                 const DiameterCaptions& captions);
    bool accepted();  // validation; lists the refusals
    ReportStyle style() const;

    char separator_;
    MissingDataWindow* missingData_;
    std::function<bool()> ready_;
    Project project_;
    std::optional<Ec7Verification> ec7_;
    CalculationResult result_;
    int precision_ = 2;
    DiameterCaptions captions_;
    std::unique_ptr<QPrinter> printer_;
    QCheckBox* text_ = nullptr;
    QCheckBox* foundation_ = nullptr;
    QCheckBox* pileValues_ = nullptr;
    QCheckBox* foundationValues_ = nullptr;
    QCheckBox* charts_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* chartLength_ = nullptr;
    QLabel* printerName_ = nullptr;
    FileChooser choosePdf_;
    FailureNotice notice_;
    std::function<std::filesystem::path()> projectFile_;
    std::function<QString()> unsavedFolder_;
    std::function<std::optional<double>()> selected_;
};

}  // namespace tervana
