// The document commands as the main window runs them: the caption of an opened file, Exit
// right after start-up, and Exit with unsaved changes, which asks first.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "files/project_document.h"
#include "files/settings.h"
#include "files/web_addresses.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/main/document_commands.h"
#include "ui/main/page_firm.h"
#include "ui/results/chart_widgets.h"
#include "ui/results/current_length.h"
#include "ui/results/print_window.h"
#include "ui/results/result_commands.h"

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

// NOTE: the window's smallest and largest sizes were both 1018x714: it could not be
// maximised. It grows from that size, the pictures with it, and opens again at the size it
// was closed at.
TEST_P(WindowDocuments, TheWindowGrowsFromItsDesignedSizeAndKeepsItsSizeForTheNextStart) {
    EXPECT_EQ(w().minimumSize(), w().smallestSize());
    EXPECT_EQ(w().smallestSize().width(), 1018);
    EXPECT_GT(w().maximumWidth(), 1018);
    EXPECT_GT(w().maximumHeight(), w().smallestSize().height());
    EXPECT_TRUE(w().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    w().project() = OpenProjectFile(example("pal-prefabrykowany-40.pal"), w().project(),
                                    GetParam())
                        .project;
    w().showProject();
    w().calculate();
    w().rightPages()->setCurrentIndex(MainWindow::CompressionChart);
    QApplication::processEvents();
    const double before = w().compressionChart()->canvas()->pictureScale();
    w().resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_EQ(w().size(), QSize(1600, 1000));
    EXPECT_GT(w().compressionChart()->canvas()->pictureScale(), before);
    w().resize(100, 100);  // never below the designed size
    EXPECT_EQ(w().size(), w().smallestSize());
    w().resize(1400, 900);

    w().saveWindowGeometry();  // as the window closes
    MainWindowOptions o;
    o.separator = GetParam();
    o.programFolder = dir_.path().toStdString();
    o.settingsPath = (dir_.path() + QStringLiteral("/setup.ini")).toStdString();
    MainWindow again(o);
    EXPECT_EQ(again.size(), QSize(1400, 900));
}

// A project never saved proposes its sheet in the folder its save dialog starts in (the
// folder a project was last opened from), not in another one.
TEST_P(WindowDocuments, ANeverSavedProjectProposesItsFilesWhereItsSaveDialogStarts) {
    const QString last = dir_.filePath(QStringLiteral("projekty"));
    ASSERT_TRUE(QDir().mkpath(last));
    SettingsFile(dir_.path().toStdString() + "/setup.ini")
        .WriteString(settings::kSection, settings::kDir, last.toStdString());
    w().project() = OpenProjectFile(example("pal-prefabrykowany-40.pal"), w().project(),
                                    GetParam())
                        .project;
    w().showProject();
    w().calculate();
    ASSERT_TRUE(w().documentCommands()->currentFile().empty());
    EXPECT_EQ(w().documentCommands()->dialogFolder(), last);

    QStringList proposed;
    ResultCommands* commands = w().resultCommands();
    commands->setSheetFileChooser([&](QWidget*, const QString& name) {
        proposed << name;
        return QString();
    });
    commands->currentLength()->setCurrentRow(0);
    commands->button("CalculationSheetButton")->click();
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(QFileInfo(proposed[0]).absolutePath(), last) << proposed[0].toStdString();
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
        if (b->objectName() == QStringLiteral("Anuluj"))
            b->click();
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(w().isVisible());
}

void Press(SavePromptWindow* prompt, const QString& caption) {
    for (QPushButton* b : prompt->findChildren<QPushButton*>())
        if (b->objectName() == caption)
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
    EXPECT_EQ(w().documentCommands()->state().promptText(), "Czy zapisać dane do nowego pliku?");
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
    EXPECT_TRUE(message.startsWith(QStringLiteral("Plik „") + cut +
                                   QStringLiteral("” jest niekompletny (uszkodzony): brakuje w "
                                                  "nim ")))
        << message.toStdString();
    // Counted as changed, and marked so in the title.
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - uciety.pal*"));
    EXPECT_FALSE(w().project().fileTitle.empty());

    Entry(&w(), QStringLiteral("&Koniec"))->trigger();
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(w().documentCommands()->state().promptText(),
              "Czy zapisać zmiany w pliku uciety.pal?");
    Press(prompt, QStringLiteral("Anuluj"));
}

// A project saved after "Nowy" and opened again from the command line, unchanged: "Koniec"
// closes without asking (the file's empty section option of the user pile and the started
// program's constant section mean the same).
TEST_P(WindowDocuments, AnUnchangedFileSavedAfterNowyClosesWithoutAsking) {
    const std::string file = dir_.filePath(QStringLiteral("nowy.pal")).toStdString();
    SaveProjectFile(file, NewProjectReset(0.9, false), {}, GetParam());
    ASSERT_TRUE(w().openFromCommandLine(file));
    Entry(&w(), QStringLiteral("&Koniec"))->trigger();
    EXPECT_FALSE(w().documentCommands()->promptWindow()->isVisible());
    EXPECT_FALSE(w().isVisible());
}

// A long title showed its end after opening: it shows its start.
TEST_P(WindowDocuments, AnOpenedLongTitleShowsItsStart) {
    Project p = NewProjectAtStartup(0.9, false);
    p.fileTitle =
        "Hala magazynowa przy ul. Portowej - fundamenty palowe słupów osi A-F, "
        "wariant z palami prefabrykowanymi 40x40 cm";
    const std::string file = dir_.filePath(QStringLiteral("hala.pal")).toStdString();
    SaveProjectFile(file, p, {}, GetParam());
    ASSERT_TRUE(w().openFromCommandLine(file));
    auto* title = find<QLineEdit>("Edit11");
    EXPECT_EQ(title->text().toStdString(), p.fileTitle);
    EXPECT_EQ(title->cursorPosition(), 0);
}

// F1, "Historia wprowadzanych zmian" and the firm's links did nothing without a viewer or a
// browser, and a missing document said nothing either: the message names the file and why.
TEST_P(WindowDocuments, ADocumentThatCannotBeOpenedIsNamedWithTheReason) {
    testing::FakeDesktop desktop;
    const QString manual = dir_.filePath(QStringLiteral("Instrukcja.pdf"));
    const QString changes = dir_.filePath(QStringLiteral("Zmiany.pdf"));
    EXPECT_EQ(messageBoxOf([&] { QTest::keyClick(&w(), Qt::Key_F1); }),
              QStringLiteral("Nie można otworzyć pliku ") + manual +
                  QStringLiteral(": plik nie istnieje."));
    QFile(manual).open(QIODevice::WriteOnly);
    QFile(changes).open(QIODevice::WriteOnly);
    EXPECT_EQ(messageBoxOf(
                  [&] { Entry(&w(), QStringLiteral("Historia wprowadzanych zmian"))->trigger(); }),
              QStringLiteral("Nie można otworzyć pliku ") + changes +
                  QStringLiteral(": brak programu do przeglądania PDF."));
    EXPECT_EQ(messageBoxOf([&] { w().findChild<FirmPage*>()->openAddress(web::kHomePage); }),
              QStringLiteral("Nie można otworzyć strony ") + QString::fromUtf8(web::kHomePage) +
                  QStringLiteral(": brak przeglądarki internetowej."));
    EXPECT_TRUE(desktop.log(0).isEmpty());

    desktop.setDefault(QStringLiteral("application/pdf"), QStringLiteral("evince.desktop"),
                       QStringLiteral("evince"));
    w().activateWindow();  // after the message boxes
    QApplication::processEvents();
    EXPECT_EQ(messageBoxOf([&] { QTest::keyClick(&w(), Qt::Key_F1); }), QString());
    EXPECT_EQ(desktop.log(), QStringList{QStringLiteral("xdg-open ") + manual});
}

// Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P stand beside "Nowy", "Otwórz", "Zapisz" and "Drukuj" in
// the menu and run them; "Drukuj" waits for results.
TEST_P(WindowDocuments, TheFileCommandsHaveTheirKeys) {
    const std::pair<const char*, QKeySequence> keys[] = {
        {"&Nowy", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"&Otwórz", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"&Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"&Drukuj ...", QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (const auto& [entry, key] : keys) {
        QAction* a = Entry(&w(), QString::fromUtf8(entry));
        ASSERT_NE(a, nullptr) << entry;
        EXPECT_EQ(a->shortcut(), key) << entry;
    }
    QWidget* focus = find<QLineEdit>("Edit11");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w().documentCommands()->promptWindow()->isVisible());
    w().documentCommands()->promptWindow()->hide();

    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(w().printWindow()->isVisible());
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(w().printWindow()->isVisible());
    w().printWindow()->close();
}

// The entries of the menu "Pale prefabrykowane" and of its submenu "Rysunki pali", a
// separator as "-": the browser edition lists the same captions (web/tests/page.test.mjs).
TEST_P(WindowDocuments, TheMenuOfPrefabricatedPilesListsTheFirmsDrawings) {
    const auto entries = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    };
    QMenu* piles = nullptr;
    for (QMenu* m : w().menuBar()->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("Pale p&refabrykowane"))
            piles = m;
    ASSERT_NE(piles, nullptr);
    EXPECT_EQ(entries(piles), (QStringList{QStringLiteral("Rysunki pali"),
                                           QStringLiteral("Typowe zbrojenie pali"),
                                           QStringLiteral("Specyfikacja techniczna")}));
    EXPECT_EQ(entries(piles->actions().at(0)->menu()),
              (QStringList{QStringLiteral("Pal 25x25cm - pojedynczy"),
                           QStringLiteral("Pal 25x25cm - łączony"), QStringLiteral("-"),
                           QStringLiteral("Pal 30x30cm - pojedynczy"),
                           QStringLiteral("Pal 30x30cm - łączony"), QStringLiteral("-"),
                           QStringLiteral("Pal 40x40cm - pojedynczy"),
                           QStringLiteral("Pal 40x40cm - łączony"), QStringLiteral("-"),
                           QStringLiteral("Biblioteka pali - rysunki DWG")}));
    // Each opens its file in the folder "Rysunki" beside the program.
    testing::FakeDesktop desktop;
    for (const auto& [caption, file] : {std::pair{"Pal 30x30cm - łączony", "PL30x30.pdf"},
                                        {"Biblioteka pali - rysunki DWG", "Pale.dwg"},
                                        {"Specyfikacja techniczna", "Specyfikacja.doc"}})
        EXPECT_EQ(messageBoxOf([&] { Entry(&w(), QString::fromUtf8(caption))->trigger(); }),
                  QStringLiteral("Nie można otworzyć pliku ") +
                      dir_.filePath(QStringLiteral("Rysunki/") + QString::fromUtf8(file)) +
                      QStringLiteral(": plik nie istnieje."));
}

