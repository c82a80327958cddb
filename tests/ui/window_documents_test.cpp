// The document commands as the main window runs them: the caption of an opened file, Exit
// right after start-up, and Exit with unsaved changes, which asks first.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "main_window_fixture.h"
#include "ui/document_commands.h"
#include "ui/save_prompt_window.h"

namespace tervana {
namespace {

using WindowDocuments = MainWindowTest;

// Returns the first descendant action whose text matches exactly, '&' included, or null when none
// does.
QAction* Entry(QWidget* window, const QString& text) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_P(WindowDocuments, AFileNamedOnTheCommandLineIsOpenedAndNamedInTheCaption) {
    // Before opening, the caption is the program's name alone; opening appends " - " and the file
    // name.
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0"));
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    EXPECT_EQ(w().windowTitle(),
              QStringLiteral("Tervana Molvik wersja 3.0 - pal-prefabrykowany-40.pal"));
    EXPECT_EQ(w().project().layers.size(), 5u);
    // The field shows 150 written with this instance's separator, e.g. "1,50" for ','.
    EXPECT_EQ(find<QLineEdit>("Edit4")->text().toStdString(), std::string("1") + GetParam() + "50");
}

TEST_P(WindowDocuments, ExitRightAfterStartUpClosesWithoutAsking) {
    QAction* exit = Entry(&w(), QStringLiteral("&Koniec"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    // Nothing changed since start-up, so Exit hides the window without showing the prompt.
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().documentCommands()->promptWindow()->isVisible());
}

TEST_P(WindowDocuments, ExitWithAChangedFileAsksAndCancelKeepsTheProgram) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    // Typing into a field changes the document, so Exit must ask first.
    type("Edit11", QStringLiteral("x"));
    Entry(&w(), QStringLiteral("&Koniec"))->trigger();
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    ASSERT_TRUE(prompt->isVisible());
    EXPECT_TRUE(w().isVisible());
    // Clicks each button labelled "Anuluj"; the prompt closes while the window stays.
    for (QPushButton* b : prompt->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Anuluj"))
            b->click();
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(w().isVisible());
}

// Each test runs twice, once per separator.
INSTANTIATE_TEST_SUITE_P(BothSeparators, WindowDocuments, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
