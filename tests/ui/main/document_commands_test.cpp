// The document commands with real project and settings files in a temporary folder; the
// file dialogs and message boxes are answered by the test.
#include "ui/main/document_commands.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>
#include <fstream>

#include <sys/stat.h>

#include "files/project_document.h"
#include "files/settings.h"
#include "tests/ui/typing.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/dialogs/save_prompt_window.h"

namespace tervana {
namespace {

class Commands : public DocumentCommands {
public:
    using DocumentCommands::DocumentCommands;
    std::deque<QString> fileAnswers;  // what the next file dialogs answer ("" = cancel)
    QStringList dialogs, errors;

protected:
    QString askOpenFileName(const QString& title, const QString& folder,
                            const QString& filter) override {
        dialogs << title + " | " + folder + " | " + filter;
        return next();
    }
    QString askSaveFileName(const QString& suggested, const QString& filter) override {
        dialogs << "Zapis danych | " + suggested + " | " + filter;
        return next();
    }
    bool askOverwrite(const QString& path) override {
        dialogs << "overwrite " + path;
        return false;
    }
    void showError(const QString& t, const QString&) override { errors << t; }
    void showWarning(const QString& t, const QString&) override { errors << t; }
    void showInformation(const QString& t) override { errors << t; }
    bool askSaveWithLostCharacters(const QString& t) override {
        questions << t;
        return saveWithLostCharacters;
    }
    OutsideChangeAnswer askAboutOutsideChange(const QString& path) override {
        questions << "changed " + path;
        return outsideChangeAnswer;
    }

public:
    QStringList questions;
    bool saveWithLostCharacters = false;
    OutsideChangeAnswer outsideChangeAnswer = OutsideChangeAnswer::Cancel;

private:
    QString next() {
        if (fileAnswers.empty())
            return {};
        QString a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    }
};

// The main window as far as the close protocol sees it.
class MainWindow : public QWidget {
public:
    Commands* commands = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (commands->closeRequested())
            e->accept();
        else
            e->ignore();
    }
};

// A file of the companion stiffness program: no PROGRAM_NAME, so it is imported.
const std::string kCompanionFile =
    "Hala magazynowa\n3\n1 8 2.50 0.45 17.50\n2 13 6.00 0.30 21.00 1.1\n"
    "3 7 12.00 0.60 18.50 0.95\n2 1\n30\n1.20\n0.10\n2 2\n1 12.5\n0 8.0\n3\n3 1.50\n"
    "2 1.80 3.60 3.60 9\n1 5 11\n1 1 1800.0 0 0\n0\n";

class Documents : public ::testing::Test {
protected:
    Documents() {
        window.commands = &commands;
        window.show();
        QObject::connect(&commands, &DocumentCommands::captionChanged,
                         [this](const QString& c) { caption = c; });
    }
    QString path(const char* name) const { return folder.path() + "/" + name; }
    void answer(const QString& name) { commands.fileAnswers.push_back(name); }
    void press(const char* button) {
        commands.promptWindow()->findChild<QPushButton*>(button)->click();
    }

