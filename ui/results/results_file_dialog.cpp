/*
 * Builds and runs the non-modal, always-on-top dialog that writes a calculation's results. showFor
 * or replaceCalculation store copies of the project, the result and the verification. save then
 * checks readiness, reads and validates the length range, and passes the range to saveText or
 * saveSpreadsheet. A successful write emits fileSaved with a confirmation and closes the dialog. A
 * conversion, clash or file error shows a message box and leaves the dialog open, as does a
 * refused range, whose reasons go to the missing-data window.
 */
#include "ui/results/results_file_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/output_identity.h"
#include "reports/length_range.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/text/results_text.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/widgets/metres_field.h"
#include "ui/widgets/screen_fit.h"

namespace tervana {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString DefaultChooser(QWidget* parent, const QString& suggested) {
    // The desktop's save dialog asks before it lets an existing file be overwritten.
    return QFileDialog::getSaveFileName(parent, Utf8("Zapis wyników obliczeń"), suggested,
                                        Utf8("Pliki tekstowe (*.txt)"));
}

// A whole number of metres; nothing when the field is empty.
std::optional<int> Metres(const QLineEdit* field) {
    // An empty field gives no value and is left for ValidateLengthRange to judge; any other text
    // goes through FieldToInteger, and save catches the ConversionError it can raise.
    const std::string text = field->text().toStdString();
    if (text.empty())
        return std::nullopt;
    return FieldToInteger(text);
}

}  // namespace

