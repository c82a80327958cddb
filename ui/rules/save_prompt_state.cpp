// The document commands, the save prompt and the close protocol as a state object.
#include "ui/rules/save_prompt_state.h"

namespace tervana {

std::string ChangesQuestion(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    return "Czy zapisać zmiany w pliku " + name + "?";
}

// A project never saved has no file to name: it is offered a new one.
std::string SavePromptState::changesQuestion() const {
    const std::string file = host_.currentFileName();
    return file.empty() ? std::string(kNewFileQuestion) : ChangesQuestion(file);
}

// NOTE: a project never saved has no file to compare with; it counts as modified as soon as
// any input differs from the project of "Nowy", so that closing the window, "Nowy", "Otwórz"
// and Import do not drop the work typed since start-up without a question.
void SavePromptState::modifiedCheck() {
    modified_ =
        host_.currentFileName().empty() ? host_.differsFromNewProject() : host_.differsFromFile();
}

// A second command while the prompt is up replaces the pending command and the text.
void SavePromptState::askBefore(Pending command, const std::string& text) {
    pending_ = command;
    promptText_ = text;
    promptVisible_ = true;
    host_.showPrompt(text);
}

// Whenever the prompt goes away, the close flags are cleared first, so that only a close
// carried out afterwards can allow the window to close.
void SavePromptState::hidePrompt() {
    chce_zamknac_ = false;
    pozwol_zamknac_ = false;
    promptVisible_ = false;
    host_.hidePrompt();
}

// NOTE: inside the close event the window cannot be closed again; allowing the close is
// enough there, as closeRequested() then accepts the event it is handling.
void SavePromptState::allowCloseAndClose() {
    pozwol_zamknac_ = true;
    if (!insideCloseRequest_)
        host_.closeMainWindow();
}

void SavePromptState::carryOut(Pending command) {
    switch (command) {
        case Pending::New:
            host_.newProjectReset();
            break;
        case Pending::Open:
            host_.openFromDialog(openKind_);
            break;
        case Pending::OpenNamed:
            host_.openNamedFile(namedPath_);
            break;
        case Pending::Close:
            allowCloseAndClose();
            break;
        case Pending::None:
            break;
    }
}

// A project never saved always gets the new-file question, even when nothing was entered.
void SavePromptState::newProject() {
    modifiedCheck();
    if (host_.currentFileName().empty())
        askBefore(Pending::New, kNewFileQuestion);
    else if (modified_)
        askBefore(Pending::New, changesQuestion());
    else
        host_.newProjectReset();
}

void SavePromptState::open() {
    openKind_ = OpenDialogKind::Project;
    modifiedCheck();
    if (modified_)
        askBefore(Pending::Open, changesQuestion());
    else
        host_.openFromDialog(openKind_);
}

void SavePromptState::import() {
    openKind_ = OpenDialogKind::Import;
    modifiedCheck();
    if (modified_)
        askBefore(Pending::Open, changesQuestion());
    else
        host_.openFromDialog(openKind_);
}

void SavePromptState::openNamed(const std::string& path) {
    namedPath_ = path;
    modifiedCheck();
    if (modified_)
        askBefore(Pending::OpenNamed, changesQuestion());
    else
        host_.openNamedFile(path);
}

void SavePromptState::exit() {
    modifiedCheck();
    if (modified_)
        askBefore(Pending::Close, changesQuestion());
    else
        allowCloseAndClose();
}

bool SavePromptState::closeRequested() {
    chce_zamknac_ = true;
    if (!pozwol_zamknac_) {
        insideCloseRequest_ = true;
        exit();
        insideCloseRequest_ = false;
        if (!pozwol_zamknac_)
            return false;
    }
    host_.writeExitDate();
    return true;
}

// NOTE: "Tak" carries the command out only when the project was saved. A cancelled save
// dialog used to go on regardless, so that "Tak" and then "Anuluj" ended the program or
// replaced the project and lost the work; a failed write would lose it the same way. The
// work stays on screen instead, as after "Anuluj" on the prompt itself.
void SavePromptState::answer(PromptAnswer a) {
    if (!promptVisible_)
        return;
    const Pending command = pending_;
    pending_ = Pending::None;
    hidePrompt();
    switch (a) {
        case PromptAnswer::Tak:
            if (host_.saveProject(SaveMode::Save) == SaveResult::Saved)
                carryOut(command);
            break;
        case PromptAnswer::Nie:
            carryOut(command);
            break;
        case PromptAnswer::Anuluj:
        case PromptAnswer::Escape:
            break;
    }
}

}  // namespace tervana
