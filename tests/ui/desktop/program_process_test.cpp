// The desktop program as a whole process: what only the running program shows.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace tervana {
namespace {

// The signals the process ignores, from the system's account of it (a bit mask in hex).
unsigned long long IgnoredSignals(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

// NOTE: a save beyond the file-size limit (ulimit -f) ended the desktop program by SIGXFSZ,
// the unsaved edit with it; like the command line it ignores the signal, so the write fails
// with a message and the window stays.
TEST(DesktopProgram, IgnoresTheFileSizeSignalAsTheCommandLineDoes) {
    QTemporaryDir runtime, home;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TERVANA_APP_PATH), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    // Running its own code once it holds the lock of the single copy.
    const QString lock = runtime.filePath(QStringLiteral("Tervana Molvik.lock"));
    const QDeadlineTimer deadline(30000);
    while (!QFile::exists(lock) && !deadline.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(lock)) << program.readAllStandardError().toStdString();
    const unsigned long long ignored = IgnoredSignals(program.processId());
    program.kill();
    program.waitForFinished(30000);
    EXPECT_TRUE(ignored & (1ULL << (SIGXFSZ - 1))) << std::hex << ignored;
}

}  // namespace
}  // namespace tervana
