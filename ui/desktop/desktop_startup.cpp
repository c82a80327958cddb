#include "ui/desktop/desktop_startup.h"

#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#include "engine/program_info.h"
#include "files/version_info.h"
#include "ui/desktop/version_check.h"

namespace tervana {

QString NewVersionQuestion() {
    return QStringLiteral("Dostępna jest nowa wersja programu ") +
           QString::fromUtf8(kProgramTitle) +
           QStringLiteral(
               ". Aby pobrać i zainstalować nową wersję programu naciśnij OK. Wówczas "
               "program zostanie zamknięty i rozpocznie się pobieranie pliku. Aby "
               "zamknąć program i nie pobierać aktualizacji naciśnij Cancel.");
}

DesktopStartup::DesktopStartup(SettingsFile settings, QWidget* mainWindow)
    : QObject(mainWindow), settings_(settings), check_(new VersionCheck(settings, this)) {
    hooks_.warn = [mainWindow](const QString& title, const QString& text) {
        QMessageBox::warning(mainWindow, title, text, QMessageBox::Ok);
    };
    hooks_.askOkCancel = [mainWindow](const QString& q) { return AskOkCancel(mainWindow, q); };
    hooks_.closeMainWindow = [mainWindow] { mainWindow->close(); };
    connect(check_, &VersionCheck::succeeded, this, [this](const QString& mail) {
        mail_ = mail;
        checkEnded();
    });
    connect(check_, &VersionCheck::failed, this, [this] {
        hooks_.warn(QString::fromUtf8(kFirewallTitle), QString::fromUtf8(kFirewallMessage));
        checkEnded();
    });
    connect(check_, &VersionCheck::storeFailed, this, [this](const QString& message) {
        hooks_.warn(QString::fromUtf8(kProgramTitle), message);
        checkEnded();
    });
}

void DesktopStartup::atCreation(const QString& today, const XdgHomes& homes,
                                const QString& executable, const ToolRunner& run) {
    check_->startIfDue(today);
    mail_ = QString::fromStdString(settings_.ReadString(settings::kSection, settings::kMail));
    const QString error = RegisterOnFirstRun(settings_, homes, executable, run);
    if (!error.isEmpty())
        hooks_.warn(QString::fromUtf8(kProgramTitle), error);
}

bool DesktopStartup::windowShown() {
    shown_ = true;
    if (check_->running())
        return false;
    return offerNewVersion();
}

void DesktopStartup::checkEnded() {
    if (shown_)
        offerNewVersion();
}

bool DesktopStartup::offerNewVersion() {
    if (offered_ || !NewerVersionAvailable(settings_))
        return false;
    offered_ = true;
    if (hooks_.askOkCancel(NewVersionQuestion()))
        hooks_.open(QUrl(QString::fromStdString(InstallerAddress(settings_))));
    hooks_.closeMainWindow();
    return true;
}

}  // namespace tervana
