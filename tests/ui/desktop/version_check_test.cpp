// The daily version check against a web server on 127.0.0.1 started by the test, and the
// offer of a newer version once the window is on screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "files/version_info.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/local_http_server.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/ui/wait_for.h"
#include "ui/desktop/desktop_startup.h"
#include "ui/desktop/version_check.h"
#include "ui/main/document_commands.h"

namespace tervana {
namespace {

using testing::WaitFor;

using testing::LocalHttpServer;

// The fixed "today" in day.month.year form that every check is handed, so no result depends on the
// clock; "14.12.2026" is used below as the following day.
constexpr const char* kToday = "13.12.2026";

// Each instance owns a fresh temporary folder with its own setup.ini. The folder is declared first
// so it exists before the file member uses its path. get returns "-" for a missing key, so an
// expected "-" means nothing was stored.
struct Settings {
    QTemporaryDir dir;
    SettingsFile file{(dir.path() + QStringLiteral("/setup.ini")).toStdString()};
    std::string get(const char* key) const { return file.ReadString(settings::kSection, key, "-"); }
};

// What one check ended with.
struct Ended {
    // succeeded and failed are set only by the two signals connected in Track; any() is the
    // condition the tests wait on.
    bool succeeded = false;
    bool failed = false;
    QString mail, reason;
    bool any() const { return succeeded || failed; }
};

// Both lambdas capture ended by reference, so ended must stay alive for as long as check can still
// emit either signal.
void Track(VersionCheck& check, Ended& ended) {
    QObject::connect(&check, &VersionCheck::succeeded, [&ended](const QString& mail) {
        ended.succeeded = true;
        ended.mail = mail;
    });
    QObject::connect(&check, &VersionCheck::failed, [&ended](const QString& reason) {
        ended.failed = true;
        ended.reason = reason;
    });
}

// Each case serves one response and checks the signal, the stored VERSION, LINK and MAIL, and
// NewerVersionAvailable. In "newer", a comma version with CRLF lines is stored as "3.1". In "too
// long", the body is kMaxBytes plus the four bytes of "3.1\n", so it is over the limit and fails.
// "same" (3.0) is not newer while 3.1 is.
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
    // A new server and settings file per case keep request counts and stored values from leaking
    // into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        server.respond(c.status, c.body);
        Settings s;
        s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
        VersionCheck check(s.file);
        Ended ended;
        Track(check, ended);
        // No DATE is stored and an address is present, so the check is due and starts at once; the
        // answer only comes through the event loop.
        ASSERT_TRUE(check.startIfDue(QString::fromLatin1(kToday)));
        EXPECT_TRUE(check.running());
        ASSERT_TRUE(WaitFor([&] { return ended.any(); }));
        EXPECT_FALSE(check.running());
        // One request per check, also when it fails: nothing is retried.
        EXPECT_EQ(server.requests(), 1);
        EXPECT_EQ(ended.succeeded, c.stored);
        EXPECT_EQ(ended.failed, !c.stored);
        // On failure the settings keep their earlier state, here the missing "-", rather than
        // partial values.
        EXPECT_EQ(s.get(settings::kVersion), c.v);
        EXPECT_EQ(s.get(settings::kLink), c.link);
        EXPECT_EQ(s.get(settings::kMail), c.stored ? "biuro@molvik.example" : "-");
        EXPECT_EQ(ended.mail, c.stored ? QStringLiteral("biuro@molvik.example") : QString());
        // NewerVersionAvailable reads the stored version from the settings file, not from the
        // check object.
        EXPECT_EQ(NewerVersionAvailable(s.file), c.newer);
    }
}

