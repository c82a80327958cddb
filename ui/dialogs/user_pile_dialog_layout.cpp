// The layout of the dialog "Parametry pala użytkownika": its three boxes of controls.
#include "ui/dialogs/user_pile_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/pile_types.h"
#include "engine/typed_text.h"
#include "files/user_pile.h"
#include "ui/widgets/dialog_keys.h"

namespace tervana {

namespace {

// Creates one numeric entry field with the given object name and width, and passes it to
// DecimalFieldKeys with the window's decimal separator. The coefficient cells use width 44, the
// reduction length 50, and the other fields the default 70.
QLineEdit* NumberField(QWidget* parent, const char* name, char separator, int width = 70) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFixedWidth(width);
    DecimalFieldKeys::install(field, separator);
    return field;
}

// A framed heading cell of the coefficient table.
QLabel* Heading(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Builds the upper box and fills the member pointers for its controls. The constructor calls it
// before it connects any signal, so round_, shaft_, reduction_ and the other controls already
// exist when they are connected. Its line edits are also among those the constructor's
// findChildren picks up.
QWidget* UserPileDialog::buildPileBox() {
    auto* box = new QWidget(this);
    name_ = new QLineEdit(box);
    // The pile name is limited to kMaxTypedTextChars characters.
    name_->setMaxLength(static_cast<int>(kMaxTypedTextChars));
    name_->setObjectName(QStringLiteral("userPileName"));
    round_ = new QRadioButton(QStringLiteral("Przekrój okrągły"), box);
    square_ = new QRadioButton(QStringLiteral("Przekrój kwadratowy"), box);
    composite_ = new QRadioButton(QStringLiteral("Przekrój złożony (np. HEB)"), box);
    round_->setObjectName(QStringLiteral("roundShape"));
    square_->setObjectName(QStringLiteral("squareShape"));
    composite_->setObjectName(QStringLiteral("compositeShape"));
    shaftCaption_ = new QLabel(box);
    shaftCaption_->setObjectName(QStringLiteral("shaftCaption"));
    // As wide as its longest caption, so the field beside it stays put when a shape is chosen.
    int widest = 0;
    // The four values are the ones shape() can return: none, 1 square, 2 round and 4 composite.
    // Each caption is measured in the label's own font, and the widest one sets the minimum width.
    for (const std::optional<int> shape : {std::optional<int>(), std::optional<int>(1),
                                           std::optional<int>(2), std::optional<int>(4)})
        widest = std::max(widest, shaftCaption_->fontMetrics().horizontalAdvance(
                                      QString::fromStdString(UserPileDiameterCaption(shape))));
    shaftCaption_->setMinimumWidth(widest);
    shaft_ = NumberField(box, "shaftSize", separator_);
    compute_ = new QPushButton(QStringLiteral("Wyznacz obwód i pole podstawy"), box);
    compute_->setObjectName(QStringLiteral("computeButton"));
    perimeter_ = NumberField(box, "perimeter", separator_);
    baseArea_ = NumberField(box, "baseArea", separator_);

    // The three shape options sit in a row widget with no margins, and a stretch at the end keeps
    // them packed to the left.
    auto* shapes = new QWidget(box);
    auto* shapeRow = new QHBoxLayout(shapes);
    shapeRow->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : {round_, square_, composite_})
        shapeRow->addWidget(o);
    shapeRow->addStretch();

    // Rows are shaft size, perimeter and base area, each followed by its unit. compute_ appears
    // only in row 0, where shapeChosen hides it for the composite shape. The stretch on column 4
    // holds columns 0 to 3 at their natural widths.
    auto* sizes = new QGridLayout;
    sizes->addWidget(shaftCaption_, 0, 0);
    sizes->addWidget(shaft_, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("m"), box), 0, 2);
    sizes->addWidget(compute_, 0, 3);
    sizes->addWidget(new QLabel(QStringLiteral("Obwód przekroju trzonu pala"), box), 1, 0);
    sizes->addWidget(perimeter_, 1, 1);
    sizes->addWidget(new QLabel(QStringLiteral("m"), box), 1, 2);
    sizes->addWidget(new QLabel(QStringLiteral("Pole podstawy pala"), box), 2, 0);
    sizes->addWidget(baseArea_, 2, 1);
    sizes->addWidget(new QLabel(QStringLiteral("m2"), box), 2, 2);
    sizes->setColumnStretch(4, 1);

