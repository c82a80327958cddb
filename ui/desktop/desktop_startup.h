// What the main window does with the desktop at start-up beyond its own state: a settings
// file that cannot be read is set aside, the daily version check runs in the background,
// the contact text MAIL is read, the file type is registered on the first run and, once the
// window is on screen, a newer version is offered (at most once a day; the program goes on
// whatever the answer).
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "files/settings.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/desktop/file_type_registration.h"

class QWidget;

namespace tervana {

class VersionCheck;

// "Nie można sprawdzić dostępności nowej wersji: " and the reason, with a full stop.
QString VersionCheckFailedMessage(const QString& reason);

// "Dostępna jest nowa wersja programu ..." with the program's name and the version offered.
QString NewVersionQuestion(const QString& version);

// "Nie można otworzyć strony pobierania nowej wersji programu " with the address and why.
QString InstallerPageFailedMessage(const QString& link, const QString& reason);

class DesktopStartup : public QObject {
    Q_OBJECT
public:
    // The message boxes, the browser and the desktop tools; the tests give their own.
    struct Hooks {
        std::function<void(const QString& title, const QString& text)> warn;
        std::function<bool(const QString& question)> askOkCancel;
        // Empty when the desktop took the address, else why not.
        DocumentLauncher open;
        ToolRunner runTools;
    };

    DesktopStartup(SettingsFile settings, QWidget* mainWindow);

    // Main window creation: sets aside a settings file that cannot be read (and says so),
    // starts the daily check when due, reads MAIL and, with FIRST = 1, registers the file
    // type; its desktop tools run in the background and a failure is shown when they end
    // (FIRST then stays 1).
    void atCreation(const QString& today, const XdgHomes& homes, const QString& executable);
    // The main window is on screen: the new-version offer now, or when a running check ends.
    void windowShown();

    // The contact text MAIL: kept, used by no command.
    const QString& mail() const { return mail_; }
    VersionCheck* versionCheck() const { return check_; }
    DesktopTools* desktopTools() const { return tools_; }
    Hooks& hooks() { return hooks_; }
    bool offered() const { return offered_; }

private:
    void offerNewVersion();
    void checkEnded();

    SettingsFile settings_;
    Hooks hooks_;
    VersionCheck* check_;
    DesktopTools* tools_;
    QString mail_;
    QString today_;
    bool shown_ = false;
    bool offered_ = false;
};

}  // namespace tervana
