/*
 * Builds the pile-parameters group and keeps it in step with the binder's Project. The type list
 * is filled once, with entry i standing for pileType i + 1. Whenever showPile finds that pileType
 * differs from listedType_, applyList refills the technology list from FillTechnologyList, and
 * technologies_ keeps the codes in entry order. typeChosen, technologyChosen and sectionChosen
 * write the user's choices to the project and emit edited; showPile only reads. Setting
 * listedType_ to -1 forces the next showPile to refill.
 */
#include "ui/main/pile_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/pile_types.h"
#include "ui/main/page_binder.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {

namespace {

// These are parallel arrays: section i has a side of kSections[i] cm and the caption
// kSectionCaptions[i]. The constructor and showPile walk three entries.
const int kSections[] = {25, 30, 40};
const char* const kSectionCaptions[] = {
    "Pal żelbetowy prefabrykowany wbijany  25x25 cm",
    "Pal żelbetowy prefabrykowany wbijany  30x30 cm",
    "Pal żelbetowy prefabrykowany wbijany  40x40 cm",
};

// A drop-down list whose entries may be wider than the list itself. NOTE: the entry shown
// was cut without a word; the list's hint is the whole entry chosen, and each entry of the
// open list has its whole text as its hint.
QComboBox* DropDown(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    box->view()->setMinimumWidth(330);
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box](const QString& text) { box->setToolTip(text); });
    return box;
}

// The entries' hints: their whole texts.
void HintEveryEntry(QComboBox* box) {
    // Only the entries present now get a hint, so this is called after each filling of a list.
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->itemText(i), Qt::ToolTipRole);
}

// The two pictures of the expanded-base button: a plain shaft, or one with a widened base.
QIcon BasePicture(bool on) {
    // Both pictures are 20 by 20 on a transparent ground, with a shaft at x 7 to 12 and y 1 to 13.
    // Below it comes either a green ellipse, 14 wide and 8 high, overlapping the shaft's foot, or
    // a grey rectangle extending the shaft to the bottom edge.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(92, 215, 2) : QColor(150, 150, 150));
    p.drawRect(7, 1, 6, 13);
    if (on)
        p.drawEllipse(3, 11, 14, 8);
    else
        p.drawRect(7, 14, 6, 5);
    return QIcon(pixmap);
}

}  // namespace

PileBox::PileBox(ProjectBinder* binder, QWidget* parent)
    : QGroupBox(QStringLiteral(" Parametry pala "), parent), binder_(binder) {
    setObjectName(QStringLiteral("PileBox"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 3, 4);
    column->setSpacing(2);
    // The two lists take the whole width beside their short captions; the sizes below have
    // longer captions of their own.
    auto* lists = new QGridLayout;
    lists->setVerticalSpacing(2);
    lists->setHorizontalSpacing(3);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    column->addLayout(lists);
    column->addLayout(grid);

    // The entries follow PileTypeEntries order, and none is chosen at first; showPile maps
    // pileType n to entry n - 1.
    type_ = DropDown("ComboBox1", this);
    for (const char* entry : PileTypeEntries())
        type_->addItem(QString::fromUtf8(entry));
    HintEveryEntry(type_);
    type_->setCurrentIndex(-1);
    technology_ = DropDown("ComboBox2", this);
    technologyCaption_ = Label("Technologia wykonania", this);
    lists->addWidget(Label("Rodzaj pala", this), 0, 0);
    lists->addWidget(type_, 0, 1);
    lists->addWidget(technologyCaption_, 1, 0);
    lists->addWidget(technology_, 1, 1);
    lists->setColumnStretch(1, 1);

    diameterCaption_ = Label("Średnica pala / szerokość boku", this);
    auto* diameter = Field(50, this);
    binder->bindField(diameter, InputField::Edit15);
    // Kept so that applyList can hide the field together with its caption and unit.
    diameterField_ = diameter;
    diameterUnit_ = Label("m", this);
    grid->addWidget(diameterCaption_, 0, 0);
    grid->addWidget(diameter, 0, 1);
    grid->addWidget(diameterUnit_, 0, 2);

    auto* head = Field(50, this);
    binder->bindField(head, InputField::Edit4);
    grid->addWidget(Label("Rzędna spodu zwieńczenia pala", this), 1, 0);
    grid->addWidget(head, 1, 1);
    grid->addWidget(Label("m ppt", this), 1, 2);
    auto* inCap = Field(50, this);
    binder->bindField(inCap, InputField::Edit5);
    grid->addWidget(Label("Długość pala w zwieńczeniu", this), 2, 0);
    grid->addWidget(inCap, 2, 1);
    grid->addWidget(Label("m", this), 2, 2);

    expandedBase_ = new QPushButton(QStringLiteral("Poszerzona podstawa"), this);
    expandedBase_->setObjectName(QStringLiteral("ExpandedBaseButton"));
    showExpandedBasePicture(false);
    userPile_ = new QPushButton(QStringLiteral("Definiuj parametry pala użytkownika"), this);
    userPile_->setObjectName(QStringLiteral("UserPileButton"));
    userPile_->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(expandedBase_);
    buttons->addWidget(userPile_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // The buttons are not auto-exclusive, so a click never changes a sibling. Whatever the click
    // did, showPile then sets each button from standardSection.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kSectionCaptions[i]), this);
        option->setObjectName(QStringLiteral("Section%1").arg(kSections[i]));
        option->setAutoExclusive(false);
        sections_.push_back(option);
        column->addWidget(option);
        const int size = kSections[i];
        connect(option, &QRadioButton::clicked, this, [this, size] { sectionChosen(size); });
    }
    grid->setColumnStretch(3, 1);

    // activated fires only on the user's choice, so setCurrentIndex in showPile does not lead back
    // into typeChosen or technologyChosen.
    connect(type_, &QComboBox::activated, this, &PileBox::typeChosen);
    connect(technology_, &QComboBox::activated, this, &PileBox::technologyChosen);
}

void PileBox::showExpandedBasePicture(bool on) {
    pictureOn_ = on;
    expandedBase_->setIcon(BasePicture(on));
}

void PileBox::applyList(const TechnologyList& list) {
    // Without changes nothing is touched, not even listedType_, so the next showPile asks
    // FillTechnologyList again.
    if (!list.changes)
        return;
    listedType_ = binder_->project()->pileType;
    technology_->setVisible(list.technologyVisible);
    technologyCaption_->setVisible(list.technologyVisible);
    diameterCaption_->setVisible(list.diameterVisible);
    diameterField_->setVisible(list.diameterVisible);
    diameterUnit_->setVisible(list.diameterVisible);
    expandedBase_->setVisible(list.diameterVisible);
    userPile_->setVisible(list.userPileButtonVisible);
    technologies_ = list.technologies;
    // The entries are rebuilt in the order of technologies_, so entry i has the code
    // technologies_[i]. None is chosen until showPile looks up pileTechnology.
    technology_->clear();
    for (int code : technologies_)
        technology_->addItem(QString::fromStdString(TechnologyName(code)));
    HintEveryEntry(technology_);
    technology_->setCurrentIndex(-1);
    // Each caption is replaced only when the list carries one; otherwise the previous type's
    // caption stays.
    if (list.diameterCaption)
        diameterCaption_->setText(QString::fromStdString(*list.diameterCaption));
    if (list.shaftCaption)
        shaftCaption_ = QString::fromStdString(*list.shaftCaption);
    if (list.baseCaption)
        baseCaption_ = QString::fromStdString(*list.baseCaption);
}

void PileBox::resetToStart() {
    // With listedType_ at 0, a project whose pileType is 0 gets no list from showPile and keeps
    // this start state; any other type gets a refill.
    listedType_ = 0;
    technologies_.clear();
    technology_->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{technology_, technologyCaption_, diameterCaption_,
                                         diameterField_, diameterUnit_, expandedBase_})
        w->setVisible(true);
    userPile_->hide();
    diameterCaption_->setText(QStringLiteral("Średnica pala / szerokość boku"));
    shaftCaption_ = QStringLiteral("Średnica trzonu pala");
    baseCaption_ = QStringLiteral("Średnica podstawy pala");
}