    constant_ =
        new QRadioButton(QStringLiteral("Stały przekrój poprzeczny pala na całej długości"), box);
    variable_ = new QRadioButton(
        QStringLiteral("Zmienny przekrój poprzeczny pala na długości - pal z poszerzoną podstawą"),
        box);
    constant_->setObjectName(QStringLiteral("constantSection"));
    variable_->setObjectName(QStringLiteral("variableSection"));
    // NOTE: one group each: as siblings found by their parent, the shapes inside it and the
    // sections beside them were taken for one set of options, so a click on a section
    // cleared the shape and left both sections checked.
    for (const auto& options : {std::initializer_list<QRadioButton*>{round_, square_, composite_},
                                std::initializer_list<QRadioButton*>{constant_, variable_}}) {
        // Both groups are children of box, so they are destroyed with it. A QButtonGroup is
        // exclusive by default, which is why ChooseOne turns exclusivity off before it clears
        // every option.
        auto* group = new QButtonGroup(box);
        for (QRadioButton* o : options)
            group->addButton(o);
    }
    // The box's text reads as one sentence with reductionLength_ and reductionUnit_ after it.
    // showSectionItems shows or hides these three items and reductionHelp_ together, according to
    // the variable section option.
    reduction_ = new QCheckBox(QStringLiteral("Nie uwzględniaj oporów na pobocznicy pala z "
                                              "poszerzoną podstawą na odcinku o długości "),
                               box);
    reduction_->setObjectName(QStringLiteral("frictionReduction"));
    reductionLength_ = NumberField(box, "reductionLength", separator_, 50);
    reductionUnit_ = new QLabel(QStringLiteral("m  od spodu podstawy pala"), box);
    reductionUnit_->setObjectName(QStringLiteral("reductionUnit"));
    reductionHelp_ = new QToolButton(box);
    reductionHelp_->setObjectName(QStringLiteral("reductionHelp"));
    reductionHelp_->setText(QStringLiteral("?"));
    reductionHelp_->setToolTip(
        QStringLiteral("Zasady redukcji oporów na pobocznicy pala z poszerzoną podstawą"));
    auto* reductionRow = new QHBoxLayout;
    // The indent places the reduction row under the variable section option it belongs to.
    reductionRow->addSpacing(20);
    reductionRow->addWidget(reduction_);
    reductionRow->addWidget(reductionLength_);
    reductionRow->addWidget(reductionUnit_);
    reductionRow->addWidget(reductionHelp_);
    reductionRow->addStretch();

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Nazwa pala "), box));
    nameRow->addWidget(name_, 1);
    // Top to bottom: name, shapes, sizes, the two section options, then the reduction row.
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(nameRow);
    layout->addWidget(shapes);
    layout->addLayout(sizes);
    layout->addWidget(constant_);
    layout->addWidget(variable_);
    layout->addLayout(reductionRow);
    return box;
}

