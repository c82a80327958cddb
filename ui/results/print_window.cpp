/*
 * Collects what to print (the text part with its length range, the substitute-foundation
 * comparison, the intermediate values, the chart with a pile length) and where to print it (a
 * QPrinter the user can change). The project and result it prints come from fillFor or showFor, or
 * from replaceCalculation. print, preview and savePdf each pass accepted() first: the ready_ hook,
 * then ValidatePrintSelection, whose refusals go to the missing-data window. Output goes to the
 * PDF printer's file through WriteReportPdf, to PrintReportJobs for a real printer, or as PDF
 * bytes into a modal PrintPreviewWindow. Messages go through notice_.
 */
#include "ui/results/print_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "engine/numbers.h"
#include "files/file_error.h"
#include "reports/print/page_painter.h"
#include "files/output_identity.h"
#include "reports/length_range.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/results/print_preview.h"
#include "ui/widgets/metres_field.h"
#include "ui/widgets/screen_fit.h"

namespace tervana {

namespace {

// The source strings hold Polish characters, so they are read as UTF-8.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Each check box gets an object name so it can be found by name.
QCheckBox* Box(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(Utf8(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Accepts only whole numbers: "12" gives 12, while "12,5" or an empty field give nullopt.
// ValidatePrintSelection decides what a missing length means.
std::optional<int> Metres(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Adds ".pdf" unless the name already ends with it in any letter case. A cancelled dialog gives an
// empty name, which stays empty.
QString DefaultPdfChooser(QWidget* parent, const QString& suggested) {
    QString name = QFileDialog::getSaveFileName(parent, Utf8("Zapis wydruku do pliku PDF"),
                                                suggested, Utf8("Pliki PDF (*.pdf)"));
    if (!name.isEmpty() && !name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

}  // namespace

// Cuts the name at its last " on " and keeps the space. For example, "Office on server" gives
// "Office " (at = 6, left(7)); a name without " on " is returned unchanged.
QString PrinterCaption(const QString& systemName) {
    const qsizetype at = systemName.lastIndexOf(QStringLiteral(" on "));
    return at < 0 ? systemName : systemName.left(at + 1);
}

// A PDF-format printer counts as chosen only with an output file; any other printer needs a name.
bool PrinterChosen(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? !printer.outputFileName().isEmpty()
                                                         : !printer.printerName().isEmpty();
}

// There are three cases: no printer chosen, with the label depending on whether the system has
// printers at all; a PDF file, shown with its path; or the printer's caption.
QString PrinterLabel(const QPrinter& printer, bool systemHasPrinters) {
    if (!PrinterChosen(printer))
        return Utf8(systemHasPrinters ? kNoPrinterChosenLabel : kNoPrinterLabel);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return Utf8("plik PDF ") + printer.outputFileName();
    return PrinterCaption(printer.printerName());
}

// The window stays on top and is not modal. choosePdf_ and notice_ are members, so the file dialog
// and the message box can be replaced.
PrintWindow::PrintWindow(char separator, MissingDataWindow* missingData, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      separator_(separator),
      missingData_(missingData),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      choosePdf_(DefaultPdfChooser),
      notice_([this](const QString& title, const QString& text) {
          QMessageBox::critical(this, title, text);
      }) {
    setObjectName(QStringLiteral("PrintWindow"));
    setWindowTitle(Utf8("Wydruk wyników"));
    setModal(false);

    auto* scope = new QGroupBox(Utf8(" Zakres wydruku "), this);
    auto* textGroup = new QGroupBox(Utf8("Część tekstowa wydruku "), scope);
    text_ = Box("TextPart", "Wyniki nośności pala o długości z przedziału  od", textGroup);
    from_ = MetresField("od", textGroup);
    to_ = MetresField("do", textGroup);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(text_);
    rangeRow->addWidget(from_);
    rangeRow->addWidget(new QLabel(Utf8("do"), textGroup));
    rangeRow->addWidget(to_);
    rangeRow->addWidget(new QLabel(Utf8("m"), textGroup));
    rangeRow->addStretch();
    foundation_ = Box("SubstituteFoundation", "Wyniki analizy porównawczej fundamentu zastępczego",
                      textGroup);
    pileValues_ = Box("PileValues", "Wartości parametrów pośrednich nośności pala", textGroup);
    foundationValues_ =
        Box("FoundationValues", "Wartości parametrów pośrednich fundamentu zastępczego", textGroup);
    auto* textBox = new QVBoxLayout(textGroup);
    textBox->addLayout(rangeRow);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(foundation_);
    textBox->addLayout(indented);
    textBox->addWidget(pileValues_);
    textBox->addWidget(foundationValues_);

    auto* chartGroup = new QGroupBox(Utf8(" Część graficzna wydruku "), scope);
    charts_ = Box("ChartsPart", "Wykres przyrostu nośności w całym zdefiniowanym podłożu gruntowym",
                  chartGroup);
    chartLength_ = MetresField("ChartLength", chartGroup);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addSpacing(20);
    lengthRow->addWidget(new QLabel(Utf8("wraz z nośnością pala o długości"), chartGroup));
    lengthRow->addWidget(chartLength_);
    lengthRow->addWidget(new QLabel(Utf8("m"), chartGroup));
    lengthRow->addStretch();
    auto* chartBox = new QVBoxLayout(chartGroup);
    chartBox->addWidget(charts_);
    chartBox->addLayout(lengthRow);

    auto* scopeBox = new QVBoxLayout(scope);
    scopeBox->addWidget(textGroup);
    scopeBox->addWidget(chartGroup);

    auto* printerGroup = new QGroupBox(Utf8(" Nazwa drukarki "), this);
    printerName_ = new QLabel(printerGroup);
    printerName_->setObjectName(QStringLiteral("PrinterName"));
    auto* change = new QPushButton(Utf8("Zmień drukarkę"), printerGroup);
    change->setObjectName(QStringLiteral("ChangePrinterButton"));
    auto* printerRow = new QHBoxLayout(printerGroup);
    printerRow->addWidget(new QLabel(Utf8("Aktualna drukarka:"), printerGroup));
    printerRow->addWidget(printerName_, 1);
    printerRow->addWidget(change);

    auto* printButton = new QPushButton(Utf8("Drukuj wyniki"), this);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    QFont bold = printButton->font();
    bold.setBold(true);
    printButton->setFont(bold);
    printButton->setDefault(true);
    auto* previewButton = new QPushButton(Utf8("Podgląd wydruku"), this);
    previewButton->setObjectName(QStringLiteral("PreviewButton"));
    auto* pdfButton = new QPushButton(Utf8("Zapisz do PDF"), this);
    pdfButton->setObjectName(QStringLiteral("PdfButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previewButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(printButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scope);
    layout->addWidget(printerGroup);
    layout->addStretch();
    layout->addLayout(buttons);

    // The substitute foundation's sections belong to the text part.
    connect(text_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            foundation_->setChecked(false);
    });
    connect(foundation_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            text_->setChecked(true);
    });
    // Typing a length ticks the part it belongs to; so does a click into its edit.
    for (QLineEdit* e : {from_, to_})
        connect(e, &QLineEdit::textEdited, text_, [this] { text_->setChecked(true); });
    connect(chartLength_, &QLineEdit::textEdited, charts_, [this] { charts_->setChecked(true); });
    // The event filter ticks a length's part on a mouse press into its edit, even before anything
    // is typed.
    for (QLineEdit* e : {from_, to_, chartLength_})
        e->installEventFilter(this);

    connect(change, &QPushButton::clicked, this, &PrintWindow::choosePrinter);
    connect(printButton, &QPushButton::clicked, this, &PrintWindow::print);
    connect(previewButton, &QPushButton::clicked, this, &PrintWindow::preview);
    connect(pdfButton, &QPushButton::clicked, this, &PrintWindow::savePdf);
    // Fills the printer label once at construction; choosePrinter refreshes it afterwards.
    showPrinterName();
    resize(SizeWithinScreen(this, QSize(465, 428)));
    KeepWithinScreen(this);
}

PrintWindow::~PrintWindow() = default;

// NOTE: shown again, the window came back lower by its title bar: a dialog not moved by the
// program is centred over the main window at every showing, and the frame the window manager
// adds was reckoned in again. Placed once, it stays where it was (or where the user put it).
void PrintWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    setAttribute(Qt::WA_Moved);
}

// The base result is returned, so the press still reaches the edit and places the cursor.
bool PrintWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == from_ || watched == to_)
            text_->setChecked(true);
        else if (watched == chartLength_)
            charts_->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

// The order is text, substitute foundation, pile values, foundation values, charts. Ticking the
// foundation after the text ticks the text again, so {false, true, …} ends with the text ticked.
void PrintWindow::setDefaults(const std::array<bool, 5>& ticked) {
    text_->setChecked(ticked[0]);
    foundation_->setChecked(ticked[1]);
    pileValues_->setChecked(ticked[2]);
    foundationValues_->setChecked(ticked[3]);
    charts_->setChecked(ticked[4]);
}

// A missing end of the listed range is shown as 0. The chart length is the selected row's length
// rounded to whole metres (12.6 gives 13), or the upper listed length when nothing is selected.
// The foundation options are shown only for a pile group.
void PrintWindow::fillFor(const Project& project, const CalculationResult& result, int precision,
                          const DiameterCaptions& captions) {
    project_ = project;
    result_ = result;
    precision_ = precision;
    captions_ = captions;
    const LengthRange listed = ListedLengthRange(result);
    from_->setText(QString::number(listed.from.value_or(0)));
    to_->setText(QString::number(listed.to.value_or(0)));
    // NOTE: the chart length was the longest listed one whatever row was selected; the
    // selected row is the length the designer looks at.
    const std::optional<double> selected = selected_ ? selected_() : std::nullopt;
    chartLength_->setText(
        QString::number(selected ? Dec(*selected).Round(0).ToInt64() : listed.to.value_or(0)));
    foundation_->setVisible(result.context.group);
    foundationValues_->setVisible(result.context.group);
}

void PrintWindow::showFor(const Project& project, const CalculationResult& result, int precision,
                          const DiameterCaptions& captions) {
    fillFor(project, result, precision, captions);
    show();
    raise();
    activateWindow();
}

void PrintWindow::showForIntermediateValues(const Project& project, const CalculationResult& result,
                                            int precision, const DiameterCaptions& captions) {
    // Runs the full showFor first and then overrides the ticks, so only the intermediate-value
    // parts stay chosen.
    showFor(project, result, precision, captions);
    text_->setChecked(false);
    pileValues_->setChecked(true);
    charts_->setChecked(false);
    foundation_->setChecked(false);
    foundationValues_->setChecked(true);
}

// Lengths that do not read as whole numbers come through as nullopt.
PrintSelection PrintWindow::selection() const {
    PrintSelection s;
    s.text = text_->isChecked();
    s.substituteFoundation = foundation_->isChecked();
    s.pileValues = pileValues_->isChecked();
    s.foundationValues = foundationValues_->isChecked();
    s.charts = charts_->isChecked();
    s.from = Metres(from_);
    s.to = Metres(to_);
    s.chartLength = Metres(chartLength_);
    return s;
}

ReportStyle PrintWindow::style() const {
    // The date is taken at each call. ec7 points into ec7_, so the style is valid only while the
    // window and that value last.
    ReportStyle style{precision_, separator_, captions_, TodaysDate()};
    style.ec7 = ec7_ ? &*ec7_ : nullptr;
    return style;
}

// Only the data and the foundation options' visibility change; the ranges and ticks the user
// entered stay.
void PrintWindow::replaceCalculation(const Project& project, const CalculationResult& result) {
    project_ = project;
    result_ = result;
    foundation_->setVisible(result.context.group);
    foundationValues_->setVisible(result.context.group);
}

// A false result from the ready_ hook stops everything quietly. Refusals from validation are
// listed in the missing-data window.
bool PrintWindow::accepted() {
    if (ready_ && !ready_())
        return false;
    const std::vector<std::string> refused = ValidatePrintSelection(result_, selection());
    if (!refused.empty()) {
        missingData_->showMessages(refused, RefusalKind::Wrong);
        return false;
    }
    return true;
}

// NOTE: with no printer (the toolkit then gives a PDF printer without a file) the job failed
// with "Drukarka  spowodowała błąd…" (no name) and the window was gone; the user is told
// instead that there is none and where the report can go, and the window stays. The PDF
// printer of the system's dialog gets the whole report in its file (a job a part wrote the
// file anew, so that only the last part stayed), written whole or not at all.
void PrintWindow::print() {
    // toFile is read before the check, but a PDF printer without a file still fails PrinterChosen
    // and gets the no-printer message.
    if (!accepted())
        return;
    const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat;
    if (!PrinterChosen(*printer_)) {
        notice_(windowTitle(),
                Utf8(QPrinterInfo::availablePrinters().isEmpty() ? kNoPrinterMessage
                                                                 : kNoPrinterChosenMessage));
        return;
    }
    if (toFile) {
        // The PDF printer's file is written as "Zapisz do PDF" writes one: whole or not at all.
        try {
            WriteReportPdf(printer_->outputFileName(), project_, result_, selection(), style());
        } catch (const FileError& e) {
            notice_(windowTitle(), QString::fromUtf8(e.what()));
            return;
        }
        emit fileSaved(QStringLiteral("Zapisano plik %1.").arg(printer_->outputFileName()));
        emit printed();
        close();
        return;
    }
    // The window is hidden before the jobs run and closed afterwards whatever the outcome. A
    // failure is reported under the printer's name.
    hide();
    if (PrintReportJobs(*printer_, project_, result_, selection(), style()).failed) {
        const QString name = printer_->printerName();
        notice_(name, PrinterFailureMessage(name));
    }
    emit printed();
    close();
}

void PrintWindow::preview() {
    if (!accepted())
        return;
    // An empty byte array means the report could not be rendered, and the preview is not opened.
    const QByteArray pdf = ReportPdfBytes(project_, result_, selection(), style());
    if (pdf.isEmpty()) {
        notice_(windowTitle(), Utf8("Nie można przygotować podglądu wydruku."));
        return;
    }
    // The preview runs modally. printWanted is queued, so print() runs from the event loop and not
    // inside the preview's button handler.
    PrintPreviewWindow dialog(pdf, this);
    connect(&dialog, &PrintPreviewWindow::printWanted, this, &PrintWindow::print,
            Qt::QueuedConnection);
    dialog.exec();
}

void PrintWindow::savePdf() {
    if (!accepted())
        return;
    // Proposes "wydruk.pdf" beside the project file, or in unsavedFolder_, and refuses a path that
    // would replace the project file. The window closes only after a successful write.
    const QString name =
        choosePdf_(this, ProposedFilePath(projectFile_ ? projectFile_() : std::filesystem::path(),
                                          Utf8("wydruk"), QStringLiteral(".pdf"),
                                          unsavedFolder_ ? unsavedFolder_() : QString()));
    if (name.isEmpty())
        return;
    const std::string clash = OutputClash({projectFile_ ? projectFile_() : std::filesystem::path()},
                                          {name.toStdString()});
    if (!clash.empty()) {
        notice_(windowTitle(), QString::fromStdString(clash));
        return;
    }
    try {
        WriteReportPdf(name, project_, result_, selection(), style());
    } catch (const FileError& e) {
        notice_(windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    emit fileSaved(QStringLiteral("Zapisano plik %1.").arg(name));
    close();
}

// QPrintDialog edits printer_ in place. The label is refreshed whether the dialog was accepted or
// not.
void PrintWindow::choosePrinter() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.setWindowTitle(Utf8("Wybór drukarki"));
    // NOTE: the dialog only chooses the printer here (printing is the window's button), yet
    // its button said "Wydrukuj": it says what it does.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* choose = buttons->button(QDialogButtonBox::Ok))
            choose->setText(Utf8("Wybierz"));
    dialog.exec();
    showPrinterName();
}

void PrintWindow::showPrinterName() {
    // Whether the system lists any printers decides which of the two "no printer" labels is shown.
    printerName_->setText(PrinterLabel(*printer_, !QPrinterInfo::availablePrinters().isEmpty()));
}

}  // namespace tervana