ResultsFileDialog::ResultsFileDialog(char separator, MissingDataWindow* missingData,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      separator_(separator),
      missingData_(missingData),
      choose_(DefaultChooser) {
    setObjectName(QStringLiteral("ResultsFileDialog"));
    setWindowTitle(Utf8("Zapis wyników do pliku"));
    setModal(false);

    auto* range = new QGroupBox(Utf8(" Zakres wyników "), this);
    auto* rangeRow = new QHBoxLayout;
    from_ = MetresField("od", range);
    to_ = MetresField("do", range);
    rangeRow->addWidget(
        new QLabel(Utf8("Wyniki nośności pala o długości z przedziału  od"), range));
    rangeRow->addWidget(from_);
    rangeRow->addWidget(new QLabel(Utf8("do"), range));
    rangeRow->addWidget(to_);
    rangeRow->addWidget(new QLabel(Utf8("m"), range));
    rangeRow->addStretch();
    // The foundation option sits inside the range box, and showFor hides it unless the result is a
    // group.
    foundation_ = new QCheckBox(Utf8("Wyniki analizy fundamentu zastępczego"), range);
    foundation_->setObjectName(QStringLiteral("SubstituteFoundation"));
    auto* rangeBox = new QVBoxLayout(range);
    rangeBox->addLayout(rangeRow);
    rangeBox->addWidget(foundation_);

    auto* format = new QGroupBox(Utf8(" Format zapisu wyników "), this);
    // Both radio buttons have the format box as their parent, which makes them exclusive; the
    // spreadsheet is the default format.
    txt_ = new QRadioButton(Utf8("Plik TXT (komplet wyników)"), format);
    txt_->setObjectName(QStringLiteral("FormatTxt"));
    xls_ = new QRadioButton(Utf8("Plik XLSX (wartości nośności pala)"), format);
    xls_->setObjectName(QStringLiteral("FormatXls"));
    xls_->setChecked(true);
    auto* formatBox = new QVBoxLayout(format);
    formatBox->addWidget(txt_);
    formatBox->addWidget(xls_);

    saveButton_ = new QPushButton(Utf8("Zapisz wyniki do pliku"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    QFont bold = saveButton_->font();
    bold.setBold(true);
    saveButton_->setFont(bold);
    // As the default button it is pressed by Enter in either length field.
    saveButton_->setDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &ResultsFileDialog::save);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(range);
    layout->addWidget(format);
    layout->addStretch();
    layout->addLayout(buttons);
    // The proposed 442 by 224 size is fitted to the screen, and the dialog is then kept on it.
    resize(SizeWithinScreen(this, QSize(442, 224)));
    KeepWithinScreen(this);
}

void ResultsFileDialog::showFor(const Project& project, const CalculationResult& result,
                                int precision, const std::optional<Ec7Verification>& ec7) {
    project_ = project;
    result_ = result;
    ec7_ = ec7;
    precision_ = precision;
    const LengthRange listed = ListedLengthRange(result);
    // With no listed length a field shows 0; for example, listed lengths from 8 to 14 m fill "8"
    // and "14".
    from_->setText(QString::number(listed.from.value_or(0)));
    to_->setText(QString::number(listed.to.value_or(0)));
    // The check box keeps its state between openings.
    foundation_->setVisible(result.context.group);
    // Showing, raising and activating also bring back a dialog that is already open.
    show();
    raise();
    activateWindow();
}

// Neither the fields nor precision_ change, so a range typed before the new run is kept.
void ResultsFileDialog::replaceCalculation(const Project& project,
                                           const CalculationResult& result,
                                           const std::optional<Ec7Verification>& ec7) {
    project_ = project;
    result_ = result;
    ec7_ = ec7;
    foundation_->setVisible(result.context.group);
}

void ResultsFileDialog::save() {
    // With no ready check set, the save always goes ahead.
    if (ready_ && !ready_())
        return;
    LengthRange range;
    try {
        // Both fields are converted before anything is validated; bad text in either stops the
        // save with its message.
        range = {Metres(from_), Metres(to_)};
    } catch (const ConversionError& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
        return;
    }
    // The range is checked against the stored result; any refusal is listed and nothing is
    // written.
    const std::vector<std::string> refused = ValidateLengthRange(result_, range);
    if (!refused.empty()) {
        missingData_->showMessages(refused, RefusalKind::Wrong);
        return;
    }
    if (txt_->isChecked())
        saveText(*range.from, *range.to);
    else
        saveSpreadsheet(*range.from, *range.to);
}

void ResultsFileDialog::saveText(int from, int to) {
    const QString chosen =
        choose_(this, ProposedFilePath(projectFile_ ? projectFile_() : std::filesystem::path(),
                                       QStringLiteral("wyniki"), QStringLiteral(".txt"),
                                       unsavedFolder_ ? unsavedFolder_() : QString()));
    // Cancelling the name closes the dialog without a message.
    if (chosen.isEmpty()) {
        close();
        return;
    }
    // NOTE: a project file chosen here was replaced by the results.
    const std::string clash = OutputClash({projectFile_ ? projectFile_() : std::filesystem::path()},
                                          {ResultsTextFileName(chosen.toStdString())});
    if (!clash.empty()) {
        ShowErrorBox(this, QString::fromStdString(clash));
        return;
    }
    ResultsTextOptions options;
    options.from = from;
    options.to = to;
    // The check box keeps its state while hidden, so it counts only for a group.
    options.substituteFoundation = result_.context.group && foundation_->isChecked();
    options.precision = precision_;
    options.separator = separator_;
    options.encoding = encoding_;
    // A pointer into the member ec7_, which outlives the call; null when the run has no
    // verification.
    options.ec7 = ec7_ ? &*ec7_ : nullptr;
    QString written;
    try {
        // SaveResultsText returns the path it wrote, and the confirmation names that path.
        written = QString::fromStdString(
            SaveResultsText(chosen.toStdString(), project_, result_, options));
    } catch (const FileError& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
        return;
    } catch (const ConversionError& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
        return;
    }
    emit fileSaved(QStringLiteral("Zapisano plik %1.").arg(written));
    close();
}

void ResultsFileDialog::saveSpreadsheet(int from, int to) {
    const WorkbookName name{projectFile_ ? projectFile_() : std::filesystem::path(),
                            QStringLiteral("wyniki"),
                            unsavedFolder_ ? unsavedFolder_() : QString()};
    // The capacity cells of the range come first; the verification's cells follow when the run has
    // one.
    SheetCells cells = CapacityTableCells(project_, result_, from, to, precision_, separator_);
    if (ec7_)
        AppendEc7Cells(cells, *ec7_, from, to);
    const WorkbookOutcome outcome =
        OpenInSpreadsheet(std::move(cells), name, this, chooseName_);
    // When the outcome is not done, the dialog stays open and nothing is signalled, unlike a
    // cancelled text name, which closes it.
    if (!outcome.done())
        return;
    // The confirmation text comes from the outcome, since the workbook is written or handed over
    // by OpenInSpreadsheet, not here.
    emit fileSaved(outcome.confirmation());
    close();
}

}  // namespace tervana
