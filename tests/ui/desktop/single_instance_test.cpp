// The guard against a second copy: per user, and never blocked by a lock of a dead process.
#include "ui/desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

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

#include "tests/ui/main_window_fixture.h"
#include "ui/main/document_commands.h"

namespace tervana {
namespace {

// NOTE: a second ".pal" opened while the program ran was refused ("…jest już uruchomiony.
// Należy zamknąć otwarty plik."). The second copy hands the file to the running window,
// which opens it as "Otwórz" does, and ends with status 0.
class HandOver : public MainWindowTest {};

TEST_P(HandOver, ASecondCopyStartedWithAFileHandsItToTheRunningWindow) {
    QTemporaryDir runtime, home;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SingleInstanceGuard running(runtime.filePath(QStringLiteral("Tervana Molvik.lock")));
    ASSERT_TRUE(running.acquire());
    InstanceServer server(runtime.filePath(QStringLiteral("Tervana Molvik.socket")));
    ASSERT_TRUE(server.listen());
    QObject::connect(&server, &InstanceServer::fileHandedOver, &w(), &MainWindow::openNamedFile);

    const QString file = dir_.filePath(QStringLiteral("drugi.pal"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(example("grupa-cfa-torf.pal")), file));
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(dir_.path());
    second.start(QStringLiteral(TERVANA_APP_PATH), {QStringLiteral("drugi.pal")});  // relative
    // The running window answers from its event loop.
    QElapsedTimer waited;
    waited.start();
    while (second.state() != QProcess::NotRunning && waited.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        second.waitForFinished(20);
    }
    ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second copy did not end";
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    QApplication::processEvents();
    EXPECT_EQ(w().documentCommands()->currentFile(), std::filesystem::path(file.toStdString()));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - drugi.pal"));
}

INSTANTIATE_TEST_SUITE_P(Point, HandOver, ::testing::Values('.'));

}  // namespace
}  // namespace tervana
