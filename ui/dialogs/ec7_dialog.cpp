/*
 * Builds the modal Eurocode 7 verification dialog from four groups of fields and keeps it in step
 * with the Ec7Settings held in settings_. Settings reach the widgets through FormOf and setForm.
 * form() reads every widget back as raw text into an Ec7Form, and save() passes that form with
 * settings_ to SettingsOf, which either gives new settings (then the dialog is accepted) or a list
 * of problems shown through showProblems. The separator given to the constructor is used for the
 * decimal fields' keys, the "zalecane" captions, the table placeholders and the calls to FormOf
 * and WithRecommendedFactors. The constructor ends with prepare on default settings, so the fields
 * are filled even before the caller's own prepare.
 */
#include "ui/dialogs/ec7_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/ec7_factors.h"
#include "engine/ec7_warnings.h"
#include "engine/typed_text.h"
#include "ui/widgets/dialog_keys.h"
#include "ui/widgets/message_boxes.h"

namespace tervana {

namespace {

// Converts the engine's UTF-8 std::string texts for display.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Fields are read as raw text; parsing and checking are left to SettingsOf.
std::string S(const QLineEdit* field) {
    return field->text().toStdString();
}

// A text with its decimal points written as `separator`, the window's numbers being so.
QString WithSeparator(const char* text, char separator) {
    QString s = QString::fromUtf8(text);
    // Only a dot with a digit on both sides is replaced, so the loop starts at 1 and stops one
    // before the end to keep both neighbours in range. With ',' the text "zalecane 1.10" becomes
    // "zalecane 1,10", while "tabl. A.10" keeps its dots because 'A' and the space are not digits.
    for (int i = 1; i + 1 < s.size(); ++i)
        if (s[i] == QLatin1Char('.') && s[i - 1].isDigit() && s[i + 1].isDigit())
            s[i] = QLatin1Char(separator);
    return s;
}

// A row of the grid: the symbol's caption, the field, the unit or source.
void AddRow(QGridLayout* grid, const QString& caption, QWidget* field, const QString& after) {
    // The grid's current row count is used as the new row index, so consecutive calls stack the
    // rows in call order.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(new QLabel(after), row, 2);
}

}  // namespace

Ec7Dialog::Ec7Dialog(char separator, QWidget* parent) : QDialog(parent), separator_(separator) {
    setWindowTitle(QStringLiteral("Weryfikacja wg PN-EN 1997-1"));
    setModal(true);
    enabled_ = new QCheckBox(
        QStringLiteral("Sprawdź nośność pala wg PN-EN 1997-1 (obok wyników PN-83/B-02482)"), this);
    enabled_->setObjectName(QStringLiteral("ec7Enabled"));
    auto* method = new QLabel(Q(Ec7MethodLine(separator)), this);
    method->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    // Zapisz has the accept role, but accepted is wired to save() rather than to accept(), so the
    // dialog closes only when save() succeeds.
    QPushButton* save = buttons->addButton(QStringLiteral("Zapisz"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    // The reset-role button emits neither accepted nor rejected, so it is wired through its own
    // clicked signal.
    QPushButton* restore = buttons->addButton(QStringLiteral("Przywróć wartości zalecane"),
                                              QDialogButtonBox::ResetRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Ec7Dialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &Ec7Dialog::restoreRecommended);

    // The annex or project note the values rely on: printed on every page of the
    // verification, so it stands by the method line rather than by one factor.
    annex_ = field("annexNote", false);
    // The annex text is limited to the same length as the other typed texts the engine takes.
    annex_->setMaxLength(static_cast<int>(kMaxTypedTextChars));
    annex_->setPlaceholderText(
        QStringLiteral("np. załącznik krajowy NA do PN-EN 1997-1 albo dokument, na którym opiera się projekt"));
    auto* annexRow = new QHBoxLayout;
    annexRow->addWidget(new QLabel(Q(kEc7AnnexCaption), this));
    annexRow->addWidget(annex_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addWidget(method);
    layout->addLayout(annexRow);
    auto* groups = new QGridLayout;
    groups->addWidget(buildResistanceGroup(), 0, 0);
    groups->addWidget(buildCorrelationGroup(), 0, 1);
    groups->addWidget(buildLoadsGroup(), 1, 0);
    groups->addWidget(buildDragGroup(), 1, 1);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    // Fills the fields from default settings so that no widget is left unset before the caller's
    // prepare().
    prepare(Ec7Settings{});
}

// Decimal fields get a fixed width and the key filter for the window's separator; the two
// free-text fields (annex and γRd note) get neither.
QLineEdit* Ec7Dialog::field(const char* name, bool decimal) {
    auto* f = new QLineEdit(this);
    f->setObjectName(QString::fromLatin1(name));
    if (decimal) {
        f->setFixedWidth(80);
        DecimalFieldKeys::install(f, separator_);
    }
    return f;
}

QWidget* Ec7Dialog::buildResistanceGroup() {
    auto* box = new QGroupBox(
        QStringLiteral(" Współczynniki częściowe nośności (podejście obliczeniowe 2, zestaw R2) "),
        this);
    auto* grid = new QGridLayout(box);
    gammaB_ = field("gammaB");
    gammaS_ = field("gammaS");
    gammaT_ = field("gammaT");
    gammaST_ = field("gammaST");
    AddRow(grid, QStringLiteral("γb (podstawa)"), gammaB_, WithSeparator("zalecane 1.10", separator_));
    AddRow(grid, QStringLiteral("γs (pobocznica, wciskanie)"), gammaS_,
           WithSeparator("zalecane 1.10", separator_));
    AddRow(grid, QStringLiteral("γt (całkowita)"), gammaT_, WithSeparator("zalecane 1.10", separator_));
    AddRow(grid, QStringLiteral("γs,t (pobocznica, wyciąganie)"), gammaST_,
           WithSeparator("zalecane 1.15", separator_));
    return box;
}

QWidget* Ec7Dialog::buildCorrelationGroup() {
    auto* box = new QGroupBox(QStringLiteral(" Współczynniki korelacyjne i modelu "), this);
    auto* grid = new QGridLayout(box);
    profiles_ = new QSpinBox(box);
    profiles_->setObjectName(QStringLiteral("profiles"));
    // The spin box allows n from 0 to 1000; each value changes the placeholders through
    // showTableXi.
    profiles_->setRange(0, 1000);
    AddRow(grid, QStringLiteral("Liczba profili badań podłoża n"), profiles_,
           QStringLiteral("ξ3, ξ4 z tabl. A.10"));
    // Empty fields take table A.10's values, which their placeholders show for the n chosen;
    // a national annex may set others.
    xi3_ = field("xi3");
    xi4_ = field("xi4");
    AddRow(grid, QStringLiteral("ξ3 (wartość średnia)"), xi3_,
           QStringLiteral("puste: wartość z tabl. A.10"));
    AddRow(grid, QStringLiteral("ξ4 (wartość minimalna)"), xi4_,
           QStringLiteral("puste: wartość z tabl. A.10"));
    // The ξ placeholders follow n as it changes; setForm also calls showTableXi itself, because
    // setValue emits nothing when the value does not change.
    connect(profiles_, &QSpinBox::valueChanged, this, &Ec7Dialog::showTableXi);
    stiff_ = new QCheckBox(
        WithSeparator("Konstrukcja sztywna, przenosi obciążenia z pali słabszych na mocniejsze "
                      "(ξ3, ξ4 podzielone przez 1.1, nie mniej niż 1.0)",
                      separator_),
        box);
    stiff_->setObjectName(QStringLiteral("stiffStructure"));
    // The check box takes a row of its own across all three columns.
    grid->addWidget(stiff_, grid->rowCount(), 0, 1, 3);
    gammaRd_ = field("gammaRd");
    AddRow(grid, QStringLiteral("Współczynnik modelu γRd"), gammaRd_, QString());
    note_ = field("modelFactorNote", false);
    note_->setMaxLength(static_cast<int>(kMaxTypedTextChars));
    note_->setPlaceholderText(QStringLiteral("uzasadnienie przyjętej wartości γRd"));
    grid->addWidget(new QLabel(QStringLiteral("Uzasadnienie γRd")), grid->rowCount(), 0);
    // The label's addWidget has just created the new row, so rowCount() - 1 is that row; the note
    // spans columns 1 and 2 beside it.
    grid->addWidget(note_, grid->rowCount() - 1, 1, 1, 2);
    return box;
}

QWidget* Ec7Dialog::buildLoadsGroup() {
    auto* box = new QGroupBox(QStringLiteral(" Obciążenia jednego pala "), this);
    auto* grid = new QGridLayout(box);
    // Both load buttons have the box as parent, so they exclude each other but not the drag
    // buttons, which sit in another box.
    designLoads_ = new QRadioButton(QStringLiteral("Obliczeniowe Fc,d i Ft,d"), box);
    characteristicLoads_ =
        new QRadioButton(QStringLiteral("Charakterystyczne, ze współczynnikami γG i γQ"), box);
    designLoads_->setObjectName(QStringLiteral("designLoads"));
    characteristicLoads_->setObjectName(QStringLiteral("characteristicLoads"));
    grid->addWidget(designLoads_, 0, 0, 1, 3);
    fcd_ = field("fcd");
    ftd_ = field("ftd");
    AddRow(grid, QStringLiteral("Fc,d (wciskające)"), fcd_, QStringLiteral("kN"));
    AddRow(grid, QStringLiteral("Ft,d (wyciągające)"), ftd_, QStringLiteral("kN"));
    grid->addWidget(characteristicLoads_, grid->rowCount(), 0, 1, 3);
    gk_ = field("gk");
    qk_ = field("qk");
    gtk_ = field("gtk");
    qtk_ = field("qtk");
    gammaG_ = field("gammaG");
    gammaQ_ = field("gammaQ");
    AddRow(grid, QStringLiteral("Gk (stałe, wciskające)"), gk_, QStringLiteral("kN"));
    AddRow(grid, QStringLiteral("Qk (zmienne, wciskające)"), qk_, QStringLiteral("kN"));
    AddRow(grid, QStringLiteral("Gt,k (stałe, wyciągające)"), gtk_, QStringLiteral("kN"));
    AddRow(grid, QStringLiteral("Qt,k (zmienne, wyciągające)"), qtk_, QStringLiteral("kN"));
    AddRow(grid, QStringLiteral("γG"), gammaG_, WithSeparator("zalecane 1.35", separator_));
    AddRow(grid, QStringLiteral("γQ"), gammaQ_, WithSeparator("zalecane 1.50", separator_));
    // Only designLoads_ is connected: the two buttons are exclusive, so any change of choice also
    // toggles this one.
    connect(designLoads_, &QRadioButton::toggled, this, &Ec7Dialog::loadsChosen);
    return box;
}

QWidget* Ec7Dialog::buildDragGroup() {
    auto* box = new QGroupBox(QStringLiteral(" Tarcie negatywne Tn,k "), this);
    auto* layout = new QVBoxLayout(box);
    dragAction_ = new QRadioButton(
        QStringLiteral("Jako oddziaływanie: Fc,d + γG·Tn,k ≤ Rc,d"), box);
    dragInResistance_ = new QRadioButton(
        QStringLiteral("W oporze, jak w PN-83/B-02482: Fc,d ≤ Rc,d − γG·Tn,k"), box);
    dragAction_->setObjectName(QStringLiteral("dragAction"));
    dragInResistance_->setObjectName(QStringLiteral("dragInResistance"));
    layout->addWidget(dragAction_);
    layout->addWidget(dragInResistance_);
    layout->addStretch();
    return box;
}

void Ec7Dialog::showTableXi() {
    // The placeholders show the table values to two decimals with the window's separator, so an
    // empty ξ field shows what it will take.
    const Ec7CorrelationFactors table = CorrelationFactors(profiles_->value(), false);
    xi3_->setPlaceholderText(Q(table.xi3.table.ToFixed(2, separator_)));
    xi4_->setPlaceholderText(Q(table.xi4.table.ToFixed(2, separator_)));
}

void Ec7Dialog::loadsChosen() {
    // The design-load fields and the characteristic-load fields are enabled in turn; γG and γQ
    // stay enabled in both modes. Disabled fields keep their texts, and form() still reads them.
    const bool design = designLoads_->isChecked();
    for (QLineEdit* f : {fcd_, ftd_})
        f->setEnabled(design);
    for (QLineEdit* f : {gk_, qk_, gtk_, qtk_})
        f->setEnabled(!design);
}

// Reads every widget, enabled or not, so the texts of the unused load mode are handed on as well.
Ec7Form Ec7Dialog::form() const {
    Ec7Form f;
    f.enabled = enabled_->isChecked();
    f.gammaB = S(gammaB_);
    f.gammaS = S(gammaS_);
    f.gammaT = S(gammaT_);
    f.gammaST = S(gammaST_);
    f.gammaRd = S(gammaRd_);
    f.gammaG = S(gammaG_);
    f.gammaQ = S(gammaQ_);
    f.note = S(note_);
    f.profiles = profiles_->value();
    f.stiff = stiff_->isChecked();
    f.xi3 = S(xi3_);
    f.xi4 = S(xi4_);
    f.characteristicLoads = characteristicLoads_->isChecked();
    f.fcd = S(fcd_);
    f.ftd = S(ftd_);
    f.gk = S(gk_);
    f.qk = S(qk_);
    f.gtk = S(gtk_);
    f.qtk = S(qtk_);
    f.dragInResistance = dragInResistance_->isChecked();
    f.annex = S(annex_);
    return f;
}

void Ec7Dialog::setForm(const Ec7Form& f) {
    enabled_->setChecked(f.enabled);
    // Pairs each text field with its string in the form, so one loop fills all seventeen.
    const std::pair<QLineEdit*, const std::string*> texts[] = {
        {gammaB_, &f.gammaB}, {gammaS_, &f.gammaS}, {gammaT_, &f.gammaT}, {gammaST_, &f.gammaST},
        {gammaRd_, &f.gammaRd}, {gammaG_, &f.gammaG}, {gammaQ_, &f.gammaQ}, {note_, &f.note},
        {fcd_, &f.fcd}, {ftd_, &f.ftd}, {gk_, &f.gk}, {qk_, &f.qk}, {gtk_, &f.gtk}, {qtk_, &f.qtk},
        {xi3_, &f.xi3}, {xi4_, &f.xi4}, {annex_, &f.annex}};
    for (const auto& [field, text] : texts)
        field->setText(Q(*text));
    profiles_->setValue(f.profiles);
    // Called directly, because setValue does not emit valueChanged when n is unchanged, and the
    // placeholders would then keep their old values.
    showTableXi();
    stiff_->setChecked(f.stiff);
    (f.characteristicLoads ? characteristicLoads_ : designLoads_)->setChecked(true);
    (f.dragInResistance ? dragInResistance_ : dragAction_)->setChecked(true);
    loadsChosen();
}

// settings_ is stored before the fields are filled; it goes with the form into SettingsOf and
// WithRecommendedFactors.
void Ec7Dialog::prepare(const Ec7Settings& settings) {
    settings_ = settings;
    setForm(FormOf(settings, separator_));
}

void Ec7Dialog::restoreRecommended() {
    // The form is taken as currently typed, so whatever WithRecommendedFactors leaves alone keeps
    // the user's entries. settings_ changes here too before any save, so settings() is meaningful
    // only after exec() returned Accepted.
    setForm(WithRecommendedFactors(form(), separator_));
    settings_ = WithRecommendedFactors(settings_);
}

void Ec7Dialog::save() {
    // On failure nothing is stored and the dialog stays open with every field as typed; on success
    // settings_ is replaced and the dialog is accepted.
    const Ec7FormOutcome outcome = SettingsOf(form(), settings_);
    if (!outcome.settings) {
        QString text;
        for (const std::string& p : outcome.problems)
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + Q(p);
        showProblems(text);
        return;
    }
    settings_ = *outcome.settings;
    accept();
}

void Ec7Dialog::showProblems(const QString& text) {
    // A warning box under the dialog's own title; it is virtual so that tests can catch the text
    // instead.
    ShowMessage(this, QMessageBox::Warning, windowTitle(), text);
}

}  // namespace tervana
