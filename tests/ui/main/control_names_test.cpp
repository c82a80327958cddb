// The controls keep the names the program's design gives them, which the tests and the
// project's documents use to speak of them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "tests/ui/main_window_fixture.h"

namespace tervana {
namespace {

using ControlNames = MainWindowTest;

// Each control is looked up by name and by type, so a control with the right name but the wrong
// class counts as missing. The edit, grid and list checks use EXPECT, so every missing name is
// reported in one run. The button checks use ASSERT, because the test reads the text of the button
// it finds.
TEST_P(ControlNames, EveryNamedControlIsThereWithItsCaption) {
    // Every name from Edit1 through Edit17 must resolve to a QLineEdit, and each failure message
    // names the control.
    for (int i = 1; i <= 17; ++i) {
        // Numbers are appended without padding; for example, i = 12 gives "Edit12".
        const QByteArray name = "Edit" + QByteArray::number(i);
        EXPECT_NE(w().findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr) << name.data();
    }
    for (const char* grid : {"DBGrid1", "DBGrid2", "DBGrid3"})
        EXPECT_NE(w().findChild<QTableView*>(QString::fromLatin1(grid)), nullptr) << grid;
    for (const char* list : {"ComboBox1", "ComboBox2"})
        EXPECT_NE(w().findChild<QComboBox*>(QString::fromLatin1(list)), nullptr) << list;
    // Captions are compared exactly after UTF-8 decoding, so the Polish letters must match.
    // RadioButton6 and RadioButton10 share a caption, so only their names tell them apart.
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"RadioButton5", "Brak świeżego nasypu"},
        {"RadioButton6", "Liczba warstw gruntu"},
        {"RadioButton9", "Brak tarcia negatywnego"},
        {"RadioButton10", "Liczba warstw gruntu"},
        {"RadioButton20", "Brak wody gruntowej"},
        {"RadioButton21", "Poziom ustabilizowanego"},
        {"RadioButton8", "Pal pojedynczy"},
        {"RadioButton7", "Grupa pali"},
        {"RadioButton12", "1 palu (m=0.7)"},
        {"RadioButton13", "2 palach (m=0.8)"},
        {"RadioButton14", "większej liczbie pali (m=0.9)"},
        {"RadioButton19", "m=1.0"},
        {"RadioButton15",
         "Gdy występuje tarcie negatywne lub warstwy nienośne bezpośrednio od poziomu terenu"},
        {"RadioButton16", "Dla spągu każdej nienośnej warstwy gruntu"},
        {"RadioButton17", "Przyjęty poziom interpolacji"},
        {"RadioButton11", "Oblicz nośność pala dla całego zdefiniowanego podłoża gruntowego"},
        {"RadioButton3", "Oblicz nośność pala dla długości z przedziału od"},
        {"RadioButton4", "Oblicz długość pala dla określonej nośności:"},
        {"CheckBox1", "Wymagana nośność pala pojedynczego na wciskanie Nt"},
        {"CheckBox2", "Wymagana nośność pala pojedynczego na wyciąganie Nw"},
        {"BitBtn2", "Wykonaj obliczenia nośności"},
    };
    for (const auto& b : buttons) {
        auto* button = w().findChild<QAbstractButton*>(QString::fromLatin1(b.name));
        // Stops the test before text() would be called on a button that was not found.
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
    }
    // CheckBox3 is checked by its accessible name, not by the text on the control.
    auto* analysis = w().findChild<QAbstractButton*>(QStringLiteral("CheckBox3"));
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->accessibleName(),
              QStringLiteral("Wykonaj analizę warunków normowych dotyczących minimalnego "
                             "zagłębienia pala w warstwie nośnej oraz warunków geotechnicznych "
                             "pod podstawą pala"));
    // RadioButton19 must exist but stay hidden. This line dereferences it without a null check, so
    // it relies on the ASSERT in the loop above.
    EXPECT_FALSE(w().findChild<QAbstractButton*>(QStringLiteral("RadioButton19"))->isVisible());
}

// The suite runs once, with '.' as its only parameter.
INSTANTIATE_TEST_SUITE_P(Point, ControlNames, ::testing::Values('.'));

}  // namespace
}  // namespace tervana
