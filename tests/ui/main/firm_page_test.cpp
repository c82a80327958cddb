// The firm's page: each link panel opens its own address, the picture the home page on a
// double click; the look under the mouse changes without opening anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include "files/web_addresses.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/wait_for.h"
#include "ui/main/page_firm.h"

namespace tervana {
namespace {

// Sends one synthetic left-button event at the widget's centre through sendEvent, so it is handled
// before the call returns. A release reports no buttons held; a press or double click reports the
// left button held.
void Mouse(QWidget* w, QEvent::Type type) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The panels are matched to web::kFirmLinks in order, as LinkPanel1, LinkPanel2 and so on.
TEST(FirmPage, EachPanelOpensItsAddressAndThePictureTheHomePage) {
    QWidget parent;
    auto* page = new FirmPage(&parent);
    page->resize(420, 600);
    parent.show();
    QStringList opened;
    // The launcher is replaced by one that records each URL and returns an empty string, so no
    // browser starts.
    page->setDocumentLauncher([&opened](const QUrl& u) {
        opened << u.toString();
        return QString();
    });
    int n = 0;
    for (const web::LinkPanel& link : web::kFirmLinks) {
        // n is incremented before it is used, so the first panel looked up is LinkPanel1.
        auto* panel = page->findChild<QLabel*>(QStringLiteral("LinkPanel%1").arg(++n));
        ASSERT_NE(panel, nullptr) << n;
        EXPECT_EQ(panel->text(), QStringLiteral("     ") + QString::fromUtf8(link.label));
        // Entering the panel must change its prefix from five spaces to "  ›  " and must not open
        // anything.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(panel, &enter);
        EXPECT_TRUE(panel->text().startsWith(QStringLiteral("  \u203A  ")));
        EXPECT_TRUE(opened.isEmpty());
        Mouse(panel, QEvent::MouseButtonPress);
        Mouse(panel, QEvent::MouseButtonRelease);
        // A press followed by a release must open exactly one address. takeFirst empties the list
        // again, so the next panel's isEmpty check holds.
        ASSERT_EQ(opened.size(), 1) << link.label;
        EXPECT_EQ(opened.takeFirst(), QString::fromUtf8(link.address));
    }
    // The count of links is fixed at 11, so adding or removing a link means updating this number.
    EXPECT_EQ(n, 11);

    auto* picture = page->findChild<QLabel*>(QStringLiteral("FirmPicture"));
    ASSERT_NE(picture, nullptr);
    Mouse(picture, QEvent::MouseButtonPress);
    Mouse(picture, QEvent::MouseButtonRelease);
    // Only a double click on the picture opens the home page.
    EXPECT_TRUE(opened.isEmpty());  // a single click opens nothing
    Mouse(picture, QEvent::MouseButtonDblClick);
    EXPECT_EQ(opened, QStringList{QString::fromUtf8(web::kHomePage)});
}

// NOTE: with a browser that ended at once, a link did nothing without a word.
TEST(FirmPage, ALinkNoBrowserOpensSaysSoOverTheWindow) {
    // The default https handler is set to chromium, and opening is set to fail.
    testing::FakeDesktop desktop;
    desktop.setDefault(QStringLiteral("x-scheme-handler/https"), QStringLiteral("chromium.desktop"),
                       QStringLiteral("chromium"));
    desktop.failOpening(4);
    QWidget window;
    auto* page = new FirmPage(&window);
    window.show();
    QStringList boxes;
    // Every 20 ms this timer looks for an active modal message box, records its text and accepts
    // it, so the box cannot block the test.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->accept();
        }
    });
    answer.start(20);
    page->openAddress(web::kHomePage);
    // Waits until a box has been recorded or the 5000 limit passes.
    ASSERT_TRUE(testing::WaitFor([&] { return !boxes.isEmpty(); }, 5000));
    // The message names the page and the browser command "chromium" that was set as the default
    // above.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Nie można otworzyć strony ") +
                                 QString::fromUtf8(web::kHomePage) +
                                 QStringLiteral(": przeglądarka internetowa chromium "
                                                "zakończyła działanie z błędem.")});
}

// The placeholders stay on the reserved documentation domain until the firm's real pages
// replace them all at once.
TEST(FirmPage, EveryAddressIsAWebPageOnAReservedDocumentationDomain) {
    // The four fixed addresses are checked together with every panel's address.
    std::vector<const char*> addresses{web::kHomePage, web::kProgramInstaller,
                                       web::kStiffnessExchangePage, web::kStiffnessInstaller};
    for (const web::LinkPanel& link : web::kFirmLinks)
        addresses.push_back(link.address);
    for (const char* address : addresses) {
        // In StrictMode, a parsing error makes isValid() return false instead of being tolerated.
        // Each host must also end in ".example".
        const QUrl url(QString::fromUtf8(address), QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << address;
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(url.host().endsWith(QStringLiteral(".example"))) << address;
    }
}

}  // namespace
}  // namespace tervana
