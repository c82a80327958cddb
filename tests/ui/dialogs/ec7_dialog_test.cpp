// The dialog "Weryfikacja wg PN-EN 1997-1": the fields show the project's settings, "Zapisz"
// takes what was typed (a factor typed over the recommended value becomes the user's), and
// what cannot be used is said and loses nothing typed.
#include "ui/dialogs/ec7_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "files/project_document.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "tests/ui/typing.h"

namespace tervana {
namespace {

class RecordingEc7Dialog : public Ec7Dialog {
public:
    using Ec7Dialog::Ec7Dialog;
    QString shown;

protected:
    void showProblems(const QString& text) override { shown = text; }
};

template <class T>
T* Child(QDialog& d, const char* name) {
    T* c = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(Ec7Dialog, ShowsTheSettingsAndSavesWhatWasTyped) {
    RecordingEc7Dialog dialog(',');
    Ec7Settings before;
    before.designCompression = 900_d;
    dialog.prepare(before);
    EXPECT_EQ(Child<QLineEdit>(dialog, "gammaB")->text(), "1,10");
    EXPECT_EQ(Child<QLineEdit>(dialog, "gammaST")->text(), "1,15");
    EXPECT_EQ(Child<QLineEdit>(dialog, "fcd")->text(), "900");
    EXPECT_FALSE(Child<QLineEdit>(dialog, "gk")->isEnabled());

    Child<QCheckBox>(dialog, "ec7Enabled")->setChecked(true);
    Child<QLineEdit>(dialog, "gammaB")->clear();
    testing::Type(Child<QLineEdit>(dialog, "gammaB"), "1.2");
    Child<QLineEdit>(dialog, "ftd")->setText("150,5");
    Child<QSpinBox>(dialog, "profiles")->setValue(3);
    Child<QRadioButton>(dialog, "dragInResistance")->setChecked(true);
    EXPECT_EQ(Child<QLineEdit>(dialog, "annexNote")->text(), "");
    testing::Type(Child<QLineEdit>(dialog, "annexNote"), "załącznik krajowy NA");
    Child<QPushButton>(dialog, "saveButton")->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted) << dialog.shown.toStdString();
    Ec7Settings expected = before;
    expected.enabled = true;
    expected.gammaB = {1.2_d, true};
    expected.designTension = 150.5_d;
    expected.profileCount = 3;
    expected.drag = Ec7Drag::InResistance;
    expected.annexNote = "załącznik krajowy NA";
    EXPECT_EQ(dialog.settings(), expected);
    // Shown again as the project holds it; the recommended values leave it as it is.
    dialog.prepare(expected);
    EXPECT_EQ(Child<QLineEdit>(dialog, "annexNote")->text(), "załącznik krajowy NA");
    Child<QPushButton>(dialog, "restoreButton")->click();
    EXPECT_EQ(Child<QLineEdit>(dialog, "annexNote")->text(), "załącznik krajowy NA");
}

TEST(Ec7Dialog, RefusesWhatCannotBeUsedAndKeepsEveryField) {
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"gammaRd", "abc", "Współczynnik γRd musi być liczbą."},
        {"gammaS", "0", "Współczynnik γs nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje współczynnika, który zmniejsza bezpieczeństwo)."},
        {"fcd", "1e5", "Obciążenie Fc,d musi być liczbą kN albo pozostać puste."},
        {"fcd", "-20", "Obciążenie Fc,d nie może być ujemne."},
    };
    for (const auto& c : cases) {
        RecordingEc7Dialog dialog(',');
        dialog.prepare(Ec7Settings{});
        Child<QCheckBox>(dialog, "ec7Enabled")->setChecked(true);
        Child<QLineEdit>(dialog, c.field)->setText(QString::fromUtf8(c.text));
        const Ec7Form typed = dialog.form();
        Child<QPushButton>(dialog, "saveButton")->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.field;
        EXPECT_EQ(dialog.shown.toStdString(), c.message);
        EXPECT_EQ(dialog.form(), typed);
        EXPECT_EQ(dialog.settings(), Ec7Settings{});
    }
}

