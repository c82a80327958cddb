// The settings dialog "Ustawienia".
#include "ui/dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/numbers.h"
#include "engine/program_info.h"
#include "files/file_error.h"
#include "ui/widgets/dialog_keys.h"

namespace tervana {

namespace {

// Captions of the five print boxes in order; print_ is indexed with them, so print_ must not have
// more entries than these five.
const char* const kPrintCaptions[] = {
    "Wyniki nośności pala o długości z przedziału  od ... do ...",
    "Wyniki analizy porównawczej fundamentu zastępczego",
    "Wartości parametrów pośrednich nośności pala",
    "Wartości parametrów pośrednich fundamentu zastępczego",
    "Wykres przyrostu nośności w całym zdefiniowanym podłożu gruntowym",
};

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// A plain widget with the dialog flag rather than a QDialog: it is opened with openDialog() and
// does not block. The height is fixed from the layout's height for the 520-pixel width, or from
// the size hint when no height-for-width is given.
SettingsDialog::SettingsDialog(SettingsFile settings, char separator, QWidget* parent)
    : QWidget(parent, Qt::Dialog), settings_(std::move(settings)), separator_(separator) {
    setWindowTitle(QStringLiteral("Ustawienia"));
    saveButton_ = new QPushButton(QStringLiteral("Zapisz domyślne ustawienia"), this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    // Enter saves only while the button has the focus.
    saveButton_->setAutoDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &SettingsDialog::save);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSoilGroup());
    layout->addWidget(buildPrintGroup());
    layout->addWidget(buildCalculationGroup());
    layout->addWidget(buildResultsFileGroup());
    layout->addLayout(buttons);
    setFixedWidth(520);
    setFixedHeight(heightForWidth(520) > 0 ? heightForWidth(520) : sizeHint().height());
}

QWidget* SettingsDialog::buildSoilGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Ustawienia parametrów gruntu "), this);
    auto* caption = WrappedLabel(
        QStringLiteral("Domyślna wartość współczynnika materiałowego γ<sub>m</sub> dla oporów "
                       "na pobocznicy i pod podstawą pala"),
        group);
    caption->setObjectName(QStringLiteral("materialFactorCaption"));
    factor_ = new QLineEdit(group);
    factor_->setObjectName(QStringLiteral("materialFactor"));
    factor_->setFixedWidth(60);
    DecimalFieldKeys::install(factor_, separator_);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(caption, 1);
    layout->addWidget(factor_);
    return group;
}

QWidget* SettingsDialog::buildPrintGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Ustawienie wydruku "), this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("Domyślnie drukuj następujący zakres obliczeń:")));
    // The boxes are named print1 to print5 after their position.
    for (std::size_t i = 0; i < print_.size(); ++i) {
        print_[i] = new QCheckBox(QString::fromUtf8(kPrintCaptions[i]), group);
        print_[i]->setObjectName(QStringLiteral("print%1").arg(i + 1));
        layout->addWidget(print_[i]);
    }
    // The substitute-foundation results are printed only with the results they compare.
    connect(print_[0], &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            print_[1]->setChecked(false);
    });
    connect(print_[1], &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            print_[0]->setChecked(true);
    });
    return group;
}

QWidget* SettingsDialog::buildCalculationGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Ustawienia obliczeń "), this);
    precision_ = new QSpinBox(group);
    precision_->setObjectName(QStringLiteral("precision"));
    // The precision is limited to 0, 1 or 2 decimal places.
    precision_->setRange(0, 2);
    auto* precisionRow = new QHBoxLayout;
    precisionRow->addWidget(
        new QLabel(QStringLiteral("Wyświetlaj wyniki nośności pala z dokładnością do"), group));
    precisionRow->addWidget(precision_);
    precisionRow->addWidget(new QLabel(QStringLiteral("miejsc po przecinku."), group));
    precisionRow->addStretch();

    // The long caption wraps beside its box; a click on it toggles the box as the box's own
    // text would.
    analysis_ = new QCheckBox(group);
    analysis_->setObjectName(QStringLiteral("analysis"));
    auto* analysisCaption = WrappedLabel(
        QStringLiteral("Wykonuj analizę warunków normowych dotyczących minimalnego zagłębienia "
                       "pala w warstwie nośnej oraz warunków geotechnicznych pod podstawą pala"),
        group);
    analysisCaption->setObjectName(QStringLiteral("analysisCaption"));
    analysis_->setAccessibleName(analysisCaption->text());
    analysisCaption->installEventFilter(this);
    auto* analysisRow = new QHBoxLayout;
    analysisRow->addWidget(analysis_, 0, Qt::AlignTop);
    analysisRow->addWidget(analysisCaption, 1);

    auto* layout = new QVBoxLayout(group);
    layout->addLayout(precisionRow);
    layout->addLayout(analysisRow);
    return group;
}

