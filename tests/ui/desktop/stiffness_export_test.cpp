// "Oblicz sztywność pala": the search for the stiffness program, both messages when it is
// missing, the export window and EXPORT, the save and the start with the work file as its
// one argument.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "files/web_addresses.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/desktop/desktop_startup.h"
#include "ui/desktop/stiffness_export.h"
#include "ui/results/result_commands.h"

namespace tervana {
namespace {

// A stand-in for the stiffness program: writes the number of its arguments and each of them
// on a line of "<itself>.args".
QString WriteFakeProgram(const QString& folder) {
    // The script is named "rigmont", so a search of PATH for that name finds it, and its record
    // lands beside it as the path plus ".args".
    const QString path = folder + QStringLiteral("/rigmont");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The script writes to ".args.tmp" and then renames it, so a reader waiting for ".args" never
    // sees a half-written record. The first line is "$#" and then each argument follows on its own
    // line, so a single argument "a b" gives "1\na b\n".
    f.write(
        "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" "
        "\"$0.args\"\n");
    f.close();
    // Without the owner's execute bit the shell could not run the script as a program.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// PATH for the length of a test.
class PathFor {
public:
    // The old PATH is kept here and put back by the destructor, so a test that fails early still
    // leaves PATH as it found it.
    explicit PathFor(const QByteArray& path) : saved_(qgetenv("PATH")) { qputenv("PATH", path); }
    ~PathFor() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

// Wires a StiffnessExport to recording hooks. Each hook appends what it was asked to one of the
// lists and answers from the flags, so a test sets the flags before run() and reads the lists
// after it.
struct Export {
    QTemporaryDir dir;
    SettingsFile settings{(dir.path() + QStringLiteral("/setup.ini")).toStdString()};
    QWidget window;
    SaveResult saveResult = SaveResult::Saved;
    std::filesystem::path current;
    std::filesystem::path savedAs;  // what the save makes the current file
    int saves = 0;
    QStringList opened, questions, noticed, errors;
    std::vector<ProgramLaunch> started;
    bool answerOk = true;
    bool startWorks = true;
    bool browser = true;
    // This is declared after settings and window, so both exist when the exporter is built with
    // them. Members are built in the order they are declared.
    StiffnessExport exporter{settings, hooks(), &window};

    StiffnessExport::Hooks hooks() {
        StiffnessExport::Hooks h;
        // Every call is counted. Only Saved moves current to savedAs, so after Cancelled or Failed
        // the hooks still report the earlier file.
        h.saveAs = [this] {
            ++saves;
            if (saveResult == SaveResult::Saved)
                current = savedAs;
            return saveResult;
        };
        h.currentFile = [this] { return current; };
        h.start = [this](const ProgramLaunch& l) {
            started.push_back(l);
            return startWorks;
        };
        // An empty string means the page opened. Otherwise the text is the reason, which the
        // exporter puts into its error, as in ": brak przeglądarki internetowej."
        h.open = [this](const QUrl& u) {
            opened << u.toString();
            return browser ? QString() : QStringLiteral("brak przeglądarki internetowej");
        };
        h.askOkCancel = [this](const QString& q) {
            questions << q;
            return answerOk;
        };
        h.notice = [this](const QString& t) { noticed << t; };
        h.error = [this](const QString& t) { errors << t; };
        return h;
    }
    // Writes a fresh fake program into the temporary folder and returns its path.
    QString program() { return WriteFakeProgram(dir.path()); }
};

TEST(StiffnessExport, AMissingProgramIsOfferedForDownloadOrTheCalculationCancelled) {
    // Each answer gets its own Export, so the counts and lists start empty.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // No folder on PATH holds the program, and the setting names a file that does not exist,
        // so both ways of finding it fail.
        PathFor path("/nonexistent");
        Export e;
        e.answerOk = ok;
        e.settings.WriteString(settings::kSection, settings::kRigmont, "/nonexistent/rigmont");
        e.exporter.run();
        EXPECT_EQ(e.questions, QStringList{QString::fromUtf8(kStiffnessMissingQuestion)});
        // OK opens two pages, the exchange page first and then the installer. Cancel opens nothing
        // and leaves a notice instead.
        EXPECT_EQ(e.opened, ok ? (QStringList{QString::fromUtf8(web::kStiffnessExchangePage),
                                              QString::fromUtf8(web::kStiffnessInstaller)})
                               : QStringList{});
        EXPECT_EQ(e.noticed,
                  ok ? QStringList{} : QStringList{QString::fromUtf8(kStiffnessCancelledMessage)});
        EXPECT_EQ(e.saves, 0);
        EXPECT_TRUE(e.started.empty());
        // There is no save, no start and no export window: a missing program stops the calculation
        // before the window.
        EXPECT_FALSE(e.exporter.window()->isVisible());
    }
}

// NOTE: OK without a browser opened nothing and said nothing.
TEST(StiffnessExport, ADownloadPageNoBrowserOpensIsNamed) {
    PathFor path("/nonexistent");
    Export e;
    // The first page fails to open. Because only the exchange page is recorded, the installer is
    // not tried after that failure.
    e.browser = false;
    e.settings.WriteString(settings::kSection, settings::kRigmont, "/nonexistent/rigmont");
    e.exporter.run();
    EXPECT_EQ(e.opened, QStringList{QString::fromUtf8(web::kStiffnessExchangePage)});
    EXPECT_EQ(e.errors, QStringList{QStringLiteral("Nie można otworzyć strony ") +
                                    QString::fromUtf8(web::kStiffnessExchangePage) +
                                    QStringLiteral(": brak przeglądarki internetowej.")});
}

TEST(StiffnessExport, TheProgramIsFoundByTheSettingOrOnThePath) {
    Export e;
    const QString program = e.program();
    {
        PathFor path("/nonexistent");
        EXPECT_EQ(FindStiffnessProgram(e.settings), QString());
        e.settings.WriteString(settings::kSection, settings::kRigmont, program.toStdString());
        EXPECT_EQ(FindStiffnessProgram(e.settings), program);
    }
    e.settings.WriteString(settings::kSection, settings::kRigmont, "");
    // The setting is now empty. The first PATH entry does not exist, and the second holds the
    // script, so the search goes on past a folder that lacks it.
    PathFor path("/nonexistent:" + e.dir.path().toUtf8());
    EXPECT_EQ(FindStiffnessProgram(e.settings), program);
}

TEST(StiffnessExport, TheWindowComesFirstUntilTheUserAsksNotToSeeItAgain) {
    Export e;
    const QString program = e.program();
    e.settings.WriteString(settings::kSection, settings::kRigmont, program.toStdString());
    // This is what the save hook makes the current file. run() alone shows the window and does not
    // save yet.
    e.savedAs = "/home/jan/praca.pal";
    e.exporter.run();
    StiffnessExportWindow* window = e.exporter.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Eksport danych do programu Rigmont Hestora"));
    EXPECT_EQ(e.saves, 0);

    // With the box checked, a click on the save button stores the export flag, hides the window,
    // saves once and starts the program with the saved file as its one argument.
    window->dontShowAgain()->setChecked(true);
    window->saveButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(e.settings.ReadFlag(settings::kExport));
    EXPECT_EQ(e.saves, 1);
    ASSERT_EQ(e.started.size(), 1u);
    EXPECT_EQ(e.started[0].program, program);
    EXPECT_EQ(e.started[0].arguments, QStringList{QStringLiteral("/home/jan/praca.pal")});

    // EXPORT = 1: straight to the save.
    e.exporter.run();
    // With the flag set, run() skips the window: a second save and a second start follow at once.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(e.saves, 2);
    EXPECT_EQ(e.started.size(), 2u);
}

// NOTE: "Anuluj" in the save dialog once started the program with the file saved before:
// the older data reached it as if they were those on screen. Only a file just saved is
// handed over; a cancelled save cancels the export and leaves the export window open.
TEST(StiffnessExport, OnlyAFileJustSavedIsHandedToTheProgram) {
    // Each row sets the save's result, the file current before the export and whether the start
    // works. It also gives the expected arguments, the error count and whether the export window
    // stays.
    struct Case {
        const char* name;
        SaveResult save;
        const char* current;
        bool startWorks;
        std::optional<QStringList> arguments;  // nullopt: nothing started
        bool error;
        bool windowStays;
    } cases[] = {
        {"saved", SaveResult::Saved, "/p/stary.pal", true, QStringList{"/p/nowy.pal"}, false,
         false},
        {"cancelled", SaveResult::Cancelled, "/p/stary.pal", true, std::nullopt, false, true},
        {"cancelled, never saved", SaveResult::Cancelled, "", true, std::nullopt, false, true},
        {"failed", SaveResult::Failed, "/p/stary.pal", true, std::nullopt, false, false},
        {"not started", SaveResult::Saved, "", false, QStringList{"/p/nowy.pal"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Export e;
        e.settings.WriteString(settings::kSection, settings::kRigmont, e.program().toStdString());
        e.saveResult = c.save;
        // With Cancelled this file stays current, and it must not be started in place of the data
        // on screen.
        e.current = c.current;
        e.savedAs = "/p/nowy.pal";
        e.startWorks = c.startWorks;
        e.exporter.run();  // the export window first
        ASSERT_TRUE(e.exporter.window()->isVisible());
        e.exporter.window()->saveButton()->click();
        EXPECT_EQ(e.saves, 1);
        if (c.arguments) {
            ASSERT_EQ(e.started.size(), 1u);
            EXPECT_EQ(e.started[0].arguments, *c.arguments);
        } else {
            EXPECT_TRUE(e.started.empty());
        }
        EXPECT_EQ(e.errors.size(), c.error ? 1 : 0);
        EXPECT_EQ(e.exporter.window()->isVisible(), c.windowStays);
    }
}

TEST(StiffnessExport, AFileNameWithBlanksAndQuotesReachesTheProgramAsOneArgument) {
    QTemporaryDir dir;
    const QString program = WriteFakeProgram(dir.path());
    // The name holds blanks, both kinds of quote, $, ;, backquotes, & and *. The record must show
    // exactly one argument equal to the whole name.
    const QString file = dir.path() + QStringLiteral("/Mój \"pal\" 'próbny' $HOME; `ls` & *.pal");
    const ProgramLaunch launch = StiffnessLaunch(program, file.toStdString());
    EXPECT_EQ(launch.arguments, QStringList{file});
    // The script really runs and is started detached, so the test waits for its record below.
    ASSERT_TRUE(DetachedStarter()(launch));
    QFile record(program + QStringLiteral(".args"));
    QElapsedTimer t;
    t.start();
    // The wait lasts at most 5 seconds. Because of the rename in the script, an existing record is
    // a complete one.
    while (!record.exists() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // "1" is the script's "$#", followed by the name on its own line.
    EXPECT_EQ(QString::fromUtf8(record.readAll()), QStringLiteral("1\n") + file + u'\n');
}

// The questions tell the user to press "OK" or "Anuluj", so the buttons carry those names,
// in Polish as every other button of the program.
TEST(StiffnessExport, TheQuestionsButtonsAreNamedAsTheirTextSays) {
    // Both the missing-program question and a new-version question (here for "3.1") must name "OK"
    // and "Anuluj" in their text and must not mention "Cancel".
    for (const QString& question : {QString::fromUtf8(kStiffnessMissingQuestion),
                                    NewVersionQuestion(QStringLiteral("3.1"))}) {
        EXPECT_TRUE(question.contains(QStringLiteral("naciśnij OK"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("naciśnij Anuluj"))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("Cancel"))) << question.toStdString();
    }
    for (const char* press : {"OK", "Anuluj"}) {
        QStringList buttons;
        // A zero-delay timer fires once the modal box's own event loop runs. It records every
        // button text and then clicks the button named by press.
        QTimer::singleShot(0, [&buttons, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(press))
                    b->click();
        });
        // AskOkCancel returns true only when "OK" was pressed.
        EXPECT_EQ(AskOkCancel(nullptr, QString::fromUtf8(kStiffnessMissingQuestion)),
                  std::string_view(press) == "OK");
        // The texts are sorted so the order of the buttons in the box does not matter.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Anuluj"), QStringLiteral("OK")}));
    }
}

using StiffnessButton = MainWindowTest;

TEST_P(StiffnessButton, OpensTheExportWindowOfTheMainWindow) {
    const QString program = WriteFakeProgram(dir_.path());
    SettingsFile(dir_.path().toStdString() + "/setup.ini")
        .WriteString(settings::kSection, settings::kRigmont, program.toStdString());
    // The button is looked up by its object name through the result commands.
    QPushButton* button = w().resultCommands()->button("StiffnessButton");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    // The export window is looked up as a child of the main window.
    EXPECT_TRUE(w().findChild<StiffnessExportWindow*>()->isVisible());
}

// "Anuluj" was the user's own answer: the status bar says what it did, and no second box
// waits to be closed.
TEST_P(StiffnessButton, AnulujInTheMissingProgramsQuestionBringsNoSecondBox) {
    PathFor path("/nonexistent");
    SettingsFile(dir_.path().toStdString() + "/setup.ini")
        .WriteString(settings::kSection, settings::kRigmont, "/nonexistent/rigmont");
    QStringList boxes;
    // The lambda runs again every 50 ms, recording each modal box's text and pressing "Anuluj" or
    // "OK". Any second box after "Anuluj" would show up as a second entry.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes << box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Anuluj") || b->text() == QStringLiteral("OK"))
                b->click();
        // It can schedule itself only because it is a std::function captured by reference, which
        // lives until the test ends.
        QTimer::singleShot(50, answer);
    };
    QTimer::singleShot(0, answer);
    w().resultCommands()->button("StiffnessButton")->click();
    QElapsedTimer t;
    t.start();
    // 300 ms of events gives any following box time to appear and be recorded.
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8(kStiffnessMissingQuestion)});
    // The cancellation is reported in the status bar, not in a box.
    EXPECT_EQ(w().statusBar()->currentMessage(),
              QString::fromUtf8(kStiffnessCancelledMessage));
}

// The button tests run once for each of the two parameter values, '.' and ','.
INSTANTIATE_TEST_SUITE_P(BothSeparators, StiffnessButton, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
