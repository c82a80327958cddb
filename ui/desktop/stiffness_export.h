// "Oblicz sztywność pala": the project is saved as a work file and the companion stiffness
// program Rigmont Hestora is started with it. The export window explains this first, unless
// the user asked (EXPORT = 1) not to see it again.
#pragma once

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "files/settings.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/rules/save_prompt_state.h"

class QCheckBox;
class QPushButton;

namespace tervana {

// The stiffness program: the executable RIGMONT names, else "rigmont" on the PATH; empty
// when neither is there.
QString FindStiffnessProgram(const SettingsFile& settings);

// How the stiffness program is started: never through a shell, so a file name with blanks or
// quotes reaches it as one argument, exactly. Without a file name it gets no argument.
struct ProgramLaunch {
    QString program;
    QStringList arguments;
};
ProgramLaunch StiffnessLaunch(const QString& program, const std::filesystem::path& workFile);

// Starts a program detached from this one; false when it could not be started.
using ProgramStarter = std::function<bool(const ProgramLaunch&)>;
ProgramStarter DetachedStarter();

inline constexpr const char* kStiffnessMissingQuestion =
    "Dla obliczenia sztywności pala niezbędny jest program Rigmont Hestora. Aby pobrać i "
    "zainstalować program naciśnij OK. Wówczas rozpocznie się pobieranie pliku. Aby nie "
    "pobierać programu naciśnij Anuluj.";
inline constexpr const char* kStiffnessCancelledMessage =
    "Program Rigmont Hestora nie jest zainstalowany. Anulowano obliczanie sztywności pala.";

// The export window "Eksport danych do programu Rigmont Hestora"; not modal.
class StiffnessExportWindow : public QDialog {
    Q_OBJECT
public:
    explicit StiffnessExportWindow(QWidget* parent = nullptr);
    QCheckBox* dontShowAgain() const { return dontShow_; }
    QPushButton* saveButton() const { return save_; }

private:
    QCheckBox* dontShow_ = nullptr;
    QPushButton* save_ = nullptr;
};

class StiffnessExport : public QObject {
    Q_OBJECT
public:
    // What the export needs of the rest of the program; the tests give their own.
    struct Hooks {
        // Save in save-as mode; then the current file name (possibly unchanged or empty).
        std::function<SaveResult()> saveAs;
        std::function<std::filesystem::path()> currentFile;
        ProgramStarter start = DetachedStarter();
        // Empty when the desktop took the address, else why not; the desktop's browser, its
        // later failure an error, when not given.
        DocumentLauncher open;
        std::function<bool(const QString& question)> askOkCancel;
        // A line in the main window's status bar: the answer "Anuluj" was the user's own, so
        // what it did needs no box of its own to close.
        std::function<void(const QString& text)> notice;
        std::function<void(const QString& text)> error;
    };

    StiffnessExport(SettingsFile settings, Hooks hooks, QWidget* mainWindow);

    // The button "Oblicz sztywność pala".
    void run();
    // The export window's button "Zapisz dane do pliku roboczego".
    void saveAndStart();

    StiffnessExportWindow* window() const { return window_; }
    Hooks& hooks() { return hooks_; }

private:
    SettingsFile settings_;
    Hooks hooks_;
    StiffnessExportWindow* window_;
    QString program_;
};

}  // namespace tervana
