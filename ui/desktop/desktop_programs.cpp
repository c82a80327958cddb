#include "ui/desktop/desktop_programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace tervana {

namespace {

// The folders desktop entries are installed in, the user's first.
QStringList ApplicationFolders() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home + QStringLiteral("/applications")};
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << d + QStringLiteral("/applications");
    return folders;
}

// Watches a program started through a shell that writes its exit status into a file: the
// file is looked for until the watch ends; a status other than 0 is a failure.
class StatusWatch : public QObject {
public:
    StatusWatch(int milliseconds, std::function<void(int)> failed)
        : QObject(QCoreApplication::instance()),
          milliseconds_(milliseconds),
          failed_(std::move(failed)) {}

    bool start(const QString& program, const QStringList& arguments) {
        if (!folder_.isValid())
            return QProcess::startDetached(program, arguments);  // started, not watched
        // The status is written whole under another name first, so that it is never read
        // half written.
        const QString script = QStringLiteral(
            "status=\"$1\"; shift; \"$@\" </dev/null >/dev/null 2>&1; "
            "echo $? > \"$status.part\" && mv \"$status.part\" \"$status\"");
        QStringList shell{QStringLiteral("-c"), script, QStringLiteral("sh"),
                          folder_.filePath(QStringLiteral("status")), program};
        shell += arguments;
        if (!QProcess::startDetached(QStringLiteral("/bin/sh"), shell))
            return false;
        since_.start();
        connect(&poll_, &QTimer::timeout, this, &StatusWatch::look);
        poll_.start(50);
        return true;
    }

private:
    void look() {
        QFile file(folder_.filePath(QStringLiteral("status")));
        if (file.open(QIODevice::ReadOnly)) {
            bool number = false;
            const int status = file.readAll().trimmed().toInt(&number);
            if (!number || status != 0)
                failed_(number ? status : -1);
            deleteLater();
        } else if (since_.elapsed() >= milliseconds_) {
            deleteLater();
        }
    }

    int milliseconds_;
    std::function<void(int)> failed_;
    QTemporaryDir folder_;
    QTimer poll_;
    QElapsedTimer since_;
};

}  // namespace

std::optional<QString> DefaultDesktopEntry(const QString& mimeType) {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForStarted(5000))
        return std::nullopt;
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished(1000);
        return std::nullopt;
    }
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (query.exitCode() != 0 || entry.isEmpty())
        return QString();
    // An entry named in the settings but no longer installed opens nothing.
    return DesktopEntryFile(entry).isEmpty() ? QString() : entry;
}

QString DesktopEntryFile(const QString& entryId) {
    if (entryId.isEmpty() || entryId.contains(QLatin1Char('/')))
        return {};
    for (const QString& folder : ApplicationFolders()) {
        const QString file = folder + QLatin1Char('/') + entryId;
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QString DesktopEntryProgram(const QString& entryFile) {
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool mainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')))
            mainGroup = line == QStringLiteral("[Desktop Entry]");
        if (!mainGroup || !line.startsWith(QStringLiteral("Exec=")))
            continue;
        const QString exec = line.mid(5).trimmed();
        if (exec.startsWith(QLatin1Char('"')))
            return exec.mid(1, exec.indexOf(QLatin1Char('"'), 1) - 1);
        return exec.section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

QString DesktopTypeOf(const QUrl& url) {
    if (!url.isLocalFile())
        return QStringLiteral("x-scheme-handler/") + url.scheme();
    return QMimeDatabase().mimeTypeForFile(url.toLocalFile(), QMimeDatabase::MatchExtension).name();
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool StartWatchedProgram(const QString& program, const QStringList& arguments,
                         int watchMilliseconds, std::function<void(int exitStatus)> failed) {
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable())
        return false;
    // Started detached, as StartProgram starts it, so that a viewer outlives this program; a
    // shell around it leaves the status in a file of a folder of its own, read while the
    // watch lasts. A status written later finds the folder gone and is lost, as it is meant.
    auto* watch = new StatusWatch(watchMilliseconds, std::move(failed));
    if (!watch->start(program, arguments)) {
        delete watch;
        return false;
    }
    return true;
}

}  // namespace tervana
