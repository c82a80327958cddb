// The document commands of the desktop program (New, Open, Save, Save as, Import, Exit and
// the closing of the main window) joined to the project file, the settings file, the file
// dialogs and the save prompt window. The rules of when to ask live in SavePromptState.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "files/settings.h"
#include "ui/rules/save_prompt_state.h"

class QWidget;

namespace tervana {

class SavePromptWindow;

// What to do with a file another program changed since the window opened or saved it.
enum class OutsideChangeAnswer {
    Overwrite,  // replace it with the window's project
    SaveAs,     // keep it and save the window's project under another name
    Reopen,     // drop the window's project and open the changed file
    Cancel,     // write nothing
};

class DocumentCommands : public QObject, private DocumentHost {
    Q_OBJECT
public:
    // The project is the main window's (replaced by assignment on New and Open); the main
    // window parents the dialogs and is closed by Exit. Both must outlive this object.
    DocumentCommands(Project& project, SettingsFile settings, char separator, QWidget* mainWindow);
    ~DocumentCommands() override;

    // Menu "&Plik" and the tool buttons.
    void newProject();
    void open();
    void save();
    // The export to the stiffness program asks what became of the save.
    SaveResult saveAs();
    void import();
    // A file named without the dialog (the recent files, a file dropped on the window, one
    // handed over by a second copy of the program): opened as "Otwórz" opens, after the save
    // prompt when the work has changed.
    void openNamed(const QString& path);
    void exit();
    // The main window's close event: accept it only when this returns true.
    bool closeRequested();
    // The project file named on the command line, opened over the start-up project.
    void openFromCommandLine(const QString& path);

    // The rows of the Output table that a save writes and the modified check compares: none
    // while the results are out of date.
    std::vector<OutputRow> results() const;
    void setResultsProvider(std::function<std::vector<OutputRow>()> provider);

    const std::filesystem::path& currentFile() const { return currentFile_; }
    // The input differs from the file it was opened from or saved to (or, never saved, from
    // a new project), or the file lacked keys: the window title marks it with "*".
    bool unsavedChanges() const;
    // The project files opened or saved last, newest first.
    std::vector<std::string> recentFiles() const;
    // The current file was read as a companion-program file.
    bool currentFileImported() const { return imported_; }
    // Where the save dialog starts and the products of the project are proposed: the current
    // file's folder; for a project never saved the folder a project was last opened from (when
    // it still is one), else the documents folder.
    QString dialogFolder() const;
    QString caption() const;
    const SavePromptState& state() const { return state_; }
    SavePromptWindow* promptWindow() const { return prompt_; }

signals:
    // Before the project is saved or compared with its file: commit edits still in a cell.
    void aboutToUseProject();
    // New or opened project: re-show every field, clear the results; the restore button
    // "Przywróć wartości normowe parametrów" is shown when `restoreButtonVisible`.
    void projectReplaced(bool restoreButtonVisible);
    void captionChanged(const QString& caption);
    void recentFilesChanged();
    // A file was written: its path, for the window's confirmation.
    void saved(const QString& path);

protected:
    // File dialogs and message boxes; the tests answer them instead of the user.
    virtual QString askOpenFileName(const QString& title, const QString& folder,
                                    const QString& filter);
    // `suggested`: the folder with the proposed name.
    virtual QString askSaveFileName(const QString& suggested, const QString& filter);
    virtual bool askOverwrite(const QString& path);
    // `detail`: the line behind the box's details button (a key of the file, the keys missing).
    virtual void showError(const QString& text, const QString& detail = {});
    virtual void showWarning(const QString& text, const QString& detail = {});
    virtual void showInformation(const QString& text);
    // Before a save, the characters of its texts that Windows-1250 lacks: true to save anyway.
    virtual bool askSaveWithLostCharacters(const QString& text);
    // Before a save over the current file that changed on disk since it was opened or saved.
    virtual OutsideChangeAnswer askAboutOutsideChange(const QString& path);

private:
    // DocumentHost
    std::string currentFileName() const override;
    bool differsFromFile() override;
    bool differsFromNewProject() override;
    SaveResult saveProject(SaveMode mode) override;
    void openFromDialog(OpenDialogKind kind) override;
    void openNamedFile(const std::string& path) override;
    void newProjectReset() override;
    void closeMainWindow() override;
    void writeExitDate() override;
    void showPrompt(const std::string& text) override;
    void hidePrompt() override;

    std::filesystem::path chooseSaveTarget(SaveMode mode);
    bool openFile(const std::filesystem::path& path, const Project& fresh);
    void setCurrentFile(const std::filesystem::path& path, bool imported);
    Project resetProject() const;
    void rememberRecent(const std::filesystem::path& path);
    void forgetRecent(const std::filesystem::path& path);

    Project& project_;
    SettingsFile settings_;
    char separator_;
    QWidget* mainWindow_;
    SavePromptWindow* prompt_;
    SavePromptState state_;
    // The project the current one was built on (start-up, "Nowy" or the base of an open):
    // the modified check reads the saved file over it, as opening the file did.
    Project openedOver_;
    // The input as it was opened, saved or made new: what "*" in the title compares with.
    Project savedInput_;
    std::filesystem::path currentFile_;
    // What the current file held when it was opened or saved last (SHA-256), empty without one.
    std::string fileDigest_;
    bool imported_ = false;    // the current file is a companion-program file
    bool incomplete_ = false;  // the current file lacked keys; it counts as changed
    std::function<std::vector<OutputRow>()> results_;
};

// Today's date in the system's short date format: the text written under DATE at the end of
// the program, which the daily version check at start-up compares with.
QString TodayShortDate();

// The filter entries of the open and save dialogs.
QString ProjectFileFilter();
QString ImportFileFilter();

}  // namespace tervana
