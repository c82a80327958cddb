#include "ui/desktop/single_instance.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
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

QString AlreadyRunningMessage() {
    return QStringLiteral("Program ") + QString::fromUtf8(kProgramTitle) +
           QStringLiteral(" jest już uruchomiony. Należy zamknąć otwarty plik.");
}

}  // namespace tervana