void PileBox::showPile() {
    const Project& p = *binder_->project();
    // Types 1 to kPileTypeCount select entry type - 1, so type 3 selects entry 2; a type of 0 or
    // one out of range shows no entry.
    type_->setCurrentIndex(p.pileType >= 1 && p.pileType <= kPileTypeCount ? p.pileType - 1 : -1);
    if (p.pileType != listedType_)
        applyList(FillTechnologyList(p.pileType));
    // Finds where pileTechnology sits among the listed codes. A code not in the list leaves the
    // box empty, and when a code appears twice, the last one wins.
    int index = -1;
    for (std::size_t i = 0; i < technologies_.size(); ++i)
        if (technologies_[i] == p.pileTechnology)
            index = static_cast<int>(i);
    technology_->setCurrentIndex(index);
    // Only the button whose size equals standardSection is checked, so 30 checks the second; any
    // other value unchecks all three.
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sections_[i]->setChecked(p.standardSection == kSections[i]);
}

// NOTE: choosing the same type again rebuilt its list and cleared "Technologia wykonania";
// the type chosen already keeps its technology.
void PileBox::typeChosen(int index) {
    Project& p = *binder_->project();
    // Choosing the entry of the current type returns at once, without emitting edited.
    if (index + 1 == p.pileType)
        return;
    ChoosePileType(p, index + 1);
    // No type is -1, so showPile refills the technology list for the newly chosen type.
    listedType_ = -1;
    showPile();
    emit edited();
}

void PileBox::technologyChosen(int index) {
    Project& p = *binder_->project();
    // An index outside the list leaves pileTechnology as it is, yet edited is still emitted.
    if (index >= 0 && index < static_cast<int>(technologies_.size()))
        p.pileTechnology = technologies_[static_cast<std::size_t>(index)];
    emit edited();
}

void PileBox::sectionChosen(int sizeCm) {
    // ChooseStandardSection writes the project first, and the binder's showProject runs before
    // showPile. Setting listedType_ to -1 makes showPile refill the technology list from the
    // project as it now stands.
    ChooseStandardSection(*binder_->project(), sizeCm, binder_->separator());
    listedType_ = -1;
    binder_->showProject();
    showPile();
    emit edited();
}

QString PileBox::diameterCaption() const {
    return diameterCaption_->text();
}

}  // namespace tervana
