// The daily version check against a web server on 127.0.0.1 started by the test, and the
// offer of a newer version once the window is on screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "files/version_info.h"
#include "tests/ui/local_http_server.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/desktop/desktop_startup.h"
#include "ui/desktop/version_check.h"
#include "ui/main/document_commands.h"

namespace tervana {
namespace {

using testing::LocalHttpServer;

constexpr const char* kToday = "13.12.2026";

// Runs the event loop until `done` or five seconds have passed.
template <class F>
bool WaitFor(F done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

struct Settings {
    QTemporaryDir dir;
    SettingsFile file{(dir.path() + QStringLiteral("/setup.ini")).toStdString()};
    std::string get(const char* key) const { return file.ReadString(settings::kSection, key, "-"); }
};

// What one check ended with.
struct Ended {
    bool succeeded = false;
    bool failed = false;
    QString mail;
    bool any() const { return succeeded || failed; }
};

void Track(VersionCheck& check, Ended& ended) {
    QObject::connect(&check, &VersionCheck::succeeded, [&ended](const QString& mail) {
        ended.succeeded = true;
        ended.mail = mail;
    });
    QObject::connect(&check, &VersionCheck::failed, [&ended] { ended.failed = true; });
}

TEST(VersionCheck, StoresWhatTheServerSaysOrNothingWhenItFails) {
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        bool stored;
        const char *v, *link;
        bool newer;
    } cases[] = {
        {"newer", 200, "3,1\r\nbiuro@molvik.example\r\nhttps://molvik.example/t31\r\n", true, "3.1",
         "https://molvik.example/t31", true},
        {"same", 200, "3.0\nbiuro@molvik.example\nhttps://molvik.example/t30\n", true, "3.0",
         "https://molvik.example/t30", false},
        {"malformed", 200, "<html>Brak dost\xc4\x99pu</html>\n", false, "-", "-", false},
        {"not found", 404, "3.1\nx\nhttps://molvik.example/t31\n", false, "-", "-", false},
        {"too long", 200, "3.1\n" + QByteArray(VersionCheck::kMaxBytes, 'x'), false, "-", "-",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        server.respond(c.status, c.body);
        Settings s;
        s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
        VersionCheck check(s.file);
        Ended ended;
        Track(check, ended);
        ASSERT_TRUE(check.startIfDue(QString::fromLatin1(kToday)));
        EXPECT_TRUE(check.running());
        ASSERT_TRUE(WaitFor([&] { return ended.any(); }));
        EXPECT_FALSE(check.running());
        EXPECT_EQ(server.requests(), 1);
        EXPECT_EQ(ended.succeeded, c.stored);
        EXPECT_EQ(ended.failed, !c.stored);
        EXPECT_EQ(s.get(settings::kVersion), c.v);
        EXPECT_EQ(s.get(settings::kLink), c.link);
        EXPECT_EQ(s.get(settings::kMail), c.stored ? "biuro@molvik.example" : "-");
        EXPECT_EQ(ended.mail, c.stored ? QStringLiteral("biuro@molvik.example") : QString());
        EXPECT_EQ(NewerVersionAvailable(s.file), c.newer);
    }
}

TEST(VersionCheck, AnUnreachableServerOrAnAddressThatIsNoWebPageFails) {
    quint16 closedPort;
    {
        LocalHttpServer gone;
        closedPort = gone.serverPort();
    }
    for (const QString& address :
         {QStringLiteral("http://127.0.0.1:%1/wersja.txt").arg(closedPort),
          QStringLiteral("file:///etc/hostname"), QStringLiteral("wersja.txt")}) {
        SCOPED_TRACE(address.toStdString());
        Settings s;
        s.file.WriteString(settings::kSection, settings::kVersionUrl, address.toStdString());
        VersionCheck check(s.file);
        Ended ended;
        Track(check, ended);
        ASSERT_TRUE(check.startIfDue(QString::fromLatin1(kToday)));
        ASSERT_TRUE(WaitFor([&] { return ended.any(); }));
        EXPECT_TRUE(ended.failed);
        EXPECT_EQ(s.get(settings::kVersion), "-");
    }
}

TEST(VersionCheck, RunsOnlyOnceADayAndOnlyWithAnAddress) {
    LocalHttpServer server;
    server.respond(200, "3.1\n\n\n");
    Settings s;
    VersionCheck check(s.file);
    EXPECT_FALSE(check.startIfDue(QString::fromLatin1(kToday)));  // no address: nothing asked
    s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
    s.file.WriteString(settings::kSection, settings::kDate, kToday);
    EXPECT_FALSE(check.startIfDue(QString::fromLatin1(kToday)));  // already today
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(check.startIfDue(QStringLiteral("14.12.2026")));   // the next day
    EXPECT_FALSE(check.startIfDue(QStringLiteral("14.12.2026")));  // one at a time
    ASSERT_TRUE(WaitFor([&] { return !check.running(); }));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(s.get(settings::kVersion), "3.1");
}

// The start-up side with its message boxes, browser and closing recorded.
struct Recorded {
    QStringList warnings, questions, opened;
    int closes = 0;
    bool answerOk = true;
    void attach(DesktopStartup& startup) {
        auto& h = startup.hooks();
        h.warn = [this](const QString& title, const QString& text) {
            warnings << title + QStringLiteral(": ") + text;
        };
        h.askOkCancel = [this](const QString& q) {
            questions << q;
            return answerOk;
        };
        h.open = [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
        h.closeMainWindow = [this] { ++closes; };
    }
};

TEST(NewVersionOffer, AppearsAfterTheWindowAndClosesTheProgramWhateverTheAnswer) {
    struct Case {
        const char* v;
        const char* link;
        bool answerOk;
        bool offered;
        const char* opened;
    } cases[] = {
        {"3.1", "https://molvik.example/t31", true, true, "https://molvik.example/t31"},
        {"3.1", "https://molvik.example/t31", false, true, nullptr},
        {"3.1", "file:///usr/bin/xterm", true, true, settings::kDefaultInstallerLink},
        {"3.0", "https://molvik.example/t30", true, false, nullptr},
        {"2.9", "https://molvik.example/t29", true, false, nullptr},
        {nullptr, nullptr, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v ? c.v : "no V");
        Settings s;
        if (c.v)
            StoreVersionInfo(s.file, {c.v, "", c.link});
        QWidget window;
        DesktopStartup startup(s.file, &window);
        Recorded r;
        r.answerOk = c.answerOk;
        r.attach(startup);
        startup.atCreation(QString::fromLatin1(kToday), {}, {}, {});
        EXPECT_TRUE(r.questions.isEmpty());  // nothing before the window is shown
        EXPECT_EQ(startup.windowShown(), c.offered);
        EXPECT_EQ(r.questions, c.offered ? QStringList{NewVersionQuestion()} : QStringList{});
        EXPECT_EQ(r.closes, c.offered ? 1 : 0);
        EXPECT_EQ(r.opened, c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList{});
        EXPECT_TRUE(r.warnings.isEmpty());
    }
}

TEST(NewVersionOffer, WaitsForACheckStillRunningAndFollowsTheFirewallMessage) {
    struct Case {
        int status;
        QByteArray body;
        bool firewall;
        bool offered;
    } cases[] = {
        {200, "3.2\nDział wsparcia\nhttps://molvik.example/t32\n", false, true},
        {200, "3.0\nDział wsparcia\nhttps://molvik.example/t30\n", false, false},
        {500, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server;
        server.respond(c.status, c.body);
        Settings s;
        s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
        s.file.WriteString(settings::kSection, settings::kDate, "12.12.2026");
        QWidget window;
        DesktopStartup startup(s.file, &window);
        Recorded r;
        r.attach(startup);
        startup.atCreation(QString::fromLatin1(kToday), {}, {}, {});
        ASSERT_TRUE(startup.versionCheck()->running());
        EXPECT_FALSE(startup.windowShown());  // the window goes on; the answer comes later
        ASSERT_TRUE(WaitFor([&] { return !startup.versionCheck()->running(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(r.warnings, c.firewall ? QStringList{QString::fromUtf8(kFirewallTitle) +
                                                       QStringLiteral(": ") +
                                                       QString::fromUtf8(kFirewallMessage)}
                                         : QStringList{});
        EXPECT_EQ(r.questions.size(), c.offered ? 1 : 0);
        EXPECT_EQ(r.closes, c.offered ? 1 : 0);
        EXPECT_EQ(startup.mail(), c.firewall ? QString() : QStringLiteral("Dział wsparcia"));
    }
}

TEST(NewVersionOffer, AProgramClosedDuringTheCheckEndsWithoutAMessage) {
    LocalHttpServer server;
    server.respond(0, {});  // the server never answers
    Settings s;
    s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
    Recorded r;
    {
        QWidget window;
        auto* startup = new DesktopStartup(s.file, &window);
        r.attach(*startup);
        startup->atCreation(QString::fromLatin1(kToday), {}, {}, {});
        ASSERT_TRUE(WaitFor([&] { return server.requests() == 1; }));
        EXPECT_FALSE(startup->windowShown());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.warnings.isEmpty());
    EXPECT_TRUE(r.questions.isEmpty());
    EXPECT_EQ(s.get(settings::kVersion), "-");
}

using NewVersionWindow = MainWindowTest;

TEST_P(NewVersionWindow, TheOfferClosesTheMainWindowThroughTheCloseProtocol) {
    const SettingsFile settings((dir_.path() + QStringLiteral("/setup.ini")).toStdString());
    StoreVersionInfo(settings, {"3.1", "", "https://molvik.example/t31"});
    Recorded r;
    r.answerOk = false;
    r.attach(*w().desktopStartup());
    w().desktopStartup()->hooks().closeMainWindow = [this] { w().close(); };
    w().windowShown(example("pal-prefabrykowany-40.pal"));
    EXPECT_EQ(r.questions.size(), 1);
    EXPECT_FALSE(w().isVisible());
    // The close wrote today's date, and the file named on the command line was not opened.
    EXPECT_EQ(settings.ReadString(settings::kSection, settings::kDate),
              TodayShortDate().toStdString());
    EXPECT_TRUE(w().documentCommands()->currentFile().empty());
}

TEST_P(NewVersionWindow, WithoutANewerVersionTheCommandLineFileIsOpened) {
    Recorded r;
    r.attach(*w().desktopStartup());
    w().windowShown(example("pal-prefabrykowany-40.pal"));
    EXPECT_TRUE(r.questions.isEmpty());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().documentCommands()->currentFile().filename(), "pal-prefabrykowany-40.pal");
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, NewVersionWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
