// The undo and redo of the menu "Edycja": every edit of the grids, the fields, the options and
// the layer commands is taken back in order, to the very bytes the opened file holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <sstream>

#include "engine/pile_types.h"
#include "files/disk.h"
#include "files/project_writer.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/main/document_commands.h"
#include "ui/main/grid_views.h"
#include "ui/main/page_obliczenia.h"

namespace tervana {
namespace {

// The lines of two written projects that differ, for a short message.
std::string Difference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string out;
    for (std::string l, m; std::getline(x, l) || std::getline(y, m);) {
        std::getline(y, m);
        if (l != m)
            out += l + " | " + m + "\n";
        l.clear(), m.clear();
    }
    return out;
}

class Undo : public MainWindowTest {
protected:
    std::string bytes() { return WriteProject(w().project(), {}, GetParam()).bytes; }
    QAction* action(const char* name) { return find<QAction>(name); }
    void typeIntoCell(QTableView* grid, int row, int column, const QString& text) {
        ASSERT_TRUE(grid->isVisible());
        keys::intoCell(grid, row, column, text);
    }
};

// NOTE: "Usuń warstwę" deleted without asking and nothing took an edit back.
TEST_P(Undo, TakesEveryKindOfEditBackToTheBytesOfTheOpenedFile) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    const std::string opened = bytes();
    EXPECT_FALSE(action("UndoAction")->isEnabled());
    EXPECT_FALSE(w().windowTitle().endsWith(QStringLiteral("*")));

    std::vector<std::string> states{opened};
    auto step = [&](const char* what, const std::function<void()>& edit) {
        SCOPED_TRACE(what);
        edit();
        const std::string now = bytes();
        EXPECT_NE(Difference(now, states.back()), "");
        states.push_back(now);
    };
    step("title typed, one step for all its keys", [&] { type("Edit11", QStringLiteral(" B")); });
    step("cap level typed", [&] {
        find<QLineEdit>("Edit4")->selectAll();
        type("Edit4", QStringLiteral("2,25"));
    });
    step("an option clicked", [&] { find<QRadioButton>("RadioButton7")->click(); });
    step("a grid cell typed",
         [&] { typeIntoCell(find<QTableView>("DBGrid1"), 1, 3, QStringLiteral("0,45")); });
    // Entering "Obliczenia" refreshes the normative values of the changed layer: no edit of
    // the user's, but where the next one starts.
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    states.back() = bytes();
    step("a normative value typed",
         [&] { typeIntoCell(w().pageObliczenia()->grid(), 0, 4, QStringLiteral("1234")); });
    w().notebook()->setCurrentIndex(MainWindow::Dane);
    step("a layer inserted", [&] { find<QPushButton>("InsertLayerButton")->click(); });
    step("a layer deleted", [&] {
        find<QTableView>("DBGrid1")->setCurrentIndex(
            find<QTableView>("DBGrid1")->model()->index(3, 2));
        answerQuestion(true, [&] { find<QPushButton>("DeleteLayerButton")->click(); });
    });
    step("the pile type chosen", [&] {
        auto* type = find<QComboBox>("ComboBox1");
        type->setCurrentIndex(kCfaPileType - 1);
        emit type->activated(kCfaPileType - 1);
    });
    EXPECT_TRUE(w().windowTitle().endsWith(QStringLiteral("*")));

    // Ctrl+Z and the menu alike, one edit at a time, to the bytes of the file.
    w().activateWindow();
    QApplication::processEvents();
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(action("UndoAction")->isEnabled()) << i;
        if (i % 2)
            QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
        else
            action("UndoAction")->trigger();
        EXPECT_EQ(Difference(bytes(), states[i - 1]), "") << "undo to state " << i - 1;
    }
    EXPECT_EQ(bytes(), opened);
    EXPECT_FALSE(action("UndoAction")->isEnabled());
    EXPECT_FALSE(w().windowTitle().endsWith(QStringLiteral("*")));
    // The fields show what the project holds again.
    EXPECT_EQ(find<QLineEdit>("Edit11")->text().toStdString(), w().project().fileTitle);

    // And forward again, with Ctrl+Y.
    for (std::size_t i = 1; i < states.size(); ++i) {
        QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Difference(bytes(), states[i]), "") << "redo to state " << i;
    }
    EXPECT_FALSE(action("RedoAction")->isEnabled());
}

// Ctrl+Z in a field is the window's undo: the option a key chose goes back with the text.
TEST_P(Undo, CtrlZInAFieldTakesBackTheOptionItsKeysChose) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    const std::string opened = bytes();
    ASSERT_EQ(w().project().pileGroup, 0);
    type("Edit1", QStringLiteral("1,2"));  // the group spacing chooses "Grupa pali"
    ASSERT_EQ(w().project().pileGroup, 1);
    QTest::keyClick(find<QLineEdit>("Edit1"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w().project().pileGroup, 0);
    EXPECT_EQ(bytes(), opened);
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), QString());
}

// A new layer left as it came is dropped, and with it its step: nothing to undo.
TEST_P(Undo, ANewLayerDroppedUneditedLeavesNoStep) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    find<QPushButton>("NewLayerButton")->click();
    ASSERT_TRUE(action("UndoAction")->isEnabled());
    find<QLineEdit>("Edit11")->setFocus();  // leaving the grid drops the new layer
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers.size(), 5u);
    EXPECT_FALSE(action("UndoAction")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Undo, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
