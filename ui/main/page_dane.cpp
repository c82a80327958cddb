/*
 * Builds the "Dane" page in three rows: the title and ground level on top, the soil-layer grid and
 * its buttons beside the fill, friction and groundwater column in the middle, and the pile-group
 * column beside the pile box at the bottom. Each field and option is handed to the ProjectBinder,
 * which links it to the project. The page keeps pointers only to the grid, the pile box, the three
 * layer buttons and the group-geometry widgets, so the window can connect and enable them. The
 * binder and the layer model must exist before the page, because the constructor binds into both
 * at once.
 */
#include "ui/main/page_dane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/project.h"
#include "engine/typed_text.h"
#include "ui/main/grid_views.h"
#include "ui/main/input_table_model.h"
#include "ui/main/page_binder.h"
#include "ui/main/pile_box.h"
#include "ui/rules/grid_keys.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {

namespace {

// The object name is read as Latin-1, while the caption and tooltip are read as UTF-8, so the
// Polish letters in them survive.
QPushButton* Button(const char* name, const char* text, const char* hint, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hint));
    // NOTE: a click leaves the focus in the soil-layer grid: leaving the grid drops a new
    // layer not yet edited, and "Usuń warstwę" would then delete the layer above it as well.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

PageDane::PageDane(ProjectBinder* binder, InputTableModel* layers, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabDane"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 2);
    page->setSpacing(2);

    auto* top = new QHBoxLayout;
    auto* title = new QLineEdit(this);
    // The cap keeps typing within kMaxTypedTextChars characters, the same limit the engine's typed
    // text uses.
    title->setMaxLength(static_cast<int>(kMaxTypedTextChars));
    // The title is bound as Edit11, the one field whose binder checks, when editing finishes, for
    // characters the project file cannot hold.
    binder->bindField(title, InputField::Edit11);
    auto* ground = Field(60, this);
    binder->bindField(ground, InputField::Edit17);
    top->addWidget(Label("Tytuł obliczeń", this));
    top->addWidget(title, 1);
    top->addSpacing(8);
    top->addWidget(Label("Rzędna terenu", this));
    top->addWidget(ground);
    top->addWidget(Label("m npm", this));
    page->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(2);
    // Stretch factor 1 gives the soil box the spare width, so the situation column keeps its own
    // width; the middle row itself takes the spare height.
    middle->addWidget(buildSoilBox(binder, layers), 1);
    middle->addWidget(buildSituationColumn(binder));
    page->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    bottom->addWidget(buildGroupColumn(binder));
    // The pile box takes the spare width of the bottom row, next to the group column, whose width
    // is fixed.
    pileBox_ = new PileBox(binder, this);
    bottom->addWidget(pileBox_, 1);
    page->addLayout(bottom);
}

