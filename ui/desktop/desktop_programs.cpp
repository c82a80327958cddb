#include "ui/desktop/desktop_programs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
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
    // No parent and no pipes: a viewer started through it outlives the windows that asked
    // for it, and the program too (a QProcess deleted kills what it runs, so it is deleted
    // only once its program has ended).
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    QObject::connect(
        process, &QProcess::finished, process,
        [process, running, watchMilliseconds, failed = std::move(failed)](
            int code, QProcess::ExitStatus status) {
            const bool crashed = status != QProcess::NormalExit;
            if (running.elapsed() < watchMilliseconds && (crashed || code != 0) && failed)
                failed(crashed ? -1 : code);
            process->deleteLater();
        });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

}  // namespace tervana
