// The daily version check: the version-information file is downloaded in the background
// (the window never waits for it) and its three lines are kept in the settings file.
#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include "files/settings.h"

class QNetworkAccessManager;

namespace tervana {

class VersionCheck : public QObject {
    Q_OBJECT
public:
    explicit VersionCheck(SettingsFile settings, QObject* parent = nullptr);
    ~VersionCheck() override;

    // Starts the download when the check is due (VERSION_URL set, DATE not `today`); false
    // when it is not due or a check is already running.
    bool startIfDue(const QString& today);
    bool running() const { return reply_ != nullptr; }
    // How long a download may stall before it counts as failed.
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    // How long a download may take in all: a server that sends a byte now and then never
    // stalls, and is given up as one that does not answer.
    void setDeadline(int milliseconds) { deadlineMs_ = milliseconds; }

    // The largest file taken; a longer one is no version-information file.
    static constexpr qint64 kMaxBytes = 64 * 1024;

signals:
    // V, MAIL and LINK are stored; `mail` is the new contact text.
    void succeeded(const QString& mail);
    // Nothing reached or nothing usable came back: nothing was stored. `reason` names the
    // server and what went wrong ("serwer molvik.example nie odpowiada").
    void failed(const QString& reason);
    // The file came but the settings file could not be written: the message names the file.
    void storeFailed(const QString& message);

private:
    void replyFinished();
    // The reason of a failed download, for the message.
    QString failureReason(const QNetworkReply& reply, int status) const;

    SettingsFile settings_;
    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QString server_;  // the host of VERSION_URL, named in the messages
    bool tooLong_ = false;
    int timeoutMs_ = 15000;
    int deadlineMs_ = 30000;
};

}  // namespace tervana
