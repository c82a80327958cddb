// "Ustawienia programu" over an open, calculated project: the window shows the settings in
// effect, and saving it changes the display precision and the defaults of new projects, never
// the open project's inputs or results.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/results/output_table_model.h"

namespace tervana {
namespace {

class SettingsWindow : public MainWindowTest {
protected:
    SettingsDialog* dialog() { return w().findChild<SettingsDialog*>(); }
    QCheckBox* projectAnalysis() { return find<QCheckBox>("CheckBox3"); }
    QString lastNt() {
        auto* grid = find<QTableView>("DBGrid3");
        return grid->model()
            ->index(grid->model()->rowCount() - 1, OutputTableModel::Nt)
            .data()
            .toString();
    }
    void saveSettings() {
        dialog()->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        QApplication::processEvents();
    }
    std::string setting(const char* key) {
        return SettingsFile((dir_.path() + QStringLiteral("/setup.ini")).toStdString())
            .ReadString(settings::kSection, key, "<none>");
    }
};

// NOTE: with a fresh setup.ini the window once showed precision 0 and the analysis off, and
// saving it unchanged turned the results into whole kN and the project's analysis off, so
// that the next calculation dropped the standard's conditions.
TEST_P(SettingsWindow, SavedUnchangedItChangesNeitherThePrecisionNorTheProjectNorItsResults) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    ASSERT_TRUE(w().result().analysis);
    const QString nt = lastNt();
    const std::vector<OutputRow> before = w().result().output;
    EXPECT_EQ(w().precision(), 2);
    EXPECT_TRUE(projectAnalysis()->isChecked());

    dialog()->openDialog();
    EXPECT_EQ(dialog()->findChild<QSpinBox*>(QStringLiteral("precision"))->value(), 2);
    EXPECT_TRUE(dialog()->findChild<QCheckBox*>(QStringLiteral("analysis"))->isChecked());
    saveSettings();
    EXPECT_EQ(setting(settings::kPrecision), "2");
    EXPECT_EQ(setting(settings::kAnalysis), "1");

    EXPECT_EQ(w().precision(), 2);
    EXPECT_EQ(lastNt(), nt);
    EXPECT_TRUE(projectAnalysis()->isChecked());
    EXPECT_TRUE(w().project().loadCapacityAnalysis);
    w().calculate();
    EXPECT_TRUE(w().result().analysis);
    ASSERT_EQ(w().result().output.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(w().result().output[i].Nt, before[i].Nt) << i;
    EXPECT_EQ(lastNt(), nt);
}

TEST_P(SettingsWindow, TheAnalysisDefaultIsForNewProjectsThePrecisionAppliesAtOnce) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    projectAnalysis()->click();  // the user's choice for this project
    ASSERT_FALSE(w().project().loadCapacityAnalysis);
    w().calculate();

    dialog()->openDialog();
    dialog()->findChild<QSpinBox*>(QStringLiteral("precision"))->setValue(1);
    auto* analysis = dialog()->findChild<QCheckBox*>(QStringLiteral("analysis"));
    ASSERT_TRUE(analysis->isChecked());
    analysis->click();
    analysis->click();  // left on
    saveSettings();
    EXPECT_EQ(w().precision(), 1);
    const QString nt = lastNt();
    const QChar sep = QChar::fromLatin1(GetParam());
    EXPECT_EQ(nt.size() - nt.indexOf(sep), 2) << nt.toStdString();  // one decimal, at once
    EXPECT_FALSE(projectAnalysis()->isChecked());
    EXPECT_FALSE(w().project().loadCapacityAnalysis);

    // "Nowy" takes the saved default.
    w().documentCommands()->newProject();
    if (SavePromptWindow* prompt = w().documentCommands()->promptWindow(); prompt->isVisible())
        prompt->findChild<QPushButton*>(QStringLiteral("Nie"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(w().project().loadCapacityAnalysis);
    EXPECT_TRUE(projectAnalysis()->isChecked());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SettingsWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
