// The main window's fields and options: a typed key chooses the option its field belongs to,
// and the group option shows or hides the group items.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "engine/calculation_inputs.h"
#include "engine/layer_profile.h"
#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/soil_catalogue.h"
#include "engine/validation.h"
#include "files/project_writer.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/main/grid_views.h"
#include "ui/main/normative_table_model.h"
#include "ui/results/output_table_model.h"
#include "ui/rules/key_rules.h"

namespace tervana {
namespace {

using InputFields = MainWindowTest;

// The soil list has no fill, and a borehole log may give mud no IL: the hint of "Nazwa gruntu"
// says what to type, and the IL it names for mud does what it says (t = 0, not bearing; q is
// 0 at every IL).
TEST_P(InputFields, TheSoilNameHintSaysWhatAFillAndAMudWithoutIlTake) {
    const QString hint =
        find<QTableView>("DBGrid1")->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole)
            .toString();
    EXPECT_TRUE(hint.contains(QStringLiteral("Świeży nasyp: nazwa gruntu, z którego go usypano")))
        << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("„Świeży nasyp gruntowy”")));
    const qsizetype at = hint.indexOf(QStringLiteral("Namuł bez IL w opisie otworu: IL = "));
    ASSERT_GE(at, 0) << hint.toStdString();
    const QString il = hint.mid(at).section(QLatin1Char('='), 1).section(QLatin1Char(' '), 1, 1);
    const double x = FieldToNumber(il.toStdString(), GetParam());
    const int mud = SoilClassCode("Namuł");
    EXPECT_EQ(NormativeT(mud, Dec(x)), 0);
    EXPECT_EQ(NormativeQ(mud, Dec(x)), 0);
    EXPECT_EQ(BearingFlag(CalculationInputs{}, mud, 2, x), 0);
}

TEST_P(InputFields, TypingIntoTheSpacingChoosesTheGroupAndShowsItsItems) {
    // Right after start-up neither option is chosen and the group fields take keys.
    ASSERT_TRUE(find<QLineEdit>("Edit1")->isEnabled());
    type("Edit1", QStringLiteral("1,2"));
    EXPECT_TRUE(find<QRadioButton>("RadioButton7")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("RadioButton8")->isChecked());
    EXPECT_EQ(w().project().pileGroup, 1);
    for (const char* field : {"Edit1", "Edit12", "Edit13", "Edit14"})
        EXPECT_TRUE(find<QLineEdit>(field)->isEnabled()) << field;
    EXPECT_FALSE(find<QTableView>("DBGrid3")->isColumnHidden(OutputTableModel::Ntgr));
    EXPECT_FALSE(find<QTableView>("DBGrid3")->isColumnHidden(OutputTableModel::Nwgr));
    EXPECT_EQ(find<QCheckBox>("CheckBox1")->text(),
              QStringLiteral("Wymagana nośność pala w grupie na wciskanie Ntgr"));
    const std::string expected = std::string("1") + GetParam() + "2";
    EXPECT_EQ(w().project().pileGroupDistance, expected);
    EXPECT_EQ(find<QLineEdit>("Edit1")->text().toStdString(), expected);

    // "Pal pojedynczy" disables the group items and hides the group columns; the spacing
    // keeps its text.
    find<QRadioButton>("RadioButton8")->click();
    for (const char* field : {"Edit1", "Edit12", "Edit13", "Edit14"})
        EXPECT_FALSE(find<QLineEdit>(field)->isEnabled()) << field;
    EXPECT_TRUE(find<QTableView>("DBGrid3")->isColumnHidden(OutputTableModel::Ntgr));
    EXPECT_EQ(find<QCheckBox>("CheckBox2")->text(),
              QStringLiteral("Wymagana nośność pala pojedynczego na wyciąganie Nw"));
    EXPECT_EQ(w().project().pileGroupDistance, expected);
}

TEST_P(InputFields, ThePileCountChoosesTheSupportOption) {
    type("Edit14", QStringLiteral("3"));
    EXPECT_TRUE(find<QRadioButton>("RadioButton14")->isChecked());
    EXPECT_EQ(w().project().pileNoInFoundation, 3);

    keys::click(find<QLineEdit>("Edit14"), Qt::Key_Backspace, QStringLiteral("\b"));
    for (const char* option : {"RadioButton12", "RadioButton13", "RadioButton14"})
        EXPECT_FALSE(find<QRadioButton>(option)->isChecked()) << option;
    EXPECT_EQ(w().project().pileNoInFoundation, std::nullopt);

    type("Edit14", QStringLiteral("2"));
    EXPECT_TRUE(find<QRadioButton>("RadioButton13")->isChecked());
}

TEST_P(InputFields, UncheckingTheLastRequiredCapacityBoxLeavesNoRangeChosen) {
    auto* nt = find<QCheckBox>("CheckBox1");
    nt->click();
    EXPECT_TRUE(find<QRadioButton>("RadioButton4")->isChecked());
    nt->click();
    EXPECT_FALSE(find<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_EQ(w().project().resultsScope, std::nullopt);
    const auto messages = ValidateInput(w().project(), GetParam());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Określ zakres obliczeń nośności pala."),
              messages.end());
}

