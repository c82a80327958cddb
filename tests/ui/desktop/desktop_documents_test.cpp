// Handing documents and addresses to the desktop, with a desktop of scripts on the PATH: what
// is opened, and the message that names the file and the reason when nothing can open it.
#include "ui/desktop/desktop_documents.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "tests/ui/fake_desktop.h"
#include "tests/ui/wait_for.h"

namespace tervana {
namespace {

using testing::FakeDesktop;

TEST(DesktopLauncher, OpensWhatTheDesktopHasAProgramForAndSaysWhyNotOtherwise) {
    // The fake desktop starts with no default programs, so each attempt before the setDefault
    // calls is refused with the reason for its type.
    FakeDesktop desktop;
    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("Instrukcja.pdf"));
    const QUrl manualUrl = QUrl::fromLocalFile(manual);
    const QUrl page(QStringLiteral("https://molvik.example/oferta"));
    QObject context;
    QStringList failures;
    // A launch returns a reason at once when it cannot start anything, and an empty string once
    // xdg-open was started; failures found later arrive through the callback, which is bound to
    // context.
    const DocumentLauncher launch =
        DesktopLauncher(&context, [&failures](const QUrl& url, const QString& reason) {
            failures << CannotOpenMessage(url, reason);
        });

    // Three refusals in turn: the file does not exist, then it exists but no PDF program is set,
    // then a web page with no browser. CannotOpenMessage words a local file and a web address
    // differently.
    EXPECT_EQ(CannotOpenMessage(manualUrl, launch(manualUrl)),
              QStringLiteral("Nie można otworzyć pliku ") + manual +
                  QStringLiteral(": plik nie istnieje."));
    QFile(manual).open(QIODevice::WriteOnly);
    EXPECT_EQ(CannotOpenMessage(manualUrl, launch(manualUrl)),
              QStringLiteral("Nie można otworzyć pliku ") + manual +
                  QStringLiteral(": brak programu do przeglądania PDF."));
    EXPECT_EQ(CannotOpenMessage(page, launch(page)),
              QStringLiteral("Nie można otworzyć strony https://molvik.example/oferta: brak "
                             "przeglądarki internetowej."));
    const QString drawing = dir.filePath(QStringLiteral("Pale.dwg"));
    QFile(drawing).open(QIODevice::WriteOnly);
    // A type with no program still gets a reason, naming its extension in capitals.
    EXPECT_EQ(launch(QUrl::fromLocalFile(drawing)),
              QStringLiteral("brak programu do otwierania plików DWG"));
    EXPECT_TRUE(desktop.log(0).isEmpty()) << "nothing was started";

    desktop.setDefault(QStringLiteral("application/pdf"), QStringLiteral("evince.desktop"),
                       QStringLiteral("evince"));
    desktop.setDefault(QStringLiteral("x-scheme-handler/https"),
                       QStringLiteral("firefox-esr.desktop"), QStringLiteral("firefox-esr"));
    // An empty result means xdg-open was started; the log shows it was given the local path, not
    // the file URL, while a web page is passed as its URL text.
    EXPECT_EQ(launch(manualUrl), QString());
    EXPECT_EQ(desktop.log(1), QStringList{QStringLiteral("xdg-open ") + manual});
    EXPECT_EQ(launch(page), QString());
    EXPECT_EQ(desktop.log(2).value(1), QStringLiteral("xdg-open ") + page.toString());
    // Gives a late failure report 300 ms to reach failures, so an empty list really means nothing
    // failed.
    QTest::qWait(300);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// NOTE: xdg-open was started and forgotten, so a program of the desktop that ended at once
// (a browser refusing to run for the system administrator) opened nothing without a word.
// xdg-open's status names what failed, while the window that asked is there to say it.
TEST(DesktopLauncher, SaysWhenTheProgramItStartedEndsInFailure) {
    FakeDesktop desktop;
    desktop.setDefault(QStringLiteral("x-scheme-handler/https"), QStringLiteral("chromium.desktop"),
                       QStringLiteral("chromium"));
    desktop.setDefault(QStringLiteral("application/pdf"), QStringLiteral("evince.desktop"),
                       QStringLiteral("evince"));
    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("Instrukcja.pdf"));
    QFile(manual).open(QIODevice::WriteOnly);
    const QUrl page(QStringLiteral("https://molvik.example/oferta"));
    struct Case {
        int status;
        QUrl url;
        QString message;
    } cases[] = {
        {4, page,
         QStringLiteral("Nie można otworzyć strony https://molvik.example/oferta: przeglądarka "
                        "internetowa chromium zakończyła działanie z błędem.")},
        {4, QUrl::fromLocalFile(manual),
         QStringLiteral("Nie można otworzyć pliku ") + manual +
             QStringLiteral(": program evince zakończył działanie z błędem.")},
        {3, page,
         QStringLiteral("Nie można otworzyć strony https://molvik.example/oferta: brak "
                        "przeglądarki internetowej.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The fake xdg-open ends with this status; the cases expect status 4 to name the default
        // program and status 3 to give the missing-browser reason.
        desktop.failOpening(c.status);
        // A fresh context is made on the heap for each case, so that it can be destroyed while a
        // launch is still pending.
        auto context = std::make_unique<QObject>();
        QStringList failures;
        const DocumentLauncher launch =
            DesktopLauncher(context.get(), [&failures](const QUrl& url, const QString& reason) {
                failures << CannotOpenMessage(url, reason);
            });
        // The exit status is known only after xdg-open ends, which is why the wait below allows up
        // to 5000 ms for the callback.
        EXPECT_EQ(launch(c.url), QString());  // started: what became of it comes later
        ASSERT_TRUE(testing::WaitFor([&] { return !failures.isEmpty(); }, 5000));
        EXPECT_EQ(failures, QStringList{c.message});
        // Gone with the window that asked: nothing is said.
        failures.clear();
        launch(c.url);
        // The context is destroyed right after the second launch; the callback must then stay
        // silent, so failures is still empty 300 ms later.
        context.reset();
        QTest::qWait(300);
        EXPECT_TRUE(failures.isEmpty());
    }
}

TEST(VisibleWorkbookPath, IsNamedAfterTheProjectBesideItAndNeverReplacesAFile) {
    QTemporaryDir dir;
    const QString documents = dir.filePath(QStringLiteral("Dokumenty"));
    // The workbook takes the name of the project file "hala.pal" plus the suffix, and it is placed
    // in the project's own folder rather than in documents.
    const WorkbookName detailed{(dir.filePath(QStringLiteral("hala.pal"))).toStdString(),
                                QStringLiteral("wyniki szczegółowe")};
    EXPECT_EQ(VisibleWorkbookPath(detailed, documents),
              dir.filePath(QStringLiteral("hala - wyniki szczegółowe.xlsx")));
    // With the plain name and " (2)" both taken, the next free number, 3, is chosen, so an
    // existing file is never overwritten.
    for (const char* taken :
         {"hala - wyniki szczegółowe.xlsx", "hala - wyniki szczegółowe (2).xlsx"})
        QFile(dir.filePath(QString::fromUtf8(taken))).open(QIODevice::WriteOnly);
    EXPECT_EQ(VisibleWorkbookPath(detailed, documents),
              dir.filePath(QStringLiteral("hala - wyniki szczegółowe (3).xlsx")));
    // With no project path, the workbook goes into the documents folder and is named by the suffix
    // alone.
    EXPECT_EQ(VisibleWorkbookPath({{}, QStringLiteral("wyniki")}, documents),
              documents + QStringLiteral("/wyniki.xlsx"));
}

}  // namespace
}  // namespace tervana