// NOTE: entering "Obliczenia" and calculating refresh the normative values, which marked every
// opened project changed though a save wrote the bytes it held. The caption's "*" and the
// undo follow what a save would write, for every example.
TEST_P(WindowDocuments, EnteringTheCalculationPageOrCalculatingLeavesAnOpenedFileUnchanged) {
    for (const char* name : {"dlugosc-dla-nosnosci.pal", "grupa-cfa-torf.pal",
                             "pal-prefabrykowany-40.pal", "pal-uzytkownika-poszerzony.pal",
                             "pal-wiercony-namul.pal", "prefabrykowany-poszerzony-nasyp.pal"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(w().openFromCommandLine(example(name)));
        ASSERT_FALSE(w().windowTitle().endsWith(QLatin1Char('*')));
        w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
        EXPECT_FALSE(w().windowTitle().endsWith(QLatin1Char('*'))) << "after entering Obliczenia";
        w().calculate();
        EXPECT_FALSE(w().windowTitle().endsWith(QLatin1Char('*'))) << "after calculating";
        EXPECT_FALSE(find<QAction>("UndoAction")->isEnabled());
        // A typed change still counts.
        w().notebook()->setCurrentIndex(MainWindow::Dane);
        type("Edit11", QStringLiteral("x"));
        EXPECT_TRUE(w().windowTitle().endsWith(QLatin1Char('*')));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, WindowDocuments, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