    QTemporaryDir folder;
    SettingsFile settings{(folder.path() + "/setup.ini").toStdString()};
    // The start-up project of the settings above, as the main window makes it.
    Project project = NewProjectAtStartup(0.9, settings.ReadFlag(settings::kAnalysis));
    MainWindow window;
    Commands commands{project, settings, ',', &window};
    QString caption;
};

TEST_F(Documents, ExitRightAfterStartUpClosesAndWritesTodaysDate) {
    commands.exit();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(commands.promptWindow()->isVisible());
    EXPECT_EQ(settings.ReadString("USTAWIENIA", "DATE"), TodayShortDate().toStdString());
}

TEST_F(Documents, NewOnANeverSavedProjectShowsTheNonModalPromptAndTakWithCancelKeepsTheWork) {
    project.fileTitle = "Most";
    commands.newProject();
    SavePromptWindow* prompt = commands.promptWindow();
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_FALSE(prompt->isModal());
    EXPECT_TRUE(prompt->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(prompt->windowTitle(), "Zapis danych");
    EXPECT_EQ(prompt->question(), "Czy zapisać dane do nowego pliku?");
    // Esc on a button of the prompt only hides it.
    testing::PressKey(prompt->findChild<QPushButton*>("Nie"), Qt::Key_Escape);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_EQ(project.fileTitle, "Most");
    commands.newProject();
    press("Tak");  // the save dialog is cancelled
    EXPECT_EQ(commands.dialogs.size(), 1);
    EXPECT_EQ(project.fileTitle, "Most");
    EXPECT_FALSE(prompt->isVisible());
}

// Closing the window, "Tak", then "Anuluj" in the save dialog: the program runs on with the
// work; "Tak" with a name then saves and closes.
TEST_F(Documents, TakThenACancelledSaveDialogKeepsTheWindowOpen) {
    project.fileTitle = "Most";
    EXPECT_FALSE(window.close());
    ASSERT_EQ(commands.promptWindow()->question(), "Czy zapisać dane do nowego pliku?");
    press("Tak");
    EXPECT_EQ(commands.dialogs.size(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(project.fileTitle, "Most");
    EXPECT_TRUE(settings.ReadString("USTAWIENIA", "DATE").empty());

    answer(path("most"));
    EXPECT_FALSE(window.close());
    press("Tak");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(std::filesystem::exists(path("most.pal").toStdString()));
}

TEST_F(Documents, SavingAddsTheSuffixSetsTheCaptionAndAChangeIsAskedAboutOnClose) {
    answer(path("projekt"));
    commands.save();
    EXPECT_TRUE(std::filesystem::exists(path("projekt.pal").toStdString()));
    EXPECT_EQ(caption, "Tervana Molvik wersja 3.0 - projekt.pal");
    // The name typed again without ".pal" is asked about before the file is replaced; here
    // the answer is no, so nothing is written and the project keeps its file.
    const auto written = std::filesystem::last_write_time(path("projekt.pal").toStdString());
    project.fileTitle = "inny";
    answer(path("projekt"));
    commands.saveAs();
    EXPECT_EQ(commands.dialogs.back(), "overwrite " + path("projekt.pal"));
    EXPECT_EQ(std::filesystem::last_write_time(path("projekt.pal").toStdString()), written);
    project.fileTitle.clear();

    // Unchanged: the title-bar close is accepted at once.
    project.groundLevel = "101,50";
    EXPECT_FALSE(window.close());
    EXPECT_EQ(commands.promptWindow()->question(), "Czy zapisać zmiany w pliku projekt.pal?");
    press("Anuluj");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(commands.state().pozwol_zamknac());

    window.close();
    press("Tak");
    EXPECT_FALSE(window.isVisible());
    std::ifstream saved(path("projekt.pal").toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(bytes.find("GROUND_LEVEL=101.50\r\n"), std::string::npos);
}

// NOTE: the characters were named after the save, by the key FILE_TITLE; the user is asked
// before, by the field, with the characters and what they will become.
TEST_F(Documents, ATextWindows1250CannotHoldIsAskedAboutBeforeTheSaveByItsField) {
    project.fileTitle = "Ø600 ≥1200 kN";
    answer(path("c.pal"));
    commands.save();
    ASSERT_EQ(commands.questions.size(), 1);
    EXPECT_EQ(commands.questions[0].toStdString(),
              "Tytuł obliczeń: znaków „Ø”, „≥” nie ma w stronie kodowej Windows-1250, w której "
              "program zapisuje pliki; w pliku zostaną zapisane jako „?”.\n\nCzy zapisać plik?");
    EXPECT_FALSE(std::filesystem::exists(path("c.pal").toStdString()));
    EXPECT_TRUE(commands.dialogs.isEmpty());  // asked before the name, nothing written

    commands.saveWithLostCharacters = true;
    commands.save();
    EXPECT_TRUE(std::filesystem::exists(path("c.pal").toStdString()));
    EXPECT_TRUE(commands.errors.isEmpty()) << commands.errors.join("\n").toStdString();
}

TEST_F(Documents, OpenUsesTheRememberedFolderAndAFailedOpenKeepsTheProject) {
    SaveProjectFile(path("a.pal").toStdString(), NewProjectAtStartup(0.9, false), {}, ',');
    {
        std::ofstream bad(path("zly.pal").toStdString(), std::ios::binary);
        bad << "[MAIN]\r\nPROGRAM_NAME=tervana\r\nGROUND_LEVEL=1,2,3\r\n";
    }
    project.fileTitle = "bieżący";
    answer(path("zly.pal"));
    commands.open();
    ASSERT_TRUE(commands.promptWindow()->isVisible());  // typed work, never saved
    press("Nie");
    EXPECT_EQ(commands.errors.size(), 1);
    EXPECT_EQ(project.fileTitle, "bieżący");
    EXPECT_TRUE(commands.currentFile().empty());

    answer(path("a.pal"));
    commands.open();
    press("Nie");
    EXPECT_EQ(commands.currentFile().filename(), "a.pal");
    EXPECT_EQ(settings.ReadString("USTAWIENIA", "DIR"), folder.path().toStdString());
    commands.open();  // cancelled
    EXPECT_EQ(commands.dialogs.back().toStdString(),
              ("Otwieranie danych | " + folder.path() + " | Pliki programu Tervana Molvik (*.pal)")
                  .toStdString());
}

TEST_F(Documents, ImportUsesItsOwnDialogAndSavingAnImportAsksForAProjectName) {
    {
        std::ofstream rgm(path("dane.rgm").toStdString(), std::ios::binary);
        rgm << kCompanionFile;
    }
    answer(path("dane.rgm"));
    commands.import();
    EXPECT_TRUE(commands.dialogs.back().startsWith(
        "Import danych |  | Pliki programu Rigmont Hestora (*.rgm)"));
    ASSERT_EQ(commands.currentFile().filename(), "dane.rgm");
    EXPECT_EQ(project.fileTitle, "Hala magazynowa");
    commands.save();  // cancelled: the companion file is not overwritten
    EXPECT_TRUE(commands.dialogs.back().startsWith("Zapis danych"));
    std::ifstream rgm(path("dane.rgm").toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(rgm)), {});
    EXPECT_EQ(bytes, kCompanionFile);
}

// "Zapisz jako" proposes a name: the current file's, else the project's title; a project never
// saved starts where a project was last opened (the folder the products propose too), or in
// the documents folder when that is gone.
TEST_F(Documents, TheSaveDialogProposesTheFilesNameOrTheTitleInTheLastFolder) {
    const QString filter = QStringLiteral(" | Pliki programu Tervana Molvik (*.pal)");
    const struct {
        const char* title;
        const char* lastFolder;  // DIR of the settings, relative to the test's folder
        QString proposed;        // after the folder
    } cases[] = {
        {"Hala / magazyn: etap 2.", "", "Hala magazyn etap 2.pal"},
        {"Most", "brak", "Most.pal"},
        {" \t ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        project.fileTitle = c.title;
        const QString last = *c.lastFolder ? path(c.lastFolder) : folder.path();
        settings.WriteString("USTAWIENIA", "DIR", last.toStdString());
        const QString start = *c.lastFolder ? DocumentsFolder() : folder.path();
        EXPECT_EQ(commands.dialogFolder(), start);
        commands.saveAs();  // cancelled
        EXPECT_EQ(commands.dialogs.back(), "Zapis danych | " + start + "/" + c.proposed + filter);
    }

    project.fileTitle = "Most";
    answer(path("hala-a"));
    commands.save();
    ASSERT_EQ(commands.currentFile().filename(), "hala-a.pal");
    commands.saveAs();
    EXPECT_EQ(commands.dialogs.back(), "Zapis danych | " + path("hala-a.pal") + filter);

    {
        std::ofstream rgm(path("dane.rgm").toStdString(), std::ios::binary);
        rgm << kCompanionFile;
    }
    commands.promptWindow()->hide();
    answer(path("dane.rgm"));
    commands.import();
    commands.save();
    EXPECT_EQ(commands.dialogs.back(), "Zapis danych | " + path("dane.pal") + filter);
}

TEST_F(Documents, TakWhoseWriteFailsKeepsTheProgramOpen) {
    answer(path("b.pal"));
    commands.save();
    // A folder now stands where the project file was, so the save cannot replace it.
    std::filesystem::remove(path("b.pal").toStdString());
    std::filesystem::create_directory(path("b.pal").toStdString());
    commands.exit();
    ASSERT_TRUE(commands.promptWindow()->isVisible());
    press("Tak");
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(commands.errors.size(), 1);
    EXPECT_TRUE(commands.errors[0].contains("b.pal")) << commands.errors[0].toStdString();
}

// Another program changed the opened file: Ctrl+S without an edit asks before it replaces
// that change, and each answer keeps what it says it keeps.
TEST_F(Documents, ASaveOverAFileChangedOnDiskAsksAndEachAnswerKeepsWhatItSays) {
    const auto read = [](const QString& p) {
        std::ifstream in(p.toStdString(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const auto write = [](const QString& p, const std::string& bytes) {
        std::ofstream(p.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
    };
    project.fileTitle = "Nasz";
    answer(path("p.pal"));
    commands.save();
    commands.save();  // unchanged on disk: no question
    EXPECT_TRUE(commands.questions.isEmpty());

    std::string theirs = read(path("p.pal"));
    theirs.replace(theirs.find("FILE_TITLE=Nasz"), 15, "FILE_TITLE=Ich");
    ASSERT_NE(theirs.find("FILE_TITLE=Ich\r\n"), std::string::npos);

    struct Case {
        OutsideChangeAnswer answer;
        const char* fileTitleAfter;     // in p.pal
        const char* projectTitleAfter;  // in the window
        bool copySaved;                 // "Zapisz jako…" wrote kopia.pal
    };
    const Case cases[] = {
        {OutsideChangeAnswer::Cancel, "Ich", "Nasz", false},
        {OutsideChangeAnswer::SaveAs, "Ich", "Nasz", true},
        {OutsideChangeAnswer::Reopen, "Ich", "Ich", false},
        {OutsideChangeAnswer::Overwrite, "Nasz", "Nasz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        commands.openFromCommandLine(path("p.pal"));
        ASSERT_EQ(commands.currentFile(), path("p.pal").toStdString());
        project.fileTitle = "Nasz";
        commands.save();
        write(path("p.pal"), theirs);
        commands.questions.clear();
        commands.outsideChangeAnswer = c.answer;
        if (c.copySaved)
            answer(path("kopia.pal"));
        commands.save();
        ASSERT_EQ(commands.questions.size(), 1);
        EXPECT_EQ(commands.questions[0], "changed " + path("p.pal"));
        EXPECT_NE(read(path("p.pal")).find(std::string("FILE_TITLE=") + c.fileTitleAfter + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(project.fileTitle, c.projectTitleAfter);
        EXPECT_EQ(std::filesystem::exists(path("kopia.pal").toStdString()), c.copySaved);
        std::filesystem::remove(path("kopia.pal").toStdString());
    }
    EXPECT_TRUE(commands.errors.isEmpty()) << commands.errors.join("\n").toStdString();
}

// A named file that is no regular file is refused with the reason the command line gives.
TEST_F(Documents, ANamedFileThatIsNoRegularFileIsRefusedWithItsReason) {
    const std::string fifo = path("potok.pal").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    struct Case {
        QString file;
        const char* reason;
    };
    const Case cases[] = {
        {path("potok.pal"), "potok nazwany"},
        {QStringLiteral("/dev/zero"), "plik urządzenia"},
        {path("brak.pal"), "("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        commands.errors.clear();
        commands.openNamed(c.file);
        ASSERT_EQ(commands.errors.size(), 1);
        EXPECT_TRUE(commands.errors[0].startsWith("Nie można odczytać pliku „" + c.file + "” ("))
            << commands.errors[0].toStdString();
        EXPECT_TRUE(commands.errors[0].contains(QString::fromUtf8(c.reason)))
            << commands.errors[0].toStdString();
    }
}

}  // namespace
}  // namespace tervana
