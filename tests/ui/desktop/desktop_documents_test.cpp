// Handing documents and addresses to the desktop, with a desktop of scripts on the PATH: what
// is opened, and the message that names the file and the reason when nothing can open it.
#include "ui/desktop/desktop_documents.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/fake_desktop.h"

namespace tervana {
namespace {

using testing::FakeDesktop;

TEST(DesktopLauncher, OpensWhatTheDesktopHasAProgramForAndSaysWhyNotOtherwise) {
    FakeDesktop desktop;
    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("Instrukcja.pdf"));
    const QUrl manualUrl = QUrl::fromLocalFile(manual);
    const QUrl page(QStringLiteral("https://molvik.example/oferta"));
    const DocumentLauncher launch = DesktopLauncher();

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
    EXPECT_EQ(launch(QUrl::fromLocalFile(drawing)),
              QStringLiteral("brak programu do otwierania plików DWG"));
    EXPECT_TRUE(desktop.log(0).isEmpty()) << "nothing was started";

    desktop.setDefault(QStringLiteral("application/pdf"), QStringLiteral("evince.desktop"),
                       QStringLiteral("evince"));
    desktop.setDefault(QStringLiteral("x-scheme-handler/https"),
                       QStringLiteral("firefox-esr.desktop"), QStringLiteral("firefox-esr"));
    EXPECT_EQ(launch(manualUrl), QString());
    EXPECT_EQ(desktop.log(1), QStringList{QStringLiteral("xdg-open ") + manual});
    EXPECT_EQ(launch(page), QString());
    EXPECT_EQ(desktop.log(2).value(1), QStringLiteral("xdg-open ") + page.toString());
}

TEST(VisibleWorkbookPath, IsNamedAfterTheProjectBesideItAndNeverReplacesAFile) {
    QTemporaryDir dir;
    const QString documents = dir.filePath(QStringLiteral("Dokumenty"));
    const WorkbookName detailed{(dir.filePath(QStringLiteral("hala.pal"))).toStdString(),
                                QStringLiteral("wyniki szczegółowe")};
    EXPECT_EQ(VisibleWorkbookPath(detailed, documents),
              dir.filePath(QStringLiteral("hala - wyniki szczegółowe.xlsx")));
    for (const char* taken :
         {"hala - wyniki szczegółowe.xlsx", "hala - wyniki szczegółowe (2).xlsx"})
        QFile(dir.filePath(QString::fromUtf8(taken))).open(QIODevice::WriteOnly);
    EXPECT_EQ(VisibleWorkbookPath(detailed, documents),
              dir.filePath(QStringLiteral("hala - wyniki szczegółowe (3).xlsx")));
    EXPECT_EQ(VisibleWorkbookPath({{}, QStringLiteral("wyniki")}, documents),
              documents + QStringLiteral("/wyniki.xlsx"));
}

}  // namespace
}  // namespace tervana