// The reason names the server and what went wrong, in words that fit the system.
TEST(VersionCheck, AFailureSaysWhichServerAndWhy) {
    // The server below is created and destroyed inside the block, so its port is known but nothing
    // listens on it, which yields a refused connection.
    quint16 closedPort;
    {
        LocalHttpServer gone;
        closedPort = gone.serverPort();
    }
    LocalHttpServer silent, missing, html;
    // A status of 0 makes the server accept the request and never answer, so this case ends by the
    // timeout set below.
    silent.respond(0, {});
    missing.respond(404, "3.1\n");
    html.respond(200, "<html>Brak dost\xc4\x99pu</html>\n");
    // Each address comes with the exact reason expected. The last two are rejected without a
    // request: a file: address, and a host starting with a hyphen. Their reason quotes the address
    // and names the VERSION_URL key.
    const struct {
        QString address;
        const char* reason;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/wersja.txt").arg(closedPort),
         "serwer 127.0.0.1 odmówił połączenia"},
        {silent.url(), "serwer 127.0.0.1 nie odpowiada"},
        {missing.url(), "serwer 127.0.0.1 odpowiedział błędem HTTP 404"},
        {html.url(), "serwer 127.0.0.1 nie przysłał informacji o wersji programu"},
        {QStringLiteral("file:///etc/hostname"),
         "adres „file:///etc/hostname” (VERSION_URL) nie jest adresem strony internetowej"},
        {QStringLiteral("http://-x/"),
         "adres „http://-x/” (VERSION_URL) nie jest adresem strony internetowej"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        Settings s;
        s.file.WriteString(settings::kSection, settings::kVersionUrl, c.address.toStdString());
        VersionCheck check(s.file);
        // A short timeout keeps the silent-server case from slowing the loop.
        check.setTimeout(300);
        Ended ended;
        Track(check, ended);
        ASSERT_TRUE(check.startIfDue(QString::fromLatin1(kToday)));
        ASSERT_TRUE(WaitFor([&] { return ended.any(); }));
        EXPECT_TRUE(ended.failed);
        EXPECT_EQ(ended.reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(s.get(settings::kVersion), "-");
    }
    // The full message wraps the reason after a fixed prefix and ends it with a full stop.
    EXPECT_EQ(VersionCheckFailedMessage(QStringLiteral("serwer molvik.example nie odpowiada")),
              QStringLiteral("Nie można sprawdzić dostępności nowej wersji: serwer "
                             "molvik.example nie odpowiada."));
}

// NOTE: a server that sent its answer a byte now and then kept the check running for
// minutes without a word, as its download never stalled. The whole download has a limit.
TEST(VersionCheck, AServerThatTricklesItsAnswerIsGivenUpAfterABoundedWait) {
    LocalHttpServer server;
    // The body is sent a little at a time, so the download keeps moving and the per-read timeout
    // alone would not end it.
    server.trickle("3.1\nbiuro@molvik.example\nhttps://molvik.example/t31\n", 200);
    Settings s;
    s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
    VersionCheck check(s.file);
    check.setTimeout(500);
    // The overall deadline, far below the time the trickled answer would take, is what must end
    // this check.
    check.setDeadline(1500);
    Ended ended;
    Track(check, ended);
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(check.startIfDue(QString::fromLatin1(kToday)));
    ASSERT_TRUE(WaitFor([&] { return ended.any(); }, 6000));
    // Finishing well under 5000 shows the deadline ended the download, not its slow completion.
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_TRUE(ended.failed);
    // A download cut off by the deadline is reported with the same reason as a server that does
    // not answer.
    EXPECT_EQ(ended.reason, QStringLiteral("serwer 127.0.0.1 nie odpowiada"));
    EXPECT_EQ(s.get(settings::kVersion), "-");
}

// NOTE: a long second line once came back as a MAIL the settings reader refused, after which
// the next write kept only its own key. The values are bounded before they are stored.
TEST(VersionCheck, AnOversizedAnswerLeavesTheSettingsReadable) {
    LocalHttpServer server;
    // "99.0\n" is 5 bytes and the rest 65531, 65536 in all, exactly kMaxBytes. So an answer at the
    // limit is accepted, unlike the "too long" case above.
    const QByteArray answer = "99.0\n" + QByteArray(65531, 'x');
    ASSERT_EQ(answer.size(), VersionCheck::kMaxBytes);
    server.respond(200, answer);
    Settings s;
    // Unrelated keys are written first so the test can show they survive the oversized answer.
    s.file.WriteInteger(settings::kSection, settings::kPrecision, 1);
    s.file.WriteString(settings::kCoefficientSection, "Sp_SP_MIEK", "0.90");
    s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
    VersionCheck check(s.file);
    Ended ended;
    Track(check, ended);
    ASSERT_TRUE(check.startIfDue(QString::fromLatin1(kToday)));
    ASSERT_TRUE(WaitFor([&] { return ended.any(); }));
    ASSERT_TRUE(ended.succeeded);
    EXPECT_EQ(s.get(settings::kVersion), "99.0");
    // The oversized second line is not stored as MAIL; it is left empty, and so is LINK, which has
    // no third line.
    EXPECT_EQ(s.get(settings::kMail), "");
    EXPECT_EQ(s.get(settings::kLink), "");
    // With LINK empty, InstallerAddress falls back to the default installer link.
    EXPECT_EQ(InstallerAddress(s.file), settings::kDefaultInstallerLink);
    // The file reads back whole, and the next write keeps every key.
    s.file.WriteString(settings::kSection, settings::kDate, kToday);
    // After a further write, keys written before the check still read back, so the file stayed
    // whole.
    EXPECT_EQ(ReadPrecision(s.file, 0), 1);
    EXPECT_EQ(s.file.ReadString(settings::kCoefficientSection, "Sp_SP_MIEK"), "0.90");
    EXPECT_EQ(s.get(settings::kVersionUrl), server.url().toStdString());
}

// The order matters. Without VERSION_URL nothing starts. With DATE already today nothing starts.
// The next day one check starts, and a second call while it runs is refused.
TEST(VersionCheck, RunsOnlyOnceADayAndOnlyWithAnAddress) {
    LocalHttpServer server;
    server.respond(200, "3.1\n\n\n");
    Settings s;
    VersionCheck check(s.file);
    EXPECT_FALSE(check.startIfDue(QString::fromLatin1(kToday)));  // no address: nothing asked
    s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
    s.file.WriteString(settings::kSection, settings::kDate, kToday);
    EXPECT_FALSE(check.startIfDue(QString::fromLatin1(kToday)));  // already today
    // Lets any request that might have been sent reach the server before the count of zero is
    // taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(check.startIfDue(QStringLiteral("14.12.2026")));   // the next day
    EXPECT_FALSE(check.startIfDue(QStringLiteral("14.12.2026")));  // one at a time
    ASSERT_TRUE(WaitFor([&] { return !check.running(); }));
    EXPECT_EQ(server.requests(), 1);
    // "3.1\n\n\n" carries an empty mail and link, and it still counts as a success that stores the
    // version.
    EXPECT_EQ(s.get(settings::kVersion), "3.1");
}

// The start-up side with its message boxes and browser recorded.
struct Recorded {
    // warnings keeps "title: text". answerOk is what every OK/Cancel question returns. With opens
    // false, the browser hook returns an error text instead of the empty string that means
    // success.
    QStringList warnings, questions, opened;
    bool answerOk = true;
    bool opens = true;
    // The hooks capture this, so a Recorded must outlive any call the startup makes through them.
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
            return opens ? QString() : QStringLiteral("brak przeglądarki internetowej");
        };
    }
};

