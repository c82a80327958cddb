// The document commands, the save prompt and the close protocol, driven without a window.
#include "ui/rules/save_prompt_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tervana {
namespace {

// Plays the main window: records what it was asked to do and, like a real window, sends a
// close request back through the protocol when it is told to close.
class FakeHost : public DocumentHost {
public:
    std::string fileName;
    bool differs = false;
    bool differsFromNew = false;  // a project never saved: its inputs differ from "Nowy"
    SaveResult saveResult = SaveResult::Saved;
    std::vector<std::string> log;
    SavePromptState* state = nullptr;
    bool closed = false;

    std::string currentFileName() const override { return fileName; }
    bool differsFromFile() override { return differs; }
    bool differsFromNewProject() override { return differsFromNew; }
    SaveResult saveProject(SaveMode) override {
        log.push_back("save");
        if (saveResult == SaveResult::Saved) {
            if (fileName.empty())
                fileName = "/home/projektant/nowy.pal";
            differs = false;
        }
        return saveResult;
    }
    void openFromDialog(OpenDialogKind kind) override {
        log.push_back(kind == OpenDialogKind::Project ? "open project" : "open import");
    }
    void openNamedFile(const std::string& path) override { log.push_back("open " + path); }
    void newProjectReset() override {
        log.push_back("reset");
        fileName.clear();
    }
    void closeMainWindow() override {
        log.push_back("close");
        closed = state->closeRequested();
    }
    void writeExitDate() override { log.push_back("date"); }
    void showPrompt(const std::string& text) override { log.push_back("prompt: " + text); }
    void hidePrompt() override { log.push_back("hide"); }
};

class SavePrompt : public ::testing::Test {
protected:
    SavePrompt() { host.state = &state; }
    void openSavedProject(bool changed) {
        host.fileName = "/home/projektant/most/projekt.pal";
        host.differs = changed;
    }
    FakeHost host;
    SavePromptState state{host};
};

using Pending = SavePromptState::Pending;
using Log = std::vector<std::string>;

TEST_F(SavePrompt, NewOnANeverSavedProjectAsksTheNewFileQuestionAndNieResets) {
    state.newProject();
    EXPECT_TRUE(state.promptVisible());
    EXPECT_EQ(state.promptText(), "Czy zapisać dane do nowego pliku?");
    EXPECT_EQ(state.pending(), Pending::New);
    state.answer(PromptAnswer::Nie);
    EXPECT_EQ(host.log, (Log{"prompt: Czy zapisać dane do nowego pliku?", "hide", "reset"}));
    EXPECT_FALSE(state.promptVisible());
    EXPECT_EQ(state.pending(), Pending::None);
}

TEST_F(SavePrompt, NewOnASavedProjectAsksOnlyWhenItChanged) {
    openSavedProject(false);
    state.newProject();
    EXPECT_EQ(host.log, Log{"reset"});

    openSavedProject(true);
    host.log.clear();
    state.newProject();
    EXPECT_EQ(host.log, Log{"prompt: Czy zapisać zmiany w pliku projekt.pal?"});
}

TEST_F(SavePrompt, ExitRightAfterStartUpClosesWithoutAsking) {
    state.exit();
    EXPECT_EQ(host.log, (Log{"close", "date"}));
    EXPECT_TRUE(host.closed);
}

TEST_F(SavePrompt, TitleBarCloseRightAfterStartUpIsAcceptedAtOnce) {
    EXPECT_TRUE(state.closeRequested());
    EXPECT_EQ(host.log, Log{"date"});
}

TEST_F(SavePrompt, TitleBarCloseWithUnsavedChangesAsksAndAnulujKeepsTheProgram) {
    openSavedProject(true);
    EXPECT_FALSE(state.closeRequested());
    EXPECT_EQ(state.promptText(), "Czy zapisać zmiany w pliku projekt.pal?");
    EXPECT_EQ(state.pending(), Pending::Close);

    state.answer(PromptAnswer::Anuluj);
    EXPECT_FALSE(host.closed);
    EXPECT_FALSE(state.chce_zamknac());
    EXPECT_FALSE(state.pozwol_zamknac());
    EXPECT_EQ(state.pending(), Pending::None);
    EXPECT_EQ(host.log.back(), "hide");

    // The next attempt asks again rather than slipping through.
    EXPECT_FALSE(state.closeRequested());
    EXPECT_TRUE(state.promptVisible());
}

TEST_F(SavePrompt, EscHidesThePromptAndCarriesOutNothing) {
    openSavedProject(true);
    state.exit();
    state.answer(PromptAnswer::Escape);
    EXPECT_FALSE(state.promptVisible());
    EXPECT_FALSE(host.closed);
    EXPECT_EQ(host.log.back(), "hide");
    // A stray answer after the prompt went away does nothing either.
    state.answer(PromptAnswer::Nie);
    EXPECT_FALSE(host.closed);
}

TEST_F(SavePrompt, AnswersToAPendingCloseEndTheProgramOnlyThroughTheProtocol) {
    struct Case {
        PromptAnswer answer;
        Log tail;
    };
    const Case cases[] = {
        {PromptAnswer::Nie, {"hide", "close", "date"}},
        {PromptAnswer::Tak, {"hide", "save", "close", "date"}},
    };
    for (const Case& c : cases) {
        FakeHost h;
        SavePromptState s(h);
        h.state = &s;
        h.fileName = "/p/a.pal";
        h.differs = true;
        s.exit();
        s.answer(c.answer);
        const Log tail(h.log.begin() + 1, h.log.end());
        EXPECT_EQ(tail, c.tail);
        EXPECT_TRUE(h.closed);
    }
}

// "Tak", then "Anuluj" in the save dialog: the work stays on screen and the program runs on,
// whichever command was waiting; so after a write that failed.
TEST_F(SavePrompt, TakWithoutASavedFileCarriesOutNothing) {
    struct Case {
        void (SavePromptState::*command)();
        SaveResult save;
    };
    const Case cases[] = {
        {&SavePromptState::exit, SaveResult::Cancelled},
        {&SavePromptState::newProject, SaveResult::Cancelled},
        {&SavePromptState::open, SaveResult::Cancelled},
        {&SavePromptState::import, SaveResult::Cancelled},
        {&SavePromptState::exit, SaveResult::Failed},
        {&SavePromptState::newProject, SaveResult::Failed},
    };
    for (const Case& c : cases) {
        FakeHost h;
        SavePromptState s(h);
        h.state = &s;
        h.differsFromNew = true;  // work typed into a project never saved
        h.saveResult = c.save;
        (s.*c.command)();
        ASSERT_TRUE(s.promptVisible());
        s.answer(PromptAnswer::Tak);
        EXPECT_EQ(h.log.back(), "save");
        EXPECT_FALSE(h.closed);
        EXPECT_FALSE(s.pozwol_zamknac());
        EXPECT_FALSE(s.chce_zamknac());
        EXPECT_EQ(s.pending(), Pending::None);
        // The title-bar close that follows asks again rather than slipping through.
        h.log.clear();
        EXPECT_FALSE(s.closeRequested());
        EXPECT_TRUE(s.promptVisible());
    }
}

// The project of "Nowy" is judged by its own inputs, not by the file it replaced.
TEST_F(SavePrompt, AfterNieAndNewTheNewProjectIsJudgedByItsOwnInputs) {
    openSavedProject(true);
    state.newProject();
    state.answer(PromptAnswer::Nie);
    ASSERT_TRUE(host.fileName.empty());
    host.log.clear();
    state.exit();
    EXPECT_EQ(host.log, (Log{"close", "date"}));
}

TEST_F(SavePrompt, OpenAsksOnlyForAChangedProject) {
    state.open();  // never saved, nothing entered
    openSavedProject(false);
    state.open();
    EXPECT_EQ(host.log, (Log{"open project", "open project"}));
}

// Typed work in a project never saved was lost without a word by closing the window, by
// "Otwórz" and by Import; each now asks to save it to a new file, and "Nie" goes on.
TEST_F(SavePrompt, CommandsOnANeverSavedProjectWithInputsAskForANewFile) {
    struct Case {
        void (SavePromptState::*command)();
        Pending pending;
        std::string after;  // what "Nie" carries out
    };
    const Case cases[] = {
        {&SavePromptState::exit, Pending::Close, "close"},
        {&SavePromptState::open, Pending::Open, "open project"},
        {&SavePromptState::import, Pending::Open, "open import"},
        {&SavePromptState::newProject, Pending::New, "reset"},
    };
    for (const Case& c : cases) {
        FakeHost h;
        SavePromptState s(h);
        h.state = &s;
        h.differsFromNew = false;
        if (c.pending != Pending::New) {  // untouched: nothing to ask about
            (s.*c.command)();
            EXPECT_FALSE(s.promptVisible());
            EXPECT_EQ(h.log.back(), c.after == "close" ? "date" : c.after);
            h.log.clear();
            h.closed = false;
        }
        h.differsFromNew = true;
        (s.*c.command)();
        EXPECT_TRUE(s.promptVisible());
        EXPECT_EQ(s.promptText(), "Czy zapisać dane do nowego pliku?");
        EXPECT_EQ(s.pending(), c.pending);
        s.answer(PromptAnswer::Nie);
        EXPECT_NE(std::find(h.log.begin(), h.log.end(), c.after), h.log.end()) << c.after;
    }
}

TEST_F(SavePrompt, PendingOpenUsesTheDialogOfTheLastCommandAndOpenRestoresTheProjectFilter) {
    openSavedProject(true);
    state.import();
    EXPECT_EQ(state.pending(), Pending::Open);
    state.answer(PromptAnswer::Nie);
    EXPECT_EQ(host.log.back(), "open import");

    host.differs = false;
    state.open();
    EXPECT_EQ(host.log.back(), "open project");
    EXPECT_EQ(state.openDialogKind(), OpenDialogKind::Project);
}

TEST_F(SavePrompt, ASecondCommandWhileThePromptIsUpReplacesTheFirst) {
    openSavedProject(true);
    state.newProject();
    state.exit();
    EXPECT_EQ(state.pending(), Pending::Close);
    state.answer(PromptAnswer::Nie);
    EXPECT_TRUE(host.closed);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "reset"), 0);
}

// A file named without the dialog (a recent file, a dropped one, one handed over by a second
// copy) is opened as "Otwórz" opens: after the prompt when the work changed.
TEST_F(SavePrompt, ANamedFileOpensAfterThePromptWhenTheWorkChanged) {
    openSavedProject(false);
    state.openNamed("/home/projektant/b.pal");
    EXPECT_EQ(host.log, Log{"open /home/projektant/b.pal"});
    host.log.clear();
    openSavedProject(true);
    state.openNamed("/home/projektant/c.pal");
    EXPECT_EQ(state.pending(), Pending::OpenNamed);
    state.answer(PromptAnswer::Tak);
    EXPECT_EQ(host.log, (Log{"prompt: Czy zapisać zmiany w pliku projekt.pal?", "hide", "save",
                             "open /home/projektant/c.pal"}));
    host.log.clear();
    openSavedProject(true);
    state.openNamed("/home/projektant/d.pal");
    state.answer(PromptAnswer::Anuluj);
    EXPECT_EQ(host.log, (Log{"prompt: Czy zapisać zmiany w pliku projekt.pal?", "hide"}));
}

}  // namespace
}  // namespace tervana