QWidget* SettingsDialog::buildResultsFileGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Plik wyników "), this);
    encoding_ = new QComboBox(group);
    encoding_->setObjectName(QStringLiteral("resultsEncoding"));
    // Windows-1250 for the files exchanged with Windows users, UTF-8 for a Linux editor.
    encoding_->addItem(QStringLiteral("Windows-1250"), static_cast<int>(TextEncoding::Windows1250));
    encoding_->addItem(QStringLiteral("UTF-8"), static_cast<int>(TextEncoding::Utf8));
    auto* caption = new QLabel(QStringLiteral("Kodowanie pliku wyników:"), group);
    caption->setBuddy(encoding_);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(caption);
    layout->addWidget(encoding_);
    layout->addStretch();
    return group;
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The caption is recognised by its object name; only the button release is taken, and click()
    // toggles the box and emits its signals as a real click would.
    if (watched->objectName() == QLatin1String("analysisCaption") &&
        event->type() == QEvent::MouseButtonRelease) {
        analysis_->click();
        // The event is consumed so that the label does not handle it as well; every other event
        // goes to the base filter.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// NOTE: every value is read with the default the program itself starts with: a dialog that
// showed other defaults (precision 0, analysis off) put them into effect when it was saved
// unchanged.
void SettingsDialog::load() {
    precision_->setValue(ReadPrecision(settings_, settings::kStartupPrecision));
    // The factor is shown with two decimals and the window's separator.
    factor_->setText(QString::fromStdString(
        FormatNumber(2, ReadDefaultMaterialFactor(settings_, separator_), separator_)));
    // The boxes are set in order 0 to 4, so the coupling between boxes 1 and 2 applies while they
    // load.
    const std::array<bool, 5> print = ReadPrintDefaults(settings_);
    for (std::size_t i = 0; i < print_.size(); ++i)
        print_[i]->setChecked(print[i]);
    analysis_->setChecked(settings_.ReadFlag(settings::kAnalysis));
    encoding_->setCurrentIndex(
        encoding_->findData(static_cast<int>(ReadResultsEncoding(settings_))));
}

void SettingsDialog::openDialog() {
    // Every opening reloads from settings_, so changes left unsaved at an earlier opening are
    // dropped.
    load();
    show();
    raise();
    activateWindow();
}

// The keys are written in the program's order (precision, factor, print boxes, analysis,
// encoding); a factor that does not convert stops the save with the dialog still open.
void SettingsDialog::save() {
    DefaultSettings chosen;
    chosen.precision = precision_->value();
    for (std::size_t i = 0; i < print_.size(); ++i)
        chosen.print[i] = print_[i]->isChecked();
    const std::string factorText = factor_->text().toStdString();
    try {
        // The typed factor text is passed as is, and the converted factor that comes back is what
        // the saved() signal carries.
        chosen.materialFactor = SaveDefaultSettings(
            settings_, chosen.precision, factorText, chosen.print, analysis_->isChecked(),
            static_cast<TextEncoding>(encoding_->currentData().toInt()), separator_);
    } catch (const std::runtime_error& e) {  // ConversionError or FileError
        // Any runtime_error shows its message and returns with the dialog open; nothing is
        // emitted.
        showError(QString::fromUtf8(e.what()));
        return;
    }
    // The chosen values are emitted before the window closes.
    emit saved(chosen);
    close();
}

void SettingsDialog::showError(const QString& text) {
    // A critical box under the program's title.
    QMessageBox::critical(this, QString::fromUtf8(kProgramTitle), text);
}

}  // namespace tervana
