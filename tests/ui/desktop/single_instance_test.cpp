// The guard against a second copy: per user, and never blocked by a lock of a dead process.
#include "ui/desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tervana {
namespace {

TEST(SingleInstance, LocksInTheUsersRuntimeFolder) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString path = SingleInstanceLockPath();
    qputenv("XDG_RUNTIME_DIR", previous);
    EXPECT_EQ(path, runtime.path() + QStringLiteral("/Tervana Molvik.lock"));
}

TEST(SingleInstance, ARunningCopyBlocksASecondOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tervana Molvik.lock"));
    SingleInstanceGuard first(path);
    ASSERT_TRUE(first.acquire());
    SingleInstanceGuard second(path);
    EXPECT_FALSE(second.acquire());
}

// A process that has ended: its id is free again.
qint64 DeadProcessId() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(SingleInstance, ALockLeftByADeadProcessNeverBlocks) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tervana Molvik.lock"));
    QByteArray content;
    {
        QLockFile held(path);
        ASSERT_TRUE(held.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }  // the lock file is gone; it comes back as a killed copy would have left it
    content = QByteArray::number(DeadProcessId()) + content.mid(content.indexOf('\n'));
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(content);
    left.close();

    SingleInstanceGuard guard(path);
    EXPECT_TRUE(guard.acquire());
}

// NOTE: a refused copy once ended with status 0, as if it had run. The program itself, started
// while a copy holds the lock: it says so and ends with a status that is not 0. (Without a
// screen the message goes to the standard error, where nobody has to close a box.)
TEST(SingleInstance, TheProgramRefusesASecondCopyWithAFailingStatus) {
    QTemporaryDir runtime, home;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SingleInstanceGuard running(runtime.filePath(QStringLiteral("Tervana Molvik.lock")));
    ASSERT_TRUE(running.acquire());

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TERVANA_APP_PATH), {});
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), kSecondCopyExitCode);
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromLocal8Bit(second.readAllStandardError()).contains(AlreadyRunningMessage()));
}

}  // namespace
}  // namespace tervana
