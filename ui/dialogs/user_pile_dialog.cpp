// The user-defined pile dialog "Parametry pala użytkownika": what its options and buttons do.
#include "ui/dialogs/user_pile_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/program_info.h"
#include "files/file_error.h"
#include "files/user_pile.h"
#include "ui/widgets/message_boxes.h"

namespace tervana {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Sets a group of options to the one given, or to none (a state the reset and files leave),
// which an exclusive group refuses while it is exclusive.
void ChooseOne(std::initializer_list<QRadioButton*> options, QRadioButton* chosen) {
    QButtonGroup* group = (*options.begin())->group();
    group->setExclusive(false);
    for (QRadioButton* o : options)
        o->setChecked(o == chosen);
    group->setExclusive(true);
}

// The question's line break is a carriage return, as the program has always written it.
QString ForMessageBox(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

UserPileDialog::UserPileDialog(Project& project, SettingsFile settings, char separator,
                               QWidget* parent)
    : QDialog(parent), project_(project), settings_(std::move(settings)), separator_(separator) {
    setWindowTitle(QStringLiteral("Parametry pala użytkownika"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildPileBox());
    layout->addWidget(buildCoefficientTable());
    layout->addWidget(buildButtons());

    for (QRadioButton* o : {round_, square_, composite_})
        connect(o, &QRadioButton::toggled, this, &UserPileDialog::shapeChosen);
    for (QRadioButton* o : {constant_, variable_})
        connect(o, &QRadioButton::toggled, this, &UserPileDialog::sectionChosen);
    connect(reduction_, &QCheckBox::toggled, this, &UserPileDialog::storeIntoProject);
    for (QLineEdit* f : findChildren<QLineEdit*>())
        connect(f, &QLineEdit::textChanged, this, &UserPileDialog::storeIntoProject);
    connect(compute_, &QPushButton::clicked, this, &UserPileDialog::computePerimeterAndArea);
    connect(reductionHelp_, &QToolButton::clicked, this, &UserPileDialog::proposeReductionLength);
    // Sized while every control is still shown, so that the reduction items fit when the
    // variable section brings them back.
    setFixedSize(sizeHint());
    prepare();
}

void UserPileDialog::prepare() {
    loading_ = true;
    const UserPile& u = project_.userPile;
    name_->setText(Q(u.name));
    const std::optional<int> shape = u.crossSection;
    ChooseOne({round_, square_, composite_}, shape == 2   ? round_
                                             : shape == 1 ? square_
                                             : shape == 4 ? composite_
                                                          : nullptr);
    shaft_->setText(Q(u.diameter));
    perimeter_->setText(Q(u.circumference));
    baseArea_->setText(Q(u.baseArea));
    ChooseOne({constant_, variable_}, u.shaftVariable == 0   ? constant_
                                      : u.shaftVariable == 1 ? variable_
                                                             : nullptr);
    reduction_->setChecked(u.frictionReduction);
    reductionLength_->setText(Q(u.frictionReductionLength));
    for (std::size_t i = 0; i < coefficients_.size(); ++i)
        coefficients_[i]->setText(Q(u.coefficients[i]));
    // A bored technology takes the table's coefficients: the user's stay, unused and not
    // editable, with the reason beside them.
    const std::optional<std::string> notUsed =
        UserCoefficientsNotUsed(project_.pileType, project_.pileTechnology);
    coefficientTable_->setEnabled(!notUsed);
    coefficientsNotUsed_->setText(Q(notUsed.value_or("")));
    coefficientsNotUsed_->setVisible(notUsed.has_value());
    loading_ = false;
    shapeChosen();
    showSectionItems();
}

std::optional<int> UserPileDialog::shape() const {
    if (round_->isChecked())
        return 2;
    if (square_->isChecked())
        return 1;
    if (composite_->isChecked())
        return 4;
    return std::nullopt;
}

// The caption follows the shape; the button is offered for the shapes it can compute and
// keeps its state while no shape is chosen.
void UserPileDialog::shapeChosen() {
    shaftCaption_->setText(Q(UserPileDiameterCaption(shape())));
    if (shape())
        compute_->setVisible(*shape() != 4);
    storeIntoProject();
}

void UserPileDialog::showSectionItems() {
    const bool variable = variable_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{reduction_, reductionLength_, reductionUnit_,
                                                      reductionHelp_})
        w->setVisible(variable);
}

// Only the user's choice of the variable section checks the reduction box; a project
// restores the box as it was saved.
void UserPileDialog::sectionChosen() {
    if (loading_)
        return;
    showSectionItems();
    if (variable_->isChecked())
        reduction_->setChecked(true);
    storeIntoProject();
}

std::array<std::string, 18> UserPileDialog::coefficientTexts() const {
    std::array<std::string, 18> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = coefficients_[i]->text().toStdString();
    return texts;
}

// The fields are the user pile: every change belongs to the project at once, so closing the
// dialog by its window button keeps all entries.
void UserPileDialog::storeIntoProject() {
    if (loading_)
        return;
    UserPile& u = project_.userPile;
    u.name = name_->text().toStdString();
    u.crossSection = shape();
    u.diameter = shaft_->text().toStdString();
    u.circumference = perimeter_->text().toStdString();
    u.baseArea = baseArea_->text().toStdString();
    u.shaftVariable = constant_->isChecked()   ? std::optional<int>(0)
                      : variable_->isChecked() ? std::optional<int>(1)
                                               : std::nullopt;
    u.frictionReduction = reduction_->isChecked();
    u.frictionReductionLength = reductionLength_->text().toStdString();
    u.coefficients = coefficientTexts();
}

void UserPileDialog::computePerimeterAndArea() {
    try {
        if (const auto computed =
                ComputePerimeterAndArea(shape(), shaft_->text().toStdString(), separator_)) {
            perimeter_->setText(Q(computed->perimeter));
            baseArea_->setText(Q(computed->baseArea));
        }
    } catch (const ConversionError& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void UserPileDialog::proposeReductionLength() {
    try {
        const ReductionProposal p =
            ProposeReductionLength(baseArea_->text().toStdString(), separator_);
        if (!p.question)
            showInformation(Q(p.text));
        else if (askYesNo(Q(p.text)))
            reductionLength_->setText(Q(p.length));
    } catch (const ConversionError& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void UserPileDialog::saveDefaultCoefficients() {
    try {
        SaveDefaultCoefficients(settings_, coefficientTexts(), separator_);
    } catch (const std::runtime_error& e) {  // ConversionError or FileError
        showError(QString::fromUtf8(e.what()));
    }
}

void UserPileDialog::loadDefaultCoefficients() {
    std::array<std::string, 18> texts = coefficientTexts();
    try {
        const std::optional<std::string> information =
            LoadDefaultCoefficients(settings_, texts, separator_);
        for (std::size_t i = 0; i < texts.size(); ++i)
            coefficients_[i]->setText(Q(texts[i]));
        if (information)
            showInformation(Q(*information));
    } catch (const std::runtime_error& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void UserPileDialog::save() {
    storeIntoProject();
    project_.pileDiameter = project_.userPile.diameter;
    emit saved();
    accept();
}

void UserPileDialog::showError(const QString& text) {
    QMessageBox::critical(this, QString::fromUtf8(kProgramTitle), text);
}

void UserPileDialog::showInformation(const QString& text) {
    QMessageBox::information(this, QString::fromUtf8(kProgramTitle), ForMessageBox(text));
}

bool UserPileDialog::askYesNo(const QString& text) {
    return AskYesNo(this, QString::fromUtf8(kProgramTitle), ForMessageBox(text));
}

}  // namespace tervana