// NOTE: the offer once closed the program whatever the answer, at every start, offline
// too, so that a user without the new version could no longer work. Now OK opens the page
// and the program goes on, Cancel goes on, and the offer comes at most once a day.
TEST(NewVersionOffer, ComesOnceADayAndTheProgramGoesOnWhateverTheAnswer) {
    // A link with a file: address or an invalid host is replaced by the default installer link
    // when opened. Versions 3.0 and 2.9 are not offered, and nullptr means no version info is
    // stored at all.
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
        {"3.1", "http://-x/", true, true, settings::kDefaultInstallerLink},
        {"3.0", "https://molvik.example/t30", true, false, nullptr},
        {"2.9", "https://molvik.example/t29", true, false, nullptr},
        {nullptr, nullptr, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v ? std::string(c.v) + " " + c.link : "no V");
        Settings s;
        if (c.v)
            StoreVersionInfo(s.file, {c.v, "", c.link});
        // Asked at the first start of a day only.
        const std::pair<const char*, bool> starts[] = {
            {kToday, true}, {kToday, false}, {"14.12.2026", true}};
        // A new window and startup per start, so only the shared settings file can carry the
        // memory of an earlier offer.
        for (auto [day, firstOfTheDay] : starts) {
            SCOPED_TRACE(day);
            QWidget window;
            DesktopStartup startup(s.file, &window);
            Recorded r;
            r.answerOk = c.answerOk;
            r.attach(startup);
            startup.atCreation(QString::fromLatin1(day), {}, {});
            EXPECT_TRUE(r.questions.isEmpty());  // nothing before the window is shown
            startup.windowShown();
            // A Cancel answer asks but opens nothing; an OK answer opens the link, or its
            // replacement, and no warning appears either way.
            const bool asked = c.offered && firstOfTheDay;
            EXPECT_EQ(r.questions, asked ? QStringList{NewVersionQuestion(QString::fromUtf8(c.v))}
                                         : QStringList{});
            EXPECT_EQ(r.opened,
                      asked && c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList{});
            EXPECT_TRUE(r.warnings.isEmpty());
        }
    }
}