// NOTE: letters and "-" vanished from the factors without a word, and n = 0 became 1: the
// field says what it takes, and n = 0 is refused with the reason.
TEST(Ec7Dialog, ADroppedKeyIsSaidAndNoProfileIsRefused) {
    RecordingEc7Dialog dialog(',');
    dialog.prepare(Ec7Settings{});
    auto* gammaB = Child<QLineEdit>(dialog, "gammaB");
    gammaB->clear();
    testing::Type(gammaB, "1-a,2");
    EXPECT_EQ(gammaB->text(), "1,2");
    EXPECT_EQ(gammaB->property("droppedKeyNotice").toString(),
              QStringLiteral("Pole przyjmuje tylko cyfry i jeden separator dziesiętny „,”."));

    Child<QCheckBox>(dialog, "ec7Enabled")->setChecked(true);
    Child<QSpinBox>(dialog, "profiles")->setValue(0);
    EXPECT_EQ(Child<QSpinBox>(dialog, "profiles")->value(), 0);
    Child<QPushButton>(dialog, "saveButton")->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.shown.toStdString(),
              "Liczba profili badań podłoża n musi wynosić co najmniej 1.");
    EXPECT_EQ(dialog.settings(), Ec7Settings{});
}

TEST(Ec7Dialog, TheRecommendedValuesComeBackAsTheStandardsNotTheUsers) {
    RecordingEc7Dialog dialog('.');
    Ec7Settings before;
    before.enabled = true;
    before.gammaB = {1.10_d, true};  // claimed as the user's (a national annex)
    before.gammaRd = {1.4_d, true};
    before.stiffStructure = true;
    before.xi3 = 1.5_d;
    before.designCompression = 500_d;
    dialog.prepare(before);
    Child<QPushButton>(dialog, "restoreButton")->click();
    EXPECT_EQ(Child<QLineEdit>(dialog, "gammaRd")->text(), "1.00");
    EXPECT_FALSE(Child<QCheckBox>(dialog, "stiffStructure")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "xi3")->text(), "");
    Child<QPushButton>(dialog, "saveButton")->click();
    Ec7Settings expected;
    expected.enabled = true;
    expected.designCompression = 500_d;
    EXPECT_EQ(dialog.settings(), expected);
}

// The ξ fields stay empty for table A.10, whose values for the n chosen stand in them as
// placeholders; a typed ξ is the settings' own.
TEST(Ec7Dialog, EmptyXiFieldsShowTheTablesValueForNAndATypedOneIsTaken) {
    RecordingEc7Dialog dialog(',');
    dialog.prepare(Ec7Settings{});
    QLineEdit* xi3 = Child<QLineEdit>(dialog, "xi3");
    QLineEdit* xi4 = Child<QLineEdit>(dialog, "xi4");
    EXPECT_EQ(xi3->text(), "");
    EXPECT_EQ(xi3->placeholderText(), "1,40");
    Child<QSpinBox>(dialog, "profiles")->setValue(3);
    EXPECT_EQ(xi3->placeholderText(), "1,33");
    EXPECT_EQ(xi4->placeholderText(), "1,23");
    testing::Type(xi4, "1.3");
    Child<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << dialog.shown.toStdString();
    EXPECT_FALSE(dialog.settings().xi3.has_value());
    EXPECT_EQ(dialog.settings().xi4, std::optional<Decimal>(1.3_d));
}

// A project whose file gives a factor without its flag: OK on the unchanged dialog gives back
// the settings as read, so the project is not marked modified.
TEST(Ec7Dialog, AnUnchangedOkGivesBackTheSettingsAFileGave) {
    const Project startup = NewProjectAtStartup(0.9, false);
    const std::string file = WriteProject(startup, {}, ',').bytes +
                             "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_B=1.25\r\n"
                             "EC7_XI3= 1.5 \r\n";
    const Ec7Settings read = ReadProject(file, startup, ',').project.ec7;
    RecordingEc7Dialog dialog(',');
    dialog.prepare(read);
    Child<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << dialog.shown.toStdString();
    EXPECT_EQ(dialog.settings(), read);
}

}  // namespace
}  // namespace tervana