QWidget* PageDane::buildSoilBox(ProjectBinder* binder, InputTableModel* layers) {
    auto* box = Box(" Parametry podłoża gruntowego ", this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(6, 2, 6, 4);
    v->setSpacing(3);
    const char separator = binder->separator();
    // The key rule looks only at the column and the key and ignores the row; the separator is
    // copied into the lambda, so the rule needs nothing from the binder after construction.
    grid_ = new InputGridView(
        layers,
        [separator](int, int column, char32_t key) {
            return LayerGridKeyPress(column, key, separator);
        },
        true, box);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    // The loop reads one width for each of the kLayerGridColumns columns, so the array must hold
    // at least that many entries; the 0 for the name column is overridden by the stretch mode set
    // below.
    const int widths[] = {24, 0, 50, 50, 42};
    for (int c = 0; c < kLayerGridColumns; ++c)
        grid_->setColumnWidth(c, widths[c]);
    // The name takes what the number columns leave, so the grid never scrolls sideways.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(grid_, 1);

    newLayer_ =
        Button("NewLayerButton", "Nowa warstwa (strzałka w dół)", "Tworzy kolejną warstwę", box);
    deleteLayer_ = Button("DeleteLayerButton", "Usuń warstwę", "Usuwa bieżącą warstwę", box);
    insertLayer_ = Button("InsertLayerButton", "Wstaw pomiędzy warstwami",
                          "Wstawia dodatkową warstwę pomiędzy istniejącymi", box);
    // New layer spans both cells of row 0; Delete and Insert sit side by side below it.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    buttons->addWidget(newLayer_, 0, 0, 1, 2);
    buttons->addWidget(deleteLayer_, 1, 0);
    buttons->addWidget(insertLayer_, 1, 1);
    v->addLayout(buttons);
    return box;
}

QWidget* PageDane::buildSituationColumn(ProjectBinder* binder) {
    auto* column = new QWidget(this);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    // Fresh fill and negative friction: "none" or a count of top layers.
    auto countBox = [&](const char* title, const char* none, const char* noneName,
                        const char* countName, std::optional<int> Project::*member,
                        InputField field, const char* line1, const char* line2) {
        // Both options bind to the same member with the values 0 and 1. While the member is empty,
        // neither option is shown checked, and the binder lifts auto-exclusivity so that state can
        // be shown.
        auto* box = Box(title, column);
        auto* g = new QGridLayout(box);
        g->setContentsMargins(6, 0, 6, 2);
        g->setVerticalSpacing(0);
        auto* noneOption = Option(noneName, none, box);
        auto* countOption = Option(countName, "Liczba warstw gruntu", box);
        binder->bindOption(noneOption, member, 0);
        binder->bindOption(countOption, member, 1);
        // The count field sits beside the count option, and its text is kept in the project
        // through the field given, not through the member.
        auto* count = Field(35, box);
        binder->bindField(count, field);
        g->addWidget(noneOption, 0, 0, 1, 3);
        g->addWidget(countOption, 1, 0);
        g->addWidget(count, 1, 1);
        auto* words = new QHBoxLayout;
        words->setSpacing(4);
        words->addWidget(Label(line1, box));
        words->addWidget(Label(line2, box));
        words->addStretch(1);
        g->addLayout(words, 2, 0, 1, 3);
        // Column 2 holds nothing and takes the spare width, so the option, field and words stay
        // packed at the left.
        g->setColumnStretch(2, 1);
        v->addWidget(box);
    };
    // The fresh-fill box pairs recentSoilLayer with Edit6, and the friction box pairs
    // negativeFriction with Edit9.
    countBox(" Świeży nasyp gruntowy ", "Brak świeżego nasypu", "RadioButton5", "RadioButton6",
             &Project::recentSoilLayer, InputField::Edit6, "stanowiąca świeży nasyp", "gruntowy");
    countBox(" Tarcie negatywne gruntu ", "Brak tarcia negatywnego", "RadioButton9",
             "RadioButton10", &Project::negativeFriction, InputField::Edit9, "objętych tarciem",
             "negatywnym");

    auto* water = Box(" Woda gruntowa ", column);
    auto* g = new QGridLayout(water);
    g->setContentsMargins(6, 0, 6, 2);
    g->setVerticalSpacing(0);
    auto* noWater = Option("RadioButton20", "Brak wody gruntowej", water);
    auto* level = Option("RadioButton21", "Poziom ustabilizowanego", water);
    // The groundwater member follows the same 0 and 1 scheme; the depth field Edit16 sits under
    // the two lines of words, with "m ppt" as its unit.
    binder->bindOption(noWater, &Project::groundWater, 0);
    binder->bindOption(level, &Project::groundWater, 1);
    auto* depth = Field(50, water);
    binder->bindField(depth, InputField::Edit16);
    g->addWidget(noWater, 0, 0, 1, 3);
    g->addWidget(level, 1, 0, 1, 3);
    auto* words = new QHBoxLayout;
    words->setSpacing(4);
    words->addWidget(Label("zwierciadła wody", water));
    words->addWidget(Label("gruntowej", water));
    words->addStretch(1);
    g->addLayout(words, 2, 0, 1, 3);
    g->addWidget(depth, 3, 0);
    g->addWidget(Label("m ppt", water), 3, 1);
    g->setColumnStretch(2, 1);
    v->addWidget(water);
    v->addStretch(1);
    return column;
}

QWidget* PageDane::buildGroupColumn(ProjectBinder* binder) {
    auto* column = new QWidget(this);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    auto* group = Box(" Parametry fundamentu palowego ", column);
    auto* g = new QGridLayout(group);
    g->setContentsMargins(6, 0, 6, 2);
    g->setVerticalSpacing(1);
    auto* single = Option("RadioButton8", "Pal pojedynczy", group);
    auto* many = Option("RadioButton7", "Grupa pali", group);
    binder->bindOption(single, &Project::pileGroup, 0);
    binder->bindOption(many, &Project::pileGroup, 1);
    g->addWidget(single, 0, 0, 1, 3);
    g->addWidget(many, 1, 0, 1, 3);
    struct Item {
        const char* caption;
        InputField field;
        const char* unit;
    };
    const Item items[] = {
        {"Rozstaw osiowy pali", InputField::Edit1, "m"},
        {"Długość grupy pali", InputField::Edit12, "m"},
        {"Szerokość grupy pali", InputField::Edit13, "m"},
        {"Liczba pali w grupie", InputField::Edit14, "szt."},
    };
    // Rows 0 and 1 hold the single and group options, so the geometry items start at row 2.
    int row = 2;
    for (const Item& item : items) {
        auto* caption = Label(item.caption, group);
        auto* edit = Field(42, group);
        binder->bindField(edit, item.field);
        auto* unit = Label(item.unit, group);
        g->addWidget(caption, row, 0);
        g->addWidget(edit, row, 1);
        g->addWidget(unit, row, 2);
        // Each item adds its caption, field and unit, twelve widgets in all, for
        // setGroupItemsEnabled to switch together.
        groupItems_.insert(groupItems_.end(), {caption, edit, unit});
        ++row;
    }
    v->addWidget(group);

    auto* support = Box(" Oparcie fundamentu na  ", column);
    auto* s = new QVBoxLayout(support);
    s->setContentsMargins(6, 0, 6, 2);
    s->setSpacing(0);
    const struct {
        const char* name;
        const char* text;
        int value;
    } options[] = {
        {"RadioButton12", "1 palu (m=0.7)", 1},
        {"RadioButton13", "2 palach (m=0.8)", 2},
        {"RadioButton14", "większej liczbie pali (m=0.9)", 3},
        {"RadioButton19", "m=1.0", 4},
    };
    // The values 1 to 4 go to pileNoInFoundation in the order of the list.
    for (const auto& o : options) {
        auto* option = Option(o.name, o.text, support);
        binder->bindOption(option, &Project::pileNoInFoundation, o.value);
        s->addWidget(option);
        // The m=1.0 option is still bound like the others, so showProject keeps its checked state
        // in step with the project even while it is hidden.
        if (o.value == 4)
            option->hide();  // the window offers only the three counted options
    }
    v->addWidget(support);
    v->addStretch(1);
    // As narrow as its captions allow: the pile box beside it needs the room.
    column->setFixedWidth(column->minimumSizeHint().width());
    return column;
}

void PageDane::setGroupItemsEnabled(bool enabled) {
    // Only the geometry items are switched; the two radio options above them stay enabled, so
    // "Grupa pali" can always be chosen again.
    for (QWidget* w : groupItems_)
        w->setEnabled(enabled);
}

}  // namespace tervana
