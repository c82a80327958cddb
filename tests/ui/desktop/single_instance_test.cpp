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

// What a second copy of the program is started with: the first copy's runtime folder, a home
// of its own and no display.
QProcessEnvironment SecondCopyEnvironment(const QTemporaryDir& runtime, const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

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
    second.setProcessEnvironment(SecondCopyEnvironment(runtime, home));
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

#include "files/cp1250.h"
#include "files/file_error.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/main/document_commands.h"

namespace tervana {
namespace {

// NOTE: a second ".pal" opened while the program ran was refused ("…jest już uruchomiony.
// Należy zamknąć otwarty plik."). The second copy hands the file to the running window,
// which opens it as "Otwórz" does, and ends with status 0.
class HandOver : public MainWindowTest {
protected:
    // Hands `bytes`, saved as "drugi.pal", over from a second copy of the program and answers
    // the notice the opening shows (if any) only after the second copy has hung up, as a user
    // reading it does. Returns the notice's text.
    QString handOver(const std::string& bytes) {
        QTemporaryDir runtime, home;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        SingleInstanceGuard running(runtime.filePath(QStringLiteral("Tervana Molvik.lock")));
        EXPECT_TRUE(running.acquire());
        InstanceServer server(runtime.filePath(QStringLiteral("Tervana Molvik.socket")));
        EXPECT_TRUE(server.listen());
        QObject::connect(&server, &InstanceServer::fileHandedOver, &w(),
                         &MainWindow::openNamedFile);

        QFile out(file());
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        out.close();
        QProcess second;
        second.setProcessEnvironment(SecondCopyEnvironment(runtime, home));
        second.setWorkingDirectory(dir_.path());

        QString notice;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || second.state() != QProcess::NotRunning)
                return;
            // Some time for the hang-up to reach the window while the notice is up.
            QElapsedTimer shown;
            shown.start();
            while (shown.elapsed() < 200)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            notice = box->text();
            box->accept();
        });
        poll.start();
        second.start(QStringLiteral(TERVANA_APP_PATH), {QStringLiteral("drugi.pal")});  // relative
        // The running window answers from its event loop.
        QElapsedTimer waited;
        waited.start();
        while ((second.state() != QProcess::NotRunning ||
                w().documentCommands()->currentFile().empty()) &&
               waited.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            second.waitForFinished(20);
        }
        EXPECT_EQ(second.state(), QProcess::NotRunning) << "the second copy did not end";
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        poll.stop();
        return notice;
    }
    QString file() const { return dir_.filePath(QStringLiteral("drugi.pal")); }
    std::string exampleBytes(const char* name) const {
        QFile in(QString::fromStdString(example(name)));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll().toStdString();
    }
    void expectOpened() {
        EXPECT_EQ(w().documentCommands()->currentFile(),
                  std::filesystem::path(file().toStdString()));
        EXPECT_TRUE(
            w().windowTitle().startsWith(QStringLiteral("Tervana Molvik wersja 3.0 - drugi.pal")))
            << w().windowTitle().toStdString();
    }
};

TEST_P(HandOver, ASecondCopyStartedWithAFileHandsItToTheRunningWindow) {
    EXPECT_EQ(handOver(exampleBytes("grupa-cfa-torf.pal")), QString());
    expectOpened();
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tervana Molvik wersja 3.0 - drugi.pal"));
}

// The notice of a file opened shows while the second copy hangs up; the window lives on
// after it is answered, with the file open.
TEST_P(HandOver, AFileThatOpensWithANoticeSurvivesTheSecondCopyHangingUp) {
    const std::string cut = exampleBytes("pal-prefabrykowany-40.pal").substr(0, 700);
    EXPECT_TRUE(handOver(cut).contains(QStringLiteral("drugi.pal")));
    expectOpened();
}

TEST_P(HandOver, AFileSavedAgainInUtf8OpensWithItsNoticeAndTheWindowLivesOn) {
    const std::string utf8 = Cp1250ToUtf8(exampleBytes("pal-prefabrykowany-40.pal"));
    ASSERT_NE(utf8.size(), exampleBytes("pal-prefabrykowany-40.pal").size());  // Polish letters
    EXPECT_EQ(handOver(utf8), QString::fromStdString(Utf8FileMessage(file().toStdString())));
    expectOpened();
}

INSTANTIATE_TEST_SUITE_P(Point, HandOver, ::testing::Values('.'));

}  // namespace
}  // namespace tervana