// When the browser hook reports an error, the warning names the page and appends that error.
TEST(NewVersionOffer, APageTheDesktopCannotOpenIsNamed) {
    Settings s;
    StoreVersionInfo(s.file, {"3.1", "", "https://molvik.example/t31"});
    QWidget window;
    DesktopStartup startup(s.file, &window);
    Recorded r;
    r.opens = false;
    r.attach(startup);
    startup.atCreation(QString::fromLatin1(kToday), {}, {});
    startup.windowShown();
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral(
                              "Tervana Molvik: Nie można otworzyć strony pobierania nowej "
                              "wersji programu https://molvik.example/t31: brak przeglądarki "
                              "internetowej.")});
}

// NOTE: a browser the desktop names but that ends at once (one that refuses to run for the
// system administrator, say) left OK doing nothing without a word.
TEST(NewVersionOffer, ABrowserThatEndsInFailureIsNamed) {
    // The fake desktop names a default https handler and makes opening fail, so the failure shows
    // up only after the open command has run.
    testing::FakeDesktop desktop;
    desktop.setDefault(QStringLiteral("x-scheme-handler/https"), QStringLiteral("chromium.desktop"),
                       QStringLiteral("chromium"));
    desktop.failOpening(4);
    Settings s;
    StoreVersionInfo(s.file, {"3.1", "", "https://molvik.example/t31"});
    QWidget window;
    DesktopStartup startup(s.file, &window);
    QStringList warnings;
    startup.hooks().warn = [&warnings](const QString& title, const QString& text) {
        warnings << title + QStringLiteral(": ") + text;
    };
    startup.hooks().askOkCancel = [](const QString&) { return true; };
    startup.atCreation(QString::fromLatin1(kToday), {}, {});
    startup.windowShown();
    // The page is opened through xdg-open with the stored link.
    EXPECT_EQ(desktop.log(1).value(0), QStringLiteral("xdg-open https://molvik.example/t31"));
    // The browser's failure is reported later, so the test waits for the warning rather than
    // checking at once.
    ASSERT_TRUE(WaitFor([&] { return !warnings.isEmpty(); }));
    EXPECT_EQ(warnings, QStringList{QStringLiteral(
                            "Tervana Molvik: Nie można otworzyć strony pobierania nowej wersji "
                            "programu https://molvik.example/t31: przeglądarka internetowa "
                            "chromium zakończyła działanie z błędem.")});
}

// DATE is yesterday, so the check starts in atCreation and is still running when the window is
// shown. The offer or warning must come once it ends.
TEST(NewVersionOffer, WaitsForACheckStillRunningAndNamesTheServerWhenItFails) {
    struct Case {
        int status;
        QByteArray body;
        const char* warning;
        bool offered;
    } cases[] = {
        {200, "3.2\nDział wsparcia\nhttps://molvik.example/t32\n", nullptr, true},
        {200, "3.0\nDział wsparcia\nhttps://molvik.example/t30\n", nullptr, false},
        {500, "",
         "Tervana Molvik: Nie można sprawdzić dostępności nowej wersji: serwer 127.0.0.1 "
         "odpowiedział błędem HTTP 500.",
         false},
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
        startup.atCreation(QString::fromLatin1(kToday), {}, {});
        // The check must still be running here; otherwise this test would not cover an answer that
        // arrives after windowShown.
        ASSERT_TRUE(startup.versionCheck()->running());
        startup.windowShown();  // the window goes on; the answer comes later
        EXPECT_TRUE(r.questions.isEmpty());
        ASSERT_TRUE(WaitFor([&] { return !startup.versionCheck()->running(); }));
        // Lets any handlers queued when the check ended run before the warnings and questions are
        // counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(r.warnings,
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{});
        EXPECT_EQ(r.questions.size(), c.offered ? 1 : 0);
        // mail() comes from the second line of a successful answer and stays empty after a
        // failure.
        EXPECT_EQ(startup.mail(), c.warning ? QString() : QStringLiteral("Dział wsparcia"));
    }
}

