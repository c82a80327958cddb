// What a designer expects of a desktop program beside the calculation: "*" in the title while
// changes are unsaved, the files used last, the keys of "Zapisz jako" and "Koniec", a file
// dropped on the window, and a word in the status bar for what a command did.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <filesystem>

#include "files/project_document.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/main/document_commands.h"

namespace tervana {
namespace {

class Conveniences : public MainWindowTest {
protected:
    QAction* entry(const QString& text) {
        for (QAction* a : w().findChildren<QAction*>())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    std::string copyOfExample(const char* name, const char* as) {
        const std::string path = dir_.filePath(QString::fromLatin1(as)).toStdString();
        std::filesystem::copy_file(example(name), path);
        return path;
    }
    QStringList recentEntries() {
        QStringList texts;
        for (QAction* a : find<QMenu>("MenuOstatnie")->actions())
            texts << a->text();
        return texts;
    }
};

TEST_P(Conveniences, TheTitleMarksUnsavedChangesAndASaveIsConfirmed) {
    const std::string file = copyOfExample("pal-prefabrykowany-40.pal", "a.pal");
    ASSERT_TRUE(w().openFromCommandLine(file));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - a.pal"));
    type("Edit11", QStringLiteral("x"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - a.pal*"));
    w().documentCommands()->save();
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - a.pal"));
    EXPECT_EQ(
        w().statusBar()->currentMessage(),
        QStringLiteral("Zapisano plik ") + QString::fromStdString(file) + QStringLiteral("."));
    // Typed back as it was: nothing unsaved.
    find<QLineEdit>("Edit11")->setFocus();
    keys::click(find<QLineEdit>("Edit11"), Qt::Key_Backspace);
    w().documentCommands()->save();
    type("Edit11", QStringLiteral("x"));
    keys::click(find<QLineEdit>("Edit11"), Qt::Key_Backspace);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - a.pal"));
}

TEST_P(Conveniences, SaveAsAndExitHaveTheirKeys) {
    EXPECT_EQ(entry(QStringLiteral("Zapisz &jako ..."))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(entry(QStringLiteral("&Koniec"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Every menu of the bar has a key of its own.
    QStringList keys;
    for (QAction* menu : w().menuBar()->actions()) {
        const QString text = menu->text();
        ASSERT_TRUE(text.contains(QLatin1Char('&'))) << text.toStdString();
        const QChar key = text.at(text.indexOf(QLatin1Char('&')) + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys << key;
    }
}

TEST_P(Conveniences, TheFilesUsedLastOpenFromTheMenu) {
    const std::string a = copyOfExample("pal-prefabrykowany-40.pal", "a.pal");
    const std::string b = copyOfExample("grupa-cfa-torf.pal", "b.pal");
    EXPECT_FALSE(find<QMenu>("MenuOstatnie")->isEnabled());
    ASSERT_TRUE(w().openFromCommandLine(a));
    ASSERT_TRUE(w().openFromCommandLine(b));
    EXPECT_EQ(recentEntries(),
              (QStringList{QStringLiteral("&1 b.pal"), QStringLiteral("&2 a.pal")}));
    find<QMenu>("MenuOstatnie")->actions().at(1)->trigger();  // unchanged: no question
    EXPECT_EQ(w().documentCommands()->currentFile(), std::filesystem::path(a));
    EXPECT_EQ(recentEntries(),
              (QStringList{QStringLiteral("&1 a.pal"), QStringLiteral("&2 b.pal")}));

    // A file that is gone says so and leaves the list.
    std::filesystem::remove(b);
    const QString message =
        messageBoxOf([&] { find<QMenu>("MenuOstatnie")->actions().at(1)->trigger(); });
    EXPECT_TRUE(message.contains(QStringLiteral("b.pal"))) << message.toStdString();
    EXPECT_EQ(recentEntries(), QStringList{QStringLiteral("&1 a.pal")});
}

TEST_P(Conveniences, AProjectFileDroppedOnTheWindowOpens) {
    const std::string a = copyOfExample("grupa-cfa-torf.pal", "upuszczony.pal");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w(), &drop);
    QApplication::processEvents();
    EXPECT_EQ(w().documentCommands()->currentFile(), std::filesystem::path(a));

    // Anything else is not taken.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(dir_.filePath(QStringLiteral("notatki.txt")))});
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w(), &other);
    EXPECT_FALSE(other.isAccepted());
}

// A dropped file over changed work asks first, as "Otwórz" does.
TEST_P(Conveniences, ADroppedFileAsksBeforeTheWorkIsReplaced) {
    const std::string a = copyOfExample("grupa-cfa-torf.pal", "upuszczony.pal");
    type("Edit11", QStringLiteral("Hala"));
    w().openNamedFile(QString::fromStdString(a));
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    ASSERT_TRUE(prompt->isVisible());
    EXPECT_EQ(w().project().fileTitle, "Hala");
    prompt->findChild<QPushButton*>(QStringLiteral("Nie"))->click();
    EXPECT_EQ(w().documentCommands()->currentFile(), std::filesystem::path(a));
}

// NOTE: "Ø600 ≥1200 kN" became "?" in the file and was told only after saving, by the key
// FILE_TITLE; the title says it as soon as it is left.
TEST_P(Conveniences, ATitleWithCharactersTheFileCannotHoldIsToldWhenLeft) {
    auto* title = find<QLineEdit>("Edit11");
    title->setFocus();
    title->insert(QStringLiteral("Ø600 ≥1200 kN"));
    emit title->textEdited(title->text());
    emit title->editingFinished();
    EXPECT_EQ(w().statusBar()->currentMessage().toStdString(),
              "Tytuł obliczeń: znaków „Ø”, „≥” nie ma w stronie kodowej Windows-1250, w której "
              "program zapisuje pliki; w pliku zostaną zapisane jako „?”.");
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Conveniences, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
