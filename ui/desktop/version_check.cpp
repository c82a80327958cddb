#include "ui/desktop/version_check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "files/file_error.h"
#include "files/version_info.h"

namespace tervana {

VersionCheck::VersionCheck(SettingsFile settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), network_(new QNetworkAccessManager(this)) {}

VersionCheck::~VersionCheck() {
    // A check still running when the program ends is dropped without a word: its end must
    // not reach the main window, which is going away with this object.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

bool VersionCheck::startIfDue(const QString& today) {
    if (running() || !VersionCheckDue(settings_, today.toStdString()))
        return false;
    const std::string address = VersionInfoAddress(settings_);
    if (!IsWebAddress(address)) {
        // Only a web address is asked for; anything else fails as an unreachable server does.
        QMetaObject::invokeMethod(this, &VersionCheck::failed, Qt::QueuedConnection);
        return true;
    }
    QNetworkRequest request(QUrl(QString::fromStdString(address), QUrl::StrictMode));
    // Never an old copy: the file is asked of the server every time.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMs_);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > kMaxBytes && reply_)
            reply_->abort();
    });
    connect(reply_, &QNetworkReply::finished, this, &VersionCheck::replyFinished);
    return true;
}

void VersionCheck::replyFinished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool fetched = reply->error() == QNetworkReply::NoError &&
                         (status == 0 || (status >= 200 && status < 300));
    const QByteArray bytes = fetched ? reply->read(kMaxBytes + 1) : QByteArray();
    const std::optional<VersionInfo> info =
        fetched && bytes.size() <= kMaxBytes
            ? ParseVersionInfo(std::string_view(bytes.constData(), bytes.size()))
            : std::nullopt;
    if (!info) {
        emit failed();
        return;
    }
    try {
        StoreVersionInfo(settings_, *info);
    } catch (const FileError& e) {
        emit storeFailed(QString::fromUtf8(e.what()));
        return;
    }
    emit succeeded(QString::fromStdString(info->mail));
}

}  // namespace tervana
