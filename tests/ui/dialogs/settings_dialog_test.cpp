// The settings dialog "Ustawienia": what it reads when it opens and the keys it writes.
#include "ui/dialogs/settings_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <optional>

#include "tests/ui/typing.h"

namespace tervana {
namespace {

// Stands in for the real dialog. It keeps error texts instead of showing them and records the
// settings carried by saved in applied. applied stays empty until a save succeeds.
class Dialog : public SettingsDialog {
public:
    // The connection is made in the constructor so that a save triggered by any test step is
    // recorded.
    Dialog(const SettingsFile& file, char separator) : SettingsDialog(file, separator) {
        connect(this, &SettingsDialog::saved, this,
                [this](const DefaultSettings& s) { applied = s; });
    }
    QStringList errors;
    std::optional<DefaultSettings> applied;

    QLineEdit* factor() { return findChild<QLineEdit*>("materialFactor"); }
    QSpinBox* precision() { return findChild<QSpinBox*>("precision"); }
    QComboBox* encoding() { return findChild<QComboBox*>("resultsEncoding"); }
    // The boxes are numbered from 1, like the keys PRINT_1 to PRINT_5, so index i matches key
    // PRINT_i.
    QCheckBox* print(int i) { return findChild<QCheckBox*>(QStringLiteral("print%1").arg(i)); }
    QCheckBox* analysis() { return findChild<QCheckBox*>("analysis"); }
    void clickSave() { findChild<QPushButton*>("saveButton")->click(); }

protected:
    void showError(const QString& t) override { errors << t; }
};

class Settings : public ::testing::Test {
protected:
    QTemporaryDir folder;
    SettingsFile file{(folder.path() + "/Source/setup.ini").toStdString()};
    std::string key(const char* k) const { return file.ReadString("USTAWIENIA", k, "<none>"); }
};

// Without a file the dialog shows what the program starts with (precision 2, the analysis
// on), never other defaults of its own that saving would put into effect.
TEST_F(Settings, WithoutAFileTheDialogShowsTheDefaultsInEffect) {
    Dialog d(file, ',');
    d.openDialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Ustawienia");
    // The precision is compared both with what the reader gives for a missing file (start-up
    // default) and with 2, so a separate dialog default cannot slip in.
    EXPECT_EQ(d.precision()->value(), ReadPrecision(file, settings::kStartupPrecision));
    EXPECT_EQ(d.precision()->value(), 2);
    EXPECT_EQ(d.factor()->text(), "0,90");
    // The boxes are checked against ReadPrintDefaults for the same missing file, not against fixed
    // values.
    const std::array<bool, 5> print = ReadPrintDefaults(file);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(d.print(i)->isChecked(), print[i - 1]) << i;
    EXPECT_TRUE(d.analysis()->isChecked());
    EXPECT_EQ(d.encoding()->currentText(), "Windows-1250");
}

TEST_F(Settings, OpeningShowsTheStoredValuesEachTime) {
    Dialog d(file, ',');
    d.openDialog();
    file.WriteString("USTAWIENIA", "PRECISION", "1");
    file.WriteString("USTAWIENIA", "FAC_Q_T", "1.1");
    file.WriteString("USTAWIENIA", "PRINT_3", "1");
    file.WriteString("USTAWIENIA", "PRINT_1", "0");
    file.WriteString("USTAWIENIA", "PRINT_2", "0");  // its sections tick the text part
    file.WriteString("USTAWIENIA", "ANALYSIS", "0");
    file.WriteString("USTAWIENIA", "TXT_ENCODING", "utf-8");
    // Values written after the first opening show up on the second, so openDialog() rereads the
    // file each time. FAC_Q_T "1.1" is shown as "1,10" with the dialog's separator and two
    // decimals; "utf-8" is shown as "UTF-8".
    d.openDialog();
    EXPECT_EQ(d.precision()->value(), 1);
    EXPECT_EQ(d.factor()->text(), "1,10");
    EXPECT_TRUE(d.print(3)->isChecked());
    EXPECT_FALSE(d.print(1)->isChecked());
    EXPECT_FALSE(d.analysis()->isChecked());
    EXPECT_EQ(d.encoding()->currentText(), "UTF-8");
}

TEST_F(Settings, SavingWritesEveryKeyAppliesTheValuesAndCloses) {
    Dialog d(file, ',');
    d.openDialog();
    d.precision()->setValue(1);
    d.factor()->clear();
    testing::Type(d.factor(), "1.1");
    // Unchecking print 1 and then clicking print 2 checks print 1 again (see the next test), which
    // is why PRINT_1 is expected as "1".
    d.print(1)->setChecked(false);
    d.print(2)->click();
    d.print(5)->setChecked(true);
    d.analysis()->click();
    d.encoding()->setCurrentText("UTF-8");
    d.clickSave();

    EXPECT_EQ(key("PRECISION"), "1");
    // The factor is stored with '.' and two decimals whatever the dialog separator: typed "1.1"
    // becomes "1.10". The encoding is stored in lower case.
    EXPECT_EQ(key("FAC_Q_T"), "1.10");
    const char* expected[] = {"1", "1", "0", "0", "1"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(key(("PRINT_" + std::to_string(i)).c_str()), expected[i - 1]) << i;
    EXPECT_EQ(key("ANALYSIS"), "0");
    EXPECT_EQ(key("TXT_ENCODING"), "utf-8");
    ASSERT_TRUE(d.applied.has_value());
    EXPECT_EQ(d.applied->precision, 1);
    EXPECT_DOUBLE_EQ(d.applied->materialFactor, 1.1);
    EXPECT_EQ(d.applied->print, (std::array<bool, 5>{true, true, false, false, true}));
    EXPECT_FALSE(d.isVisible());
}

// Print 2 depends on print 1. Checking 2 also checks 1, unchecking 1 unchecks 2, and checking 1
// again leaves 2 unchecked.
TEST_F(Settings, TheComparisonPrintNeedsTheRangeResults) {
    Dialog d(file, '.');
    d.openDialog();
    d.print(2)->click();
    EXPECT_TRUE(d.print(1)->isChecked());
    d.print(1)->click();
    EXPECT_FALSE(d.print(2)->isChecked());
    d.print(1)->click();
    EXPECT_FALSE(d.print(2)->isChecked());
}

// An empty factor is still written, as an empty value, together with the other keys (PRINT_4 "1").
// It gives one error, nothing is applied and the dialog stays open.
TEST_F(Settings, AnEmptyFactorIsStoredEmptyButNothingIsAppliedAndTheDialogStaysOpen) {
    Dialog d(file, ',');
    d.openDialog();
    d.factor()->clear();
    d.print(4)->click();
    d.clickSave();
    EXPECT_EQ(key("FAC_Q_T"), "");
    EXPECT_EQ(key("PRINT_4"), "1");
    ASSERT_EQ(d.errors.size(), 1);
    EXPECT_FALSE(d.applied.has_value());
    EXPECT_TRUE(d.isVisible());
}

// A factor that is not a number is checked before anything is written. FAC_Q_T keeps "0.95",
// PRINT_1 stays absent, and the error quotes the typed text.
TEST_F(Settings, AFactorThatIsNoNumberStopsBeforeTheFactorAndTheBoxesAreWritten) {
    file.WriteString("USTAWIENIA", "FAC_Q_T", "0.95");
    Dialog d(file, ',');
    d.openDialog();
    d.factor()->setText(",");
    d.print(1)->click();
    d.clickSave();
    ASSERT_EQ(d.errors.size(), 1);
    EXPECT_TRUE(d.errors[0].contains(QStringLiteral("„,”")));
    EXPECT_EQ(key("FAC_Q_T"), "0.95");
    EXPECT_EQ(key("PRINT_1"), "<none>");
    EXPECT_FALSE(d.applied.has_value());
}

// Return in a field does nothing, so the dialog has no default button. Return on the focused save
// button saves and writes the unchanged precision "2".
TEST_F(Settings, EnterSavesOnlyWhileTheSaveButtonHasTheFocus) {
    Dialog d(file, ',');
    d.openDialog();
    testing::PressKey(d.factor(), Qt::Key_Return);
    EXPECT_FALSE(d.applied.has_value());
    EXPECT_TRUE(d.isVisible());
    testing::PressKey(d.findChild<QPushButton*>("saveButton"), Qt::Key_Return);
    EXPECT_TRUE(d.applied.has_value());
    EXPECT_EQ(key("PRECISION"), "2");
}

// Only a left-button release at (2,2) is sent, with no press, and that alone toggles the box.
TEST_F(Settings, ACaptionClickTogglesTheAnalysisBox) {
    Dialog d(file, ',');
    d.openDialog();
    auto* caption = d.findChild<QLabel*>("analysisCaption");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    ASSERT_TRUE(d.analysis()->isChecked());
    QCoreApplication::sendEvent(caption, &release);
    EXPECT_FALSE(d.analysis()->isChecked());
}

}  // namespace
}  // namespace tervana
