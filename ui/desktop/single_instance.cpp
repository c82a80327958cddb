#include "ui/desktop/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>

#include "engine/program_info.h"

namespace tervana {

QString SingleInstanceLockPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QString::fromUtf8(kProgramTitle) + QStringLiteral(".lock"));
}

SingleInstanceGuard::SingleInstanceGuard(const QString& lockPath) : lock_(lockPath) {
    // NOTE: never stale by age: a copy that runs for days keeps its lock (its file lock
    // guards it as well); only a lock whose process is gone counts as stale.
    lock_.setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire() {
    return lock_.tryLock(0);
}

void ShowAlreadyRunning() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        std::fprintf(stderr, "%s\n", AlreadyRunningMessage().toLocal8Bit().constData());
        return;
    }
    QMessageBox::warning(nullptr, QString::fromUtf8(kProgramTitle), AlreadyRunningMessage());
}

QString SingleInstanceSocketPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QString::fromUtf8(kProgramTitle) + QStringLiteral(".socket"));
}

InstanceServer::InstanceServer(const QString& socketPath, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), path_(socketPath) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // One line: the file's path, percent-encoded so that no character of a name
                // ends it. Anything longer is no path of ours.
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > 64 * 1024)
                        socket->abort();
                    return;
                }
                const QString path = QUrl::fromPercentEncoding(socket->readLine().trimmed());
                socket->write("ok\n");
                socket->flush();
                // NOTE: handed on once this handler has returned. Opening the file may show a
                // notice whose own event loop sees the second copy hang up and deletes this
                // socket while its read notification is still on the stack.
                if (!path.isEmpty())
                    QMetaObject::invokeMethod(
                        this, [this, path] { emit fileHandedOver(path); }, Qt::QueuedConnection);
            });
        }
    });
}

bool InstanceServer::listen() {
    QLocalServer::removeServer(path_);
    return server_->listen(path_);
}

bool HandOverToRunningCopy(const QString& file, const QString& socketPath, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath()) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.readLine().trimmed() == "ok";
}

QString AlreadyRunningMessage() {
    return QStringLiteral("Program ") + QString::fromUtf8(kProgramTitle) +
           QStringLiteral(" jest już uruchomiony. Należy zamknąć otwarty plik.");
}

}  // namespace tervana
