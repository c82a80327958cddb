// The document commands New, Open, Import and Exit, the save prompt "Zapis danych" that may
// stand before them, and the close protocol of the main window, as a state object without
// widgets: the window that shows the prompt and the main window only call in and react.
#pragma once

#include <string>

namespace tervana {

// Which open dialog a pending or immediate open uses: the project filter or the import one.
enum class OpenDialogKind { Project, Import };

// How a project is saved: to the current file (asking for a name only when there is none)
// or always asking for a name.
enum class SaveMode { Save, SaveAs };
// What became of a save: written, the save dialog cancelled, or the write failed (the host
// has shown the error naming the file).
enum class SaveResult { Saved, Cancelled, Failed };

// What the state object asks the program to do. The main window (or a test) implements it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // Full path of the current project file, empty for a project never saved or opened.
    virtual std::string currentFileName() const = 0;
    // The modified check's comparison: true when the project differs from its file. Asked
    // only while there is a current file name.
    virtual bool differsFromFile() = 0;
    // The modified check of a project never saved: true when any input differs from the
    // project of "Nowy".
    virtual bool differsFromNewProject() = 0;
    virtual SaveResult saveProject(SaveMode mode) = 0;
    // Shows the open dialog of the given kind and opens (or imports) the chosen file.
    virtual void openFromDialog(OpenDialogKind kind) = 0;
    // Opens a file named without the dialog: a recent file, a dropped one, one handed over
    // by a second copy of the program.
    virtual void openNamedFile(const std::string& path) = 0;
    virtual void newProjectReset() = 0;
    // Closes the main window; its close event comes back through closeRequested().
    virtual void closeMainWindow() = 0;
    // Writes today's date under DATE in the settings file, as the program ends.
    virtual void writeExitDate() = 0;
    // The save prompt's window follows the state: shown with its text line, or hidden.
    virtual void showPrompt(const std::string& text) = 0;
    virtual void hidePrompt() = 0;
};

// The answers the save prompt offers; Escape is the Esc key on the window or a button.
enum class PromptAnswer { Tak, Nie, Anuluj, Escape };

class SavePromptState {
public:
    enum class Pending { None, New, Open, OpenNamed, Close };

    explicit SavePromptState(DocumentHost& host) : host_(host) {}

    void newProject();
    void open();
    void import();
    // "Otwórz" of a named file: asks before the work is replaced, as Open does.
    void openNamed(const std::string& path);
    void exit();
    // Every attempt to close the main window; true when the window may close now.
    bool closeRequested();
    void answer(PromptAnswer a);

    bool modified() const { return modified_; }
    Pending pending() const { return pending_; }
    bool promptVisible() const { return promptVisible_; }
    const std::string& promptText() const { return promptText_; }
    OpenDialogKind openDialogKind() const { return openKind_; }
    bool chce_zamknac() const { return chce_zamknac_; }
    bool pozwol_zamknac() const { return pozwol_zamknac_; }

private:
    void modifiedCheck();
    void askBefore(Pending command, const std::string& text);
    void hidePrompt();
    void carryOut(Pending command);
    void allowCloseAndClose();
    std::string changesQuestion() const;

    DocumentHost& host_;
    bool modified_ = false;  // set or cleared only by the modified check
    Pending pending_ = Pending::None;
    bool promptVisible_ = false;
    std::string promptText_;
    OpenDialogKind openKind_ = OpenDialogKind::Project;
    std::string namedPath_;        // the file of a pending OpenNamed
    bool chce_zamknac_ = false;    // close wanted
    bool pozwol_zamknac_ = false;  // close allowed: the only thing that lets the window close
    bool insideCloseRequest_ = false;
};

// The two questions of the prompt.
std::string ChangesQuestion(const std::string& fileName);
inline constexpr const char* kNewFileQuestion = "Czy zapisać dane do nowego pliku?";
inline constexpr const char* kSavePromptTitle = "Zapis danych";

}  // namespace tervana
