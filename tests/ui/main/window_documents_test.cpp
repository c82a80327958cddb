// The document commands as the main window runs them: the caption of an opened file, Exit
// right after start-up, and Exit with unsaved changes, which asks first.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableView>

#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/main/document_commands.h"

namespace tervana {
namespace {

using WindowDocuments = MainWindowTest;

QAction* Entry(QWidget* window, const QString& text) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_P(WindowDocuments, AFileNamedOnTheCommandLineIsOpenedAndNamedInTheCaption) {
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0"));
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    EXPECT_EQ(w().windowTitle(),
              QStringLiteral("Tervana Molvik wersja 3.0 - pal-prefabrykowany-40.pal"));
    EXPECT_EQ(w().project().layers.size(), 5u);
    EXPECT_EQ(find<QLineEdit>("Edit4")->text().toStdString(), std::string("1") + GetParam() + "50");
}

TEST_P(WindowDocuments, ExitRightAfterStartUpClosesWithoutAsking) {
    QAction* exit = Entry(&w(), QStringLiteral("&Koniec"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().documentCommands()->promptWindow()->isVisible());
}

TEST_P(WindowDocuments, ExitWithAChangedFileAsksAndCancelKeepsTheProgram) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    type("Edit11", QStringLiteral("x"));
    Entry(&w(), QStringLiteral("&Koniec"))->trigger();
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    ASSERT_TRUE(prompt->isVisible());
    EXPECT_TRUE(w().isVisible());
    for (QPushButton* b : prompt->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Anuluj"))
            b->click();
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(w().isVisible());
}

void Press(SavePromptWindow* prompt, const QString& caption) {
    for (QPushButton* b : prompt->findChildren<QPushButton*>())
        if (b->text() == caption)
            b->click();
}

// A project never saved had no file to compare with, so closing the window dropped a typed
// title or layer without a word. Untouched projects (at start-up, after "Nowy") still close
// at once.
TEST_P(WindowDocuments, ClosingANeverSavedProjectWithTypedWorkAsksToSaveIt) {
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    type("Edit11", QStringLiteral("Hala"));
    w().close();
    ASSERT_TRUE(prompt->isVisible());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().documentCommands()->state().promptText(), "Czy zapisać dane do nowego pliku ?");
    Press(prompt, QStringLiteral("Anuluj"));

    Entry(&w(), QStringLiteral("&Nowy"))->trigger();
    Press(prompt, QStringLiteral("Nie"));
    ASSERT_TRUE(w().project().fileTitle.empty());
    auto* grid = find<QTableView>("DBGrid1");
    grid->model()->setData(grid->model()->index(0, 2), QStringLiteral("2"));
    Entry(&w(), QStringLiteral("&Koniec"))->trigger();
    ASSERT_TRUE(prompt->isVisible());
    Press(prompt, QStringLiteral("Anuluj"));

    Entry(&w(), QStringLiteral("&Nowy"))->trigger();
    Press(prompt, QStringLiteral("Nie"));
    w().close();
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_FALSE(w().isVisible());
}

// A file cut in the middle of [MAIN] opened without a word, every option at its default.
TEST_P(WindowDocuments, AFileCutShortOpensWithAMessageAndCountsAsChanged) {
    QFile whole(QString::fromStdString(example("pal-prefabrykowany-40.pal")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = dir_.filePath(QStringLiteral("uciety.pal"));
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.indexOf("GROUND_LEVEL")));
    out.close();

    const QString message = messageBoxOf([&] { w().openFromCommandLine(cut.toStdString()); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Plik \"") + cut +
                                   QStringLiteral("\" jest niekompletny. Brakujące wartości "
                                                  "przyjęto domyślnie: GROUND_LEVEL, LAYERS_NO")))
        << message.toStdString();
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - uciety.pal"));
    EXPECT_FALSE(w().project().fileTitle.empty());

    Entry(&w(), QStringLiteral("&Koniec"))->trigger();
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(w().documentCommands()->state().promptText(),
              "Czy zapisać zmiany w pliku uciety.pal ?");
    Press(prompt, QStringLiteral("Anuluj"));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, WindowDocuments, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
