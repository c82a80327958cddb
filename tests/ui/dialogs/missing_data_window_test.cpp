// The window "Niepełne dane": lists what was refused, stays on top, never blocks, and
// closes with OK or Esc.
#include "ui/dialogs/missing_data_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "tests/ui/typing.h"

namespace tervana {
namespace {

// Shared by the tests. The first entry is long and holds commas and a decimal, and it must come
// back as one entry, not split.
const std::vector<std::string> kTwoMessages = {
    "Warstwy gruntu nr 1 i 2 posiadają jednakowy stopień zagęszczenia ID=0,50 natomiast "
    "różne opory q i t. Należy zróżnicować ID dla sąsiednich warstw gruntu.",
    "Błędne parametry podłoża gruntowego."};

// With no RefusalKind argument the window uses the "Niepełne dane" title and caption, the same as
// RefusalKind::Missing in the next test.
TEST(MissingDataWindow, ListsEachMessageOnItsOwnLineAndReplacesTheListEachTime) {
    MissingDataWindow window;
    // This first list must be gone after the second call, because each call replaces the list and
    // does not append to it.
    window.showMessages({"Określ rodzaj pala.", "stara"});
    window.showMessages(kTwoMessages);
    EXPECT_EQ(window.messages(), (QStringList{QString::fromStdString(kTwoMessages[0]),
                                              QString::fromStdString(kTwoMessages[1])}));
    EXPECT_EQ(window.windowTitle(), "Niepełne dane");
    QStringList captions;
    for (QLabel* l : window.findChildren<QLabel*>())
        captions << l->text();
    EXPECT_TRUE(captions.contains("Należy uzupełnić następujące dane:"));
    // An empty list clears the window; it does not keep the previous messages.
    window.showMessages({});
    EXPECT_TRUE(window.messages().isEmpty());
}

// NOTE: the window was titled "Niepełne dane" for data given wrong as well.
TEST(MissingDataWindow, IsTitledForWhatItHolds) {
    MissingDataWindow window;
    // The "caption" label is looked up on each call, so every check reads the text left by the
    // latest showMessages.
    const auto caption = [&] { return window.findChild<QLabel*>("caption")->text(); };
    window.showMessages(kTwoMessages, RefusalKind::Wrong);
    EXPECT_EQ(window.windowTitle(), "Błędne dane");
    EXPECT_EQ(caption(), "Należy poprawić następujące dane:");
    window.showMessages(kTwoMessages, RefusalKind::MissingAndWrong);
    EXPECT_EQ(window.windowTitle(), "Niepełne i błędne dane");
    EXPECT_EQ(caption(), "Należy uzupełnić lub poprawić następujące dane:");
    window.showMessages({"Określ rodzaj pala."}, RefusalKind::Missing);
    EXPECT_EQ(window.windowTitle(), "Niepełne dane");
    EXPECT_EQ(caption(), "Należy uzupełnić następujące dane:");
}

// showMessages() itself makes the window visible. The window is not modal, nothing becomes the
// application's modal widget, and the main window stays usable. The window is centred on its
// screen's available area to within 1 pixel, which allows for halving odd sizes.
TEST(MissingDataWindow, OpensCentredOnTopWithoutBlockingTheMainWindow) {
    QWidget mainWindow;
    mainWindow.show();
    MissingDataWindow window(&mainWindow);
    window.showMessages(kTwoMessages);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 1);
}

TEST(MissingDataWindow, ClosesWithOkOrEscOnTheWindowOrTheButton) {
    MissingDataWindow window;
    auto* ok = window.findChild<QPushButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // Each way is tried on a freshly shown window: clicking OK, Esc sent to the window, and Esc
    // sent to the button.
    const std::vector<std::function<void()>> ways = {
        [&] { ok->click(); },
        [&] { testing::PressKey(&window, Qt::Key_Escape); },
        [&] { testing::PressKey(ok, Qt::Key_Escape); },
    };
    for (const auto& close : ways) {
        window.showMessages(kTwoMessages);
        ASSERT_TRUE(window.isVisible());
        close();
        EXPECT_FALSE(window.isVisible());
    }
}

}  // namespace
}  // namespace tervana