// The grid has 18 columns, one for each coefficient. Row 0 splits them into 12 non-cohesive
// columns and 6 cohesive ones (that heading spans two rows). Row 1 halves the non-cohesive part.
// Row 2 gives each group of three columns its state, row 3 the kinds and row 4 the fields.
QWidget* UserPileDialog::buildCoefficientTable() {
    auto* group =
        new QGroupBox(QStringLiteral(" Tabela współczynników technologicznych pala "), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    grid->addWidget(Heading(group, "GRUNTY NIESPOISTE"), 0, 0, 1, 12);
    grid->addWidget(Heading(group, "GRUNTY SPOISTE"), 0, 12, 2, 6);
    grid->addWidget(Heading(group, "piaski drobne i piaski pylaste"), 1, 0, 1, 6);
    grid->addWidget(Heading(group, "pozostałe grunty niespoiste"), 1, 6, 1, 6);
    const char* states[] = {"ID > 0.67",        "ID = 0.67 ÷ 0.20", "ID > 0.67",
                            "ID = 0.67 ÷ 0.20", "IL < 0",           "IL = 0 ÷ 0.75"};
    const char* kinds[] = {"Sp", "Ss", "Sw"};
    for (int g = 0; g < 6; ++g) {
        // The limits with the window's decimal separator, as every number it shows.
        QLabel* state = Heading(group, states[g]);
        // With ',' as the separator, "ID > 0.67" is shown as "ID > 0,67".
        state->setText(state->text().replace(QLatin1Char('.'), QLatin1Char(separator_)));
        grid->addWidget(state, 2, 3 * g, 1, 3);
        for (int k = 0; k < 3; ++k) {
            // A group g and kind k give coefficient index i = 3g + k. For example, g = 2 and k = 1
            // give i = 7: the cell goes in column 7 and is named "coefficient8".
            const int i = 3 * g + k;
            grid->addWidget(Heading(group, kinds[k]), 3, i);
            const std::string name = "coefficient" + std::to_string(i + 1);
            coefficients_[i] = NumberField(group, name.c_str(), separator_, 44);
            grid->addWidget(coefficients_[i], 4, i);
        }
    }
    // Only the group box is stored, so prepare disables the table while coefficientsNotUsed_ stays
    // enabled beneath it.
    coefficientTable_ = group;
    // Outside the table, which a bored technology disables: the reason stays readable. Sized
    // with the longest reason, so that the fixed size of the dialog holds it.
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    coefficientsNotUsed_ = new QLabel(box);
    coefficientsNotUsed_->setObjectName(QStringLiteral("coefficientsNotUsed"));
    coefficientsNotUsed_->setWordWrap(true);
    // The reasons are compared by the byte size of their strings over technologies 1 to
    // kTechnologyCount for the user pile type. If no technology returns a reason, the label stays
    // empty. prepare later replaces this sizing text and sets the label's visibility.
    std::string longest;
    for (int t = 1; t <= kTechnologyCount; ++t)
        if (const auto reason = UserCoefficientsNotUsed(kUserPileType, t);
            reason && reason->size() > longest.size())
            longest = *reason;
    coefficientsNotUsed_->setText(QString::fromStdString(longest));
    layout->addWidget(coefficientsNotUsed_);
    return box;
}

// The three buttons are locals of this method, reachable only through the connections made below.
// Saving goes through save(), which stores the fields, copies the diameter, emits saved and
// accepts the dialog.
QWidget* UserPileDialog::buildButtons() {
    auto* row = new QWidget(this);
    auto* saveDefaults = new QPushButton(
        QStringLiteral("Zapisz współczynniki jako domyślne dla pala użytkownika"), row);
    auto* loadDefaults =
        new QPushButton(QStringLiteral("Wczytaj domyślne współczynniki pala użytkownika"), row);
    auto* saveButton = new QPushButton(QStringLiteral("Zapisz parametry pala użytkownika"), row);
    saveDefaults->setObjectName(QStringLiteral("saveDefaultsButton"));
    loadDefaults->setObjectName(QStringLiteral("loadDefaultsButton"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(saveDefaults);
    layout->addWidget(loadDefaults);
    layout->addStretch();
    layout->addWidget(saveButton);
    connect(saveDefaults, &QPushButton::clicked, this, &UserPileDialog::saveDefaultCoefficients);
    connect(loadDefaults, &QPushButton::clicked, this, &UserPileDialog::loadDefaultCoefficients);
    connect(saveButton, &QPushButton::clicked, this, &UserPileDialog::save);
    return row;
}

}  // namespace tervana
