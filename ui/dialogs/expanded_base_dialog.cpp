// The expanded-base dialog "Parametry podstawy pala".
#include "ui/dialogs/expanded_base_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/pile_types.h"
#include "ui/widgets/dialog_keys.h"

namespace tervana {

// Only an explicit 1 shows "on"; 0 and no choice at all both show "off".
bool ExpandedBasePictureOn(const ExpandedBase& e) {
    return e.withExpandedBase == 1;
}

namespace {

// Chooses one of two options, or neither (a state the project file can leave).
void Choose(QRadioButton* first, QRadioButton* second, std::optional<int> which) {
    // Auto-exclusion is switched off while the buttons are set, because an exclusive button cannot
    // be unchecked. A nullopt can then leave both unchecked; exclusion is restored so that the
    // user's clicks behave as a pair again.
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    first->setChecked(which == 0);
    second->setChecked(which == 1);
    first->setAutoExclusive(true);
    second->setAutoExclusive(true);
}

}  // namespace

ExpandedBaseDialog::ExpandedBaseDialog(Project& project, char separator, QWidget* parent)
    : QDialog(parent), project_(project) {
    setWindowTitle(QStringLiteral("Parametry podstawy pala"));
    setModal(true);

    auto* kind = new QGroupBox(QStringLiteral(" Charakterystyka podstawy pala "), this);
    without_ = new QRadioButton(QStringLiteral("Pal bez poszerzonej podstawy"), kind);
    with_ = new QRadioButton(QStringLiteral("Pal z poszerzoną podstawą"), kind);
    without_->setObjectName(QStringLiteral("withoutExpandedBase"));
    with_->setObjectName(QStringLiteral("withExpandedBase"));
    auto* kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(without_);
    kindLayout->addWidget(with_);

    // NOTE: both boxes were headed "Charakterystyka podstawy pala"; this one holds the sizes.
    auto* sizes = new QGroupBox(QStringLiteral(" Wymiary pala "), this);
    sizes->setObjectName(QStringLiteral("sizesBox"));
    shaftLabel_ = new QLabel(QStringLiteral("Średnica trzonu pala"), sizes);
    baseLabel_ = new QLabel(QStringLiteral("Średnica podstawy pala"), sizes);
    shaft_ = new QLineEdit(sizes);
    base_ = new QLineEdit(sizes);
    shaft_->setObjectName(QStringLiteral("shaftSize"));
    base_->setObjectName(QStringLiteral("baseSize"));
    shaftUnit_ = new QLabel(QStringLiteral("m"), sizes);
    baseUnit_ = new QLabel(QStringLiteral("m"), sizes);
    // Both size fields get the same fixed width and the decimal-key filter for the separator.
    for (QLineEdit* field : {shaft_, base_}) {
        field->setFixedWidth(70);
        DecimalFieldKeys::install(field, separator);
    }
    auto* grid = new QGridLayout(sizes);
    grid->addWidget(shaftLabel_, 0, 0);
    grid->addWidget(shaft_, 0, 1);
    grid->addWidget(shaftUnit_, 0, 2);
    grid->addWidget(baseLabel_, 1, 0);
    grid->addWidget(base_, 1, 1);
    grid->addWidget(baseUnit_, 1, 2);
    grid->setColumnStretch(0, 1);

    auto* saveButton = new QPushButton(QStringLiteral("Zapisz parametry podstawy pala"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addWidget(sizes);
    layout->addWidget(saveButton);

    // Switching the option toggles both buttons, so optionChanged runs twice; each run reads the
    // current state, so the second simply repeats the first.
    connect(without_, &QRadioButton::toggled, this, &ExpandedBaseDialog::optionChanged);
    connect(with_, &QRadioButton::toggled, this, &ExpandedBaseDialog::optionChanged);
    // Each keystroke in a size field goes into the project straight away.
    connect(shaft_, &QLineEdit::textChanged, this, &ExpandedBaseDialog::storeIntoProject);
    connect(base_, &QLineEdit::textChanged, this, &ExpandedBaseDialog::storeIntoProject);
    connect(saveButton, &QPushButton::clicked, this, &ExpandedBaseDialog::save);

    // Fills the fields from the project before the fixed size is set.
    prepare();
    setFixedSize(380, 250);
}

QString ExpandedBaseDialog::shaftCaption() const {
    return shaftLabel_->text();
}

QString ExpandedBaseDialog::baseCaption() const {
    return baseLabel_->text();
}

void ExpandedBaseDialog::setSizeCaptions(const QString& shaft, const QString& base) {
    shaftLabel_->setText(shaft);
    baseLabel_->setText(base);
}

void ExpandedBaseDialog::prepare() {
    // loading_ blocks storeIntoProject while the fields are filled one at a time; otherwise
    // setting the shaft text would write the base field's stale text into the project before base_
    // was filled.
    loading_ = true;
    // The captions change only when the pile type asks for a change and gives both captions;
    // otherwise the current captions stay.
    const TechnologyList look = FillTechnologyList(project_.pileType);
    if (look.changes && look.shaftCaption && look.baseCaption)
        setSizeCaptions(QString::fromStdString(*look.shaftCaption),
                        QString::fromStdString(*look.baseCaption));
    // The shaft size is always taken from the main window's diameter, overriding what the expanded
    // base held.
    project_.expandedBase.shaftText = project_.pileDiameter;
    Choose(without_, with_, project_.expandedBase.withExpandedBase);
    shaft_->setText(QString::fromStdString(project_.expandedBase.shaftText));
    base_->setText(QString::fromStdString(project_.expandedBase.baseText));
    loading_ = false;
    // Run once loading_ is false, so the enabling matches the option and the loaded state is
    // stored once.
    optionChanged();
}

// The sizes and their captions are usable only for a pile with an expanded base; their texts
// stay when the option changes.
void ExpandedBaseDialog::optionChanged() {
    const bool enabled = with_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{shaftLabel_, baseLabel_, shaftUnit_,
                                                      baseUnit_, shaft_, base_})
        w->setEnabled(enabled);
    storeIntoProject();
}

// The option and the texts belong to the project at once: closing the dialog keeps them.
void ExpandedBaseDialog::storeIntoProject() {
    if (loading_)
        return;
    ExpandedBase& e = project_.expandedBase;
    // Neither button checked gives nullopt, so a project that never made the choice keeps that
    // state until the user picks one.
    e.withExpandedBase = with_->isChecked()      ? std::optional<int>(1)
                         : without_->isChecked() ? std::optional<int>(0)
                                                 : std::nullopt;
    e.shaftText = shaft_->text().toStdString();
    e.baseText = base_->text().toStdString();
}

void ExpandedBaseDialog::save() {
    storeIntoProject();
    // The only place the dialog writes the main window's diameter; saved() is emitted before
    // accept() so that the main window re-shows it.
    project_.pileDiameter = project_.expandedBase.shaftText;
    emit saved();
    accept();
}

}  // namespace tervana
