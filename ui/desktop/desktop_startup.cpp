/*
 * Runs the main window's start-up steps against the desktop and decides when a newer version is
 * offered. The constructor fills the hooks with the warning box, the OK/Anuluj question, the
 * desktop launcher and the tool runner, and ties the three ends of the version check to
 * checkEnded. atCreation must come first, since it sets the day the offer is compared with. The
 * offer then waits for both windowShown and the end of any running check, whichever comes last,
 * and offered_ keeps it to one per run.
 */
#include "ui/desktop/desktop_startup.h"

#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#include "engine/program_info.h"
#include "files/file_error.h"
#include "files/version_info.h"
#include "ui/desktop/version_check.h"

namespace tervana {

QString VersionCheckFailedMessage(const QString& reason) {
    return QStringLiteral("Nie można sprawdzić dostępności nowej wersji: ") + reason +
           QStringLiteral(".");
}

QString NewVersionQuestion(const QString& version) {
    return QStringLiteral("Dostępna jest nowa wersja programu ") +
           QString::fromUtf8(kProgramTitle) + u' ' + version +
           QStringLiteral(
               ". Aby pobrać i zainstalować nową wersję programu naciśnij OK. Wówczas "
               "w przeglądarce zostanie otwarta strona pobierania, a program pozostanie "
               "uruchomiony. Aby kontynuować pracę bez pobierania aktualizacji naciśnij "
               "Anuluj.");
}

QString InstallerPageFailedMessage(const QString& link, const QString& reason) {
    return QStringLiteral("Nie można otworzyć strony pobierania nowej wersji programu ") + link +
           QStringLiteral(": ") + reason + u'.';
}

// check_ and tools_ are children of this object, and this object is a child of the main window, so
// all of them are deleted with that window.
DesktopStartup::DesktopStartup(SettingsFile settings, QWidget* mainWindow)
    : QObject(mainWindow),
      settings_(settings),
      check_(new VersionCheck(settings, this)),
      tools_(new DesktopTools(this)) {
    hooks_.warn = [mainWindow](const QString& title, const QString& text) {
        QMessageBox::warning(mainWindow, title, text, QMessageBox::Ok);
    };
    hooks_.askOkCancel = [mainWindow](const QString& q) { return AskOkCancel(mainWindow, q); };
    hooks_.runTools = tools_->runner();
    const QString title = QString::fromUtf8(kProgramTitle);
    // A browser that ends in failure after it was started is named as one that never was.
    hooks_.open = DesktopLauncher(this, [this, title](const QUrl& url, const QString& reason) {
        hooks_.warn(title, InstallerPageFailedMessage(url.toString(), reason));
    });
    // A successful check brings a contact text, which replaces the one atCreation read from the
    // settings.
    connect(check_, &VersionCheck::succeeded, this, [this](const QString& mail) {
        mail_ = mail;
        checkEnded();
    });
    connect(check_, &VersionCheck::failed, this, [this, title](const QString& reason) {
        hooks_.warn(title, VersionCheckFailedMessage(reason));
        checkEnded();
    });
    connect(check_, &VersionCheck::storeFailed, this, [this, title](const QString& message) {
        hooks_.warn(title, message);
        checkEnded();
    });
}

void DesktopStartup::atCreation(const QString& today, const XdgHomes& homes,
                                const QString& executable) {
    const QString title = QString::fromUtf8(kProgramTitle);
    // Before anything writes the file: the settings it held are kept, not written over.
    const std::string aside = settings_.KeepUnreadableAside();
    if (!aside.empty())
        hooks_.warn(title, QString::fromStdString(aside));
    today_ = today;
    check_->startIfDue(today);
    mail_ = QString::fromStdString(settings_.ReadString(settings::kSection, settings::kMail));
    RegisterOnFirstRun(settings_, homes, executable, hooks_.runTools,
                       [this, title](const QString& error) {
                           if (!error.isEmpty())
                               hooks_.warn(title, error);
                       });
}

void DesktopStartup::windowShown() {
    // If a check is still running, the offer waits for checkEnded, which now finds shown_ set.
    shown_ = true;
    if (!check_->running())
        offerNewVersion();
}

// A check that ends before the window is shown offers nothing here; windowShown makes the offer
// later, as the check is then no longer running.
void DesktopStartup::checkEnded() {
    if (shown_)
        offerNewVersion();
}

void DesktopStartup::offerNewVersion() {
    if (offered_ || !NewerVersionAvailable(settings_))
        return;
    // Set before the day is compared and before the question, so neither a later end of the check
    // nor a second showing asks again in this run.
    offered_ = true;
    // At most once a day: the day of the offer is kept.
    if (settings_.ReadString(settings::kSection, settings::kOfferDate) == today_.toStdString())
        return;
    const QString title = QString::fromUtf8(kProgramTitle);
    try {
        // The day is written before the question, so a user who presses Anuluj is not asked again
        // that day; a failure to write is shown, and the question still follows.
        settings_.WriteString(settings::kSection, settings::kOfferDate, today_.toStdString());
    } catch (const FileError& e) {
        hooks_.warn(title, QString::fromUtf8(e.what()));
    }
    if (!hooks_.askOkCancel(
            NewVersionQuestion(QString::fromStdString(ReadNewestVersion(settings_)))))
        return;
    const QString link = QString::fromStdString(InstallerAddress(settings_));
    const QString reason = hooks_.open(QUrl(link));
    if (!reason.isEmpty())
        hooks_.warn(title, InstallerPageFailedMessage(link, reason));
}

}  // namespace tervana
