// What the main window does with the desktop at start-up beyond its own state: the daily
// version check in the background, the contact text MAIL, the file-type registration on the
// first run and, once the window is on screen, the offer of a newer version, which closes
// the program through the usual close protocol whatever the answer.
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

inline constexpr const char* kFirewallTitle =
    "Blokada połączenia z internetem - zapora typu firewall";
inline constexpr const char* kFirewallMessage =
    "Aby umożliwić sprawdzanie dostępności nowych wersji programu zaleca się skonfigurowania "
    "zapory typu Firewall poprzez DODANIE Tervany DO ZAUFANYCH PROGRAMÓW .";

// "Dostępna jest nowa wersja programu ..." with the program's name.
QString NewVersionQuestion();

class DesktopStartup : public QObject {
    Q_OBJECT
public:
    // The message boxes, the browser and the closing of the main window; the tests give
    // their own.
    struct Hooks {
        std::function<void(const QString& title, const QString& text)> warn;
        std::function<bool(const QString& question)> askOkCancel;
        DocumentOpener open = DesktopOpener();
        std::function<void()> closeMainWindow;
    };

    DesktopStartup(SettingsFile settings, QWidget* mainWindow);

    // Main window creation: starts the daily check when due, reads MAIL and, with FIRST = 1,
    // registers the file type (a failure is shown and FIRST stays 1).
    void atCreation(const QString& today, const XdgHomes& homes, const QString& executable,
                    const ToolRunner& run);
    // The main window is on screen: the new-version offer now, or when a running check ends.
    // True when the offer was made and the main window is being closed.
    bool windowShown();

    // The contact text MAIL: kept, used by no command.
    const QString& mail() const { return mail_; }
    VersionCheck* versionCheck() const { return check_; }
    Hooks& hooks() { return hooks_; }
    bool offered() const { return offered_; }

private:
    bool offerNewVersion();
    void checkEnded();

    SettingsFile settings_;
    Hooks hooks_;
    VersionCheck* check_;
    QString mail_;
    bool shown_ = false;
    bool offered_ = false;
};

}  // namespace tervana