// The server never answers, and the block ends while the request is still open.
TEST(NewVersionOffer, AProgramClosedDuringTheCheckEndsWithoutAMessage) {
    LocalHttpServer server;
    server.respond(0, {});  // the server never answers
    Settings s;
    s.file.WriteString(settings::kSection, settings::kVersionUrl, server.url().toStdString());
    // Declared outside the block so the hooks' captured pointer stays valid after the window and
    // startup go.
    Recorded r;
    {
        QWidget window;
        auto* startup = new DesktopStartup(s.file, &window);
        r.attach(*startup);
        startup->atCreation(QString::fromLatin1(kToday), {}, {});
        // Waiting until the server has the request ensures the check is in flight when the block
        // ends.
        ASSERT_TRUE(WaitFor([&] { return server.requests() == 1; }));
        startup->windowShown();
    }
    // Gives any late signal from the ended check a chance to arrive before the test checks that
    // nothing was shown or stored.
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.warnings.isEmpty());
    EXPECT_TRUE(r.questions.isEmpty());
    EXPECT_EQ(s.get(settings::kVersion), "-");
}

// A settings file the program cannot read is kept aside at start-up and the user told once;
// the program then works with the defaults and writes a new file.
TEST(DesktopStartupSettings, AnUnreadableFileIsKeptAsideAndTheUserToldOnce) {
    Settings s;
    // The MAIL value of 70000 bytes makes the file unreadable to the settings reader.
    const QByteArray damaged = "[USTAWIENIA]\r\nPRECISION=1\r\nMAIL=" + QByteArray(70000, 'x');
    {
        QFile f(QString::fromStdString(s.file.path().string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // Two starts: the first must warn once and name the backup setup.ini.bak; the second finds a
    // readable new file and stays silent.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        QWidget window;
        DesktopStartup startup(s.file, &window);
        Recorded r;
        r.attach(startup);
        startup.atCreation(QString::fromLatin1(kToday), {}, {});
        if (start == 1) {
            ASSERT_EQ(r.warnings.size(), 1);
            EXPECT_TRUE(
                r.warnings[0].contains(QStringLiteral("Nie można odczytać pliku ustawień")));
            EXPECT_TRUE(r.warnings[0].contains(QStringLiteral("setup.ini.bak")));
        } else {
            EXPECT_TRUE(r.warnings.isEmpty());
        }
        // Stands for the write made at exit, which creates the new file with default values.
        s.file.WriteString(settings::kSection, settings::kDate, kToday);  // the exit
    }
    // The backup holds the damaged bytes unchanged.
    QFile kept(QString::fromStdString(s.file.path().string()) + QStringLiteral(".bak"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}

using NewVersionWindow = MainWindowTest;

// The settings file is placed in the fixture's folder, so the window's startup reads the stored
// version. After the offer, the page opens, the window stays visible and the file given at start
// is still opened.
TEST_P(NewVersionWindow, AfterTheOfferTheWindowStaysAndTheCommandLineFileIsOpened) {
    const SettingsFile settings((dir_.path() + QStringLiteral("/setup.ini")).toStdString());
    StoreVersionInfo(settings, {"3.1", "", "https://molvik.example/t31"});
    Recorded r;
    r.attach(*w().desktopStartup());
    w().windowShown(example("pal-prefabrykowany-40.pal"));
    EXPECT_EQ(r.questions.size(), 1);
    EXPECT_EQ(r.opened, QStringList{QStringLiteral("https://molvik.example/t31")});
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().documentCommands()->currentFile().filename(), "pal-prefabrykowany-40.pal");
}

// With no stored version, nothing is asked and the file given at start is opened.
TEST_P(NewVersionWindow, WithoutANewerVersionTheCommandLineFileIsOpened) {
    Recorded r;
    r.attach(*w().desktopStartup());
    w().windowShown(example("pal-prefabrykowany-40.pal"));
    EXPECT_TRUE(r.questions.isEmpty());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().documentCommands()->currentFile().filename(), "pal-prefabrykowany-40.pal");
}

// Both window tests run once with '.' and once with ',' as the separator.
INSTANTIATE_TEST_SUITE_P(BothSeparators, NewVersionWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