TEST_P(InputFields, TypingARequiredCapacityChecksItsBoxAndTypingTheRangeUnchecksBoth) {
    type("Edit7", QStringLiteral("850"));
    EXPECT_TRUE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("RadioButton4")->isChecked());
    type("Edit2", QStringLiteral("6"));
    EXPECT_FALSE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("RadioButton3")->isChecked());
}

TEST_P(InputFields, DecimalFieldsDropTheMinusSignAndTakeEitherSeparator) {
    type("Edit16", QStringLiteral("-2.5"));
    const std::string expected = std::string("2") + GetParam() + "5";
    EXPECT_EQ(find<QLineEdit>("Edit16")->text().toStdString(), expected);
    EXPECT_EQ(w().project().groundWaterZ, expected);
    EXPECT_TRUE(find<QRadioButton>("RadioButton21")->isChecked());
}

// Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V did nothing in a number field (their control characters
// went through the filter and were dropped); a paste takes what the filter takes.
TEST_P(InputFields, TheEditingKeysWorkAndAPasteGoesThroughTheFilter) {
    const QString sep(QChar::fromLatin1(GetParam()));
    auto* head = find<QLineEdit>("Edit4");
    auto* diameter = find<QLineEdit>("Edit15");
    type("Edit4", QStringLiteral("1,5"));
    QTest::keyClick(head, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(head->selectedText(), QStringLiteral("1") + sep + QStringLiteral("5"));
    QTest::keyClick(head, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1") + sep + QStringLiteral("5"));
    diameter->setFocus();
    QTest::keyClick(diameter, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w().project().pileDiameter, std::string("1") + GetParam() + "5");
    QTest::keyClick(diameter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(diameter, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(diameter->text(), QString());
    EXPECT_EQ(w().project().pileDiameter, "");

    // A number pasted with blanks around it and either separator is taken.
    QApplication::clipboard()->setText(QStringLiteral(" 0.4 "));
    QTest::keyClick(diameter, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w().project().pileDiameter, std::string("0") + GetParam() + "4");
    EXPECT_EQ(diameter->text().toStdString(), w().project().pileDiameter);
    // The group fields' coupling: a paste is typing, and chooses "Grupa pali".
    auto* spacing = find<QLineEdit>("Edit1");
    spacing->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("1,2"));
    QTest::keyClick(spacing, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w().project().pileGroup, 1);
}

// NOTE: a pasted "1,2,3" became 1,23 and a typed "1e3" became 13, without a word: a key or a
// paste that would change the value is refused, the field keeps its value, and the window
// says why in its status bar.
TEST_P(InputFields, AKeyOrAPasteThatWouldChangeTheValueIsRefusedAndSaidSo) {
    const std::string sep(1, GetParam());
    auto* status = w().statusBar();
    type("Edit4", QStringLiteral("1e3"));
    EXPECT_EQ(w().project().pileHeadZ, "13");  // the digits typed, the letter refused
    EXPECT_EQ(status->currentMessage().toStdString(),
              "Pole „Rzędna spodu zwieńczenia pala” przyjmuje tylko cyfry i jeden separator "
              "dziesiętny „" +
                  sep + "”.");
    type("Edit5", QStringLiteral("1,2,3"));
    EXPECT_EQ(w().project().pileHeadInFoundation, "1" + sep + "23");
    EXPECT_EQ(status->currentMessage().toStdString(),
              "Pole „Długość pala w zwieńczeniu” ma już separator dziesiętny; liczba może mieć "
              "tylko jeden.");

    const struct {
        const char* field;
        const char* pasted;
    } refused[] = {{"Edit15", "1,2,3"}, {"Edit15", "1e3"}, {"Edit15", "-0,4"},
                   {"Edit15", "0,4 m"}, {"Edit14", "4,5"}, {"Edit1", "1 200"}};
    for (const auto& c : refused) {
        auto* field = find<QLineEdit>(c.field);
        field->setFocus();
        field->selectAll();
        const QString before = field->text();
        const std::optional<int> group = w().project().pileGroup;
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), before) << c.pasted;
        EXPECT_EQ(w().project().pileGroup, group) << c.pasted;  // no coupling either
        EXPECT_TRUE(status->currentMessage().startsWith(QStringLiteral("Wklejony tekst „") +
                                                        QString::fromUtf8(c.pasted)))
            << status->currentMessage().toStdString();
    }
}

// NOTE: the grid's cells dropped keys without a word ("ab" in a depth, "1,2,3" became 1,23):
// the status bar says why, as it does for the fields, naming the layer and the column.
TEST_P(InputFields, ACellThatDropsAKeySaysWhyInTheStatusBar) {
    const std::string sep(1, GetParam());
    auto* status = w().statusBar();
    auto* grid = find<QTableView>("DBGrid1");
    const std::string depth =
        grid->model()->headerData(2, Qt::Horizontal).toString().simplified().toStdString();
    // A letter as the first key, before the editor opens.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    keys::clicks(grid, QStringLiteral("a"));
    EXPECT_EQ(status->currentMessage().toStdString(),
              "warstwa 1, " + depth +
                  ": komórka przyjmuje tylko cyfry, minus i jeden separator dziesiętny „" + sep +
                  "”.");
    status->clearMessage();
    // A second separator in the open editor, said while the editor is open.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    keys::clicks(grid, QStringLiteral("1"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    keys::clicks(editor, QStringLiteral(",2,3"));
    EXPECT_EQ(status->currentMessage().toStdString(),
              "warstwa 1, " + depth + ": liczba ma już separator dziesiętny; może mieć tylko jeden.");
    keys::click(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[0].H, 1.23) << static_cast<QLineEdit*>(editor)->text().toStdString();
    // The layer's number takes no key at all.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    keys::clicks(grid, QStringLiteral("5"));
    EXPECT_TRUE(status->currentMessage().endsWith(QStringLiteral("tej komórki nie można zmienić.")))
        << status->currentMessage().toStdString();
}

// "0,0,4" was typed into a field and stopped the calculation with a message that did not say
// where: the second separator is refused at typing, and the message names the field.
TEST_P(InputFields, ASecondSeparatorIsRefusedAndABadNumberIsNamedByItsField) {
    type("Edit4", QStringLiteral("0,0.4"));
    EXPECT_EQ(w().project().pileHeadZ, std::string("0") + GetParam() + "04");
    auto* head = find<QLineEdit>("Edit4");
    head->selectAll();
    keys::clicks(head, QStringLiteral(",5"));  // the selection goes, its separator with it
    EXPECT_EQ(w().project().pileHeadZ, std::string(1, GetParam()) + "5");

    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().project().pileHeadZ = "0,0,4";  // as a file or another program may leave it
    w().showProject();
    const QString message = messageBoxOf([&] { w().calculate(); });
    EXPECT_TRUE(message.contains(QStringLiteral("Rzędna spodu zwieńczenia pala")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("„0,0,4”"))) << message.toStdString();
}

TEST_P(InputFields, TnOfTheLastLayerAndOfLayersBelowTheFrictionCannotBeTyped) {
    Project& p = w().project();
    for (int i = 0; i < 2; ++i)
        AppendLayer(p);
    p.negativeFriction = 1;
    p.negativeFrictionNo = "2";
    w().showProject();
    auto* grid = find<QTableView>("DBGrid2");
    const auto* model = grid->model();
    EXPECT_TRUE(model->flags(model->index(0, 6)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(1, 6)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(2, 6)) & Qt::ItemIsEditable);  // last, and below
    p.negativeFrictionNo = "3";
    EXPECT_FALSE(model->flags(model->index(2, 6)) & Qt::ItemIsEditable);  // still the last
    EXPECT_TRUE(model->flags(model->index(2, 5)) & Qt::ItemIsEditable);   // t is typeable
}

// In the normative grid Tab moved to the next cell; it acts as Enter: the value is posted and
// the cell stays current.
TEST_P(InputFields, TabInTheNormativeGridActsAsEnter) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    auto* grid = find<InputGridView>("DBGrid2");
    ASSERT_TRUE(grid->isVisible());
    grid->setFocus();
    const QModelIndex gamma = grid->model()->index(0, 2);
    grid->setCurrentIndex(gamma);
    keys::click(grid, '1');
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    keys::click(editor, '8');
    keys::click(editor, Qt::Key_Tab, QStringLiteral("\t"));
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[0].Gamma, 18.0);
    EXPECT_EQ(grid->currentIndex(), gamma);
    EXPECT_FALSE(grid->editing());

    grid->setFocus();
    keys::click(grid, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(grid->currentIndex(), gamma);
    EXPECT_TRUE(grid->hasFocus());
}

// Tab was swallowed by every filtered field: the focus stayed, and the key chose the field's
// option ("Grupa pali", the range or the required capacity) as a typed key does.
TEST_P(InputFields, TabMovesTheFocusAndNothingElse) {
    for (InputField f : kAllInputFields) {
        if (f == InputField::Edit11)
            continue;  // the title has no filter
        const std::string name = InputFieldName(f);
        auto* field = find<QLineEdit>(name.c_str());
        if (!field->isVisible())
            w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
        field->setFocus();
        ASSERT_TRUE(field->hasFocus()) << name;
        const std::string before = WriteProject(w().project(), {}, GetParam()).bytes;
        keys::click(field, Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_FALSE(field->hasFocus()) << name;
        EXPECT_EQ(WriteProject(w().project(), {}, GetParam()).bytes, before) << name;
        EXPECT_TRUE(field->text().isEmpty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, InputFields, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
