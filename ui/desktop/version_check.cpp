#include "ui/desktop/version_check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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
    const QString address = QString::fromStdString(VersionInfoAddress(settings_));
    if (!IsWebAddress(address.toStdString())) {
        // Only a web address is asked for; anything else fails as an unreachable server does.
        const QString reason =
            QStringLiteral("adres „%1” (VERSION_URL) nie jest adresem strony internetowej")
                .arg(address);
        QMetaObject::invokeMethod(
            this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
        return true;
    }
    const QUrl url(address, QUrl::StrictMode);
    server_ = url.host();
    tooLong_ = false;
    QNetworkRequest request(url);
    // Never an old copy: the file is asked of the server every time.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMs_);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > kMaxBytes && reply_) {
            tooLong_ = true;
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::finished, this, &VersionCheck::replyFinished);
    // NOTE: the stall timeout alone let a server that trickles its answer keep the check
    // running for minutes with no word; the whole download is bounded too. Its abort ends
    // the reply as cancelled, which the reason words as a server that does not answer.
    QTimer::singleShot(deadlineMs_, reply_, [this] {
        if (reply_)
            reply_->abort();
    });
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
        emit failed(failureReason(*reply, status));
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

QString VersionCheck::failureReason(const QNetworkReply& reply, int status) const {
    const QString server = QStringLiteral("serwer ") + server_;
    if (status != 0 && (status < 200 || status >= 300))
        return server + QStringLiteral(" odpowiedział błędem HTTP %1").arg(status);
    switch (reply.error()) {
        case QNetworkReply::NoError:
            break;
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            if (tooLong_)
                break;
            return server + QStringLiteral(" nie odpowiada");
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral(
                       "nie znaleziono serwera %1 (brak połączenia z siecią albo "
                       "błędny adres)")
                .arg(server_);
        case QNetworkReply::ConnectionRefusedError:
            return server + QStringLiteral(" odmówił połączenia");
        case QNetworkReply::RemoteHostClosedError:
            return server + QStringLiteral(" przerwał połączenie");
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("nie udało się nawiązać bezpiecznego połączenia z serwerem ") +
                   server_;
        default:
            if (reply.error() >= QNetworkReply::ProxyConnectionRefusedError &&
                reply.error() <= QNetworkReply::UnknownProxyError)
                return QStringLiteral(
                           "serwer pośredniczący (proxy) nie pozwolił połączyć się "
                           "z serwerem ") +
                       server_;
            return QStringLiteral("brak połączenia z serwerem ") + server_;
    }
    return server + QStringLiteral(" nie przysłał informacji o wersji programu");
}

}  // namespace tervana
