// The soil-layer grid of the page "Dane": the three layer commands and typing into cells.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <functional>

#include "tests/ui/main_window_fixture.h"
#include "ui/main/grid_views.h"

namespace tervana {
namespace {

class LayerCommands : public MainWindowTest {
protected:
    // Layers named after their letters, bottoms 1, 2, 3 … m.
    void layers(std::initializer_list<const char*> names) {
        Project& p = w().project();
        p.layers.clear();
        double h = 1.0;
        for (const char* n : names) {
            AppendLayer(p);
            p.layers.back().Nazwa = n;
            p.layers.back().H = h++;
        }
        w().showProject();
    }
    void selectRow(int row) {
        auto* grid = find<QTableView>("DBGrid1");
        grid->setCurrentIndex(grid->model()->index(row, 2));
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const InputRow& r : w().project().layers)
            out.push_back(r.Nazwa.value_or(""));
        return out;
    }
    void expectNumberedInOrder() {
        const auto& ls = w().project().layers;
        for (std::size_t i = 0; i < ls.size(); ++i)
            EXPECT_EQ(ls[i].Nr, static_cast<int>(i + 1));
    }
    int currentRow() { return find<QTableView>("DBGrid1")->currentIndex().row(); }
    // "Usuń warstwę", answered "Tak".
    void clickDelete() {
        answerQuestion(true, [&] { find<QPushButton>("DeleteLayerButton")->click(); });
    }
};

TEST_P(LayerCommands, InsertingAtLayerTwoOfThreePutsAnEmptyLayerAboveIt) {
    layers({"A", "B", "C"});
    selectRow(1);
    find<QPushButton>("InsertLayerButton")->click();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "", "B", "C"}));
    expectNumberedInOrder();
    const InputRow& fresh = w().project().layers[1];
    EXPECT_FALSE(fresh.H || fresh.IDIL || fresh.Nazwa || fresh.Q);
    EXPECT_EQ(fresh.Gm, 0.9);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(w().rightPages()->currentIndex(), MainWindow::CrossSection);
}

TEST_P(LayerCommands, DeletingLayerTwoOfFourRenumbersTheRestAndKeepsRowTwoCurrent) {
    layers({"A", "B", "C", "D"});
    selectRow(1);
    clickDelete();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "D"}));
    expectNumberedInOrder();
    EXPECT_EQ(currentRow(), 1);

    selectRow(2);  // the last layer: the new last one becomes current
    clickDelete();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(currentRow(), 1);
}

// NOTE: the button deleted at once while Ctrl+Delete asked; both ask, and "Nie" keeps it.
TEST_P(LayerCommands, TheDeleteButtonAsksAsCtrlDeleteDoes) {
    layers({"A", "B", "C"});
    selectRow(1);
    EXPECT_EQ(answerQuestion(false, [&] { find<QPushButton>("DeleteLayerButton")->click(); }),
              QStringLiteral("Czy usunąć bieżącą warstwę?"));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    clickDelete();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
}

// A click as the mouse gives it: the press moves the focus as the button's policy says, and
// whatever that queues runs before the release.
void MouseClick(QWidget* button) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::processEvents();
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    QApplication::processEvents();
}

// "Usuń warstwę" right after "Nowa warstwa" deleted the blank new layer and the real layer
// above it; it deletes the new one only, whether called at once or clicked.
TEST_P(LayerCommands, DeletingANewLayerDeletesItAloneAndNotTheLayerAboveIt) {
    layers({"A", "B", "C"});
    find<QPushButton>("NewLayerButton")->click();
    ASSERT_EQ(w().project().layers.size(), 4u);
    w().deleteLayer();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(currentRow(), 2);

    MouseClick(find<QPushButton>("NewLayerButton"));
    ASSERT_EQ(w().project().layers.size(), 4u);
    answerQuestion(true, [&] { MouseClick(find<QPushButton>("DeleteLayerButton")); });
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(currentRow(), 2);
    expectNumberedInOrder();
}

TEST_P(LayerCommands, TheOnlyLayerIsNeverDeleted) {
    layers({"A"});
    selectRow(0);
    clickDelete();
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
}

TEST_P(LayerCommands, ANewLayerIsKeptOnceEditedAndDroppedWhenLeftAsItCame) {
    layers({"A", "B"});
    auto* grid = find<QTableView>("DBGrid1");
    find<QPushButton>("NewLayerButton")->click();
    ASSERT_EQ(w().project().layers.size(), 3u);
    EXPECT_EQ(w().project().layers[2].Nr, 3);
    EXPECT_EQ(w().project().layers[2].Gm, 0.9);
    EXPECT_EQ(currentRow(), 2);
    grid->model()->setData(grid->model()->index(2, 2), QStringLiteral("7"));
    selectRow(0);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers.size(), 3u);  // it was given a bottom: it stays

    find<QPushButton>("NewLayerButton")->click();
    find<QPushButton>("NewLayerButton")->click();  // the first one is left as it came
    EXPECT_EQ(w().project().layers.size(), 4u);
    selectRow(0);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers.size(), 3u);

    // The down arrow: an ordinary move, and on the last layer a new one.
    grid->setFocus();
    keys::click(grid, Qt::Key_Down);
    EXPECT_EQ(w().project().layers.size(), 3u);
    selectRow(2);
    keys::click(grid, Qt::Key_Down);
    EXPECT_EQ(w().project().layers.size(), 4u);
    EXPECT_EQ(currentRow(), 3);
    EXPECT_EQ(grid->currentIndex().column(), 1);              // its name is what to fill first
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);  // leaving drops it
    EXPECT_EQ(w().project().layers.size(), 3u);
}

TEST_P(LayerCommands, TheIdIlCellTakesAMinusSignButNoExponent) {
    layers({"Glina"});
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    // The first key opens the cell editor; the others go to the editor.
    keys::click(grid, '-');
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    ASSERT_NE(editor, nullptr);
    keys::clicks(editor, QStringLiteral("0e,2E+.,5"));  // a second separator is refused too
    keys::click(editor, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();  // the grid posts the value once the key is handled
    EXPECT_EQ(w().project().layers[0].IDIL, -0.25);
}

TEST_P(LayerCommands, TheNumberAndNameCellsTakeNoTypedKey) {
    layers({"Glina"});
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    // Letters open the name's pick list (type-ahead), digits nothing.
    for (const auto& [column, keys] :
         {std::pair{0, QStringLiteral("7x")}, {1, QStringLiteral("7")}}) {
        grid->setCurrentIndex(grid->model()->index(0, column));
        keys::clicks(grid, keys);
        EXPECT_EQ(QApplication::focusWidget(), grid) << column;  // no cell editor opened
    }
    EXPECT_EQ(w().project().layers[0].Nr, 1);
    EXPECT_EQ(w().project().layers[0].Nazwa, "Glina");
}

TEST_P(LayerCommands, ATextThatIsNoNumberIsNamedInAMessageAndTheCellKeepsItsValue) {
    layers({"Glina"});
    w().project().layers[0].H = 4.5;
    auto* model = find<QTableView>("DBGrid1")->model();
    const QString sep(QChar::fromLatin1(GetParam()));
    for (const QString& bad : {sep, QStringLiteral("1") + sep + sep + QStringLiteral("5")}) {
        const QString text = messageBoxOf([&] { model->setData(model->index(0, 2), bad); });
        EXPECT_TRUE(text.contains(bad)) << text.toStdString();
        EXPECT_EQ(w().project().layers[0].H, 4.5);
    }
}

// A bottom typed deeper than 1000 m, or not between the bottoms above and under it, is refused
// as it is typed, as a text that is no number is: 55000000 m once froze the window while the
// picture placed its labels.
TEST_P(LayerCommands, ABottomThatCannotStandInTheProfileIsRefusedAsItIsTyped) {
    layers({"A", "B", "C"});  // bottoms 1, 2, 3 m
    auto* model = find<QTableView>("DBGrid1")->model();
    const QString sep(QChar::fromLatin1(GetParam()));
    const struct {
        int row;
        QString text;
        const char* message;
    } cases[] = {
        {2, QStringLiteral("55000000"),
         "Spąg warstwy gruntu nie może leżeć głębiej niż 1000 m ppt."},
        {2, QStringLiteral("1000") + sep + QStringLiteral("01"), "głębiej niż 1000 m ppt."},
        {1, QStringLiteral("3"), "Spąg warstwy musi leżeć płycej niż spąg warstwy nr 3"},
        {1, QStringLiteral("-1"), "Spąg warstwy musi leżeć głębiej niż spąg warstwy nr 1"},
        {0, QStringLiteral("0"), "Spąg warstwy musi leżeć poniżej poziomu terenu."},
    };
    for (const auto& c : cases) {
        const double before = *w().project().layers[static_cast<std::size_t>(c.row)].H;
        const QString text = messageBoxOf([&] { model->setData(model->index(c.row, 2), c.text); });
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.message))) << text.toStdString();
        EXPECT_EQ(w().project().layers[static_cast<std::size_t>(c.row)].H, before);
    }
    EXPECT_EQ(messageBoxOf([&] { model->setData(model->index(2, 2), QStringLiteral("1000")); }),
              QString());
    EXPECT_EQ(w().project().layers[2].H, 1000.0);
}

TEST_P(LayerCommands, TheInsertKeyCancelsTheEditAndTheNewLayer) {
    layers({"A"});
    w().project().layers[0].H = 3.0;
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    keys::click(grid, '7');
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    keys::click(editor, Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[0].H, 3.0);
    EXPECT_EQ(w().project().layers.size(), 1u);

    find<QPushButton>("NewLayerButton")->click();
    grid->setFocus();
    ASSERT_EQ(w().project().layers.size(), 2u);
    keys::click(grid, Qt::Key_Insert);
    EXPECT_EQ(w().project().layers.size(), 1u);
}

TEST_P(LayerCommands, ANamePickedFromTheListIsPostedAtOnce) {
    layers({""});
    auto* grid = find<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->edit(grid->currentIndex());
    auto* list = grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 24);
    const int glina = list->findText(QStringLiteral("Glina pylasta zwięzła"));
    ASSERT_GE(glina, 0);
    list->setCurrentIndex(glina);
    emit list->activated(glina);
    EXPECT_EQ(w().project().layers[0].Nazwa, "Glina pylasta zwięzła");
}

// Answers the next message box by its button captioned `button`, keeping the box's text and
// the captions of its buttons.
struct BoxAnswer {
    QString text;
    QStringList buttons;
};
template <class F>
BoxAnswer AnswerBox(const QString& button, F action) {
    BoxAnswer seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << b->text();
            if (b->text() == button) {
                b->click();
                return;
            }
        }
        box->reject();
    });
    action();
    return seen;
}

// Runs `action` and what it queues, accepting every message box meanwhile; returns the text
// of the last one ("" if none).
template <class F>
QString BoxesOf(F action) {
    QString text;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    timer.start();
    action();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return text;
}

// A text that is no number came with the right message, but after OK the typed text was gone
// and the cell empty; the editor now stays with the text, on the same cell, to be corrected.
TEST_P(LayerCommands, ARefusedTextStaysInItsEditorOnItsCell) {
    layers({"A", "B", "C"});
    w().project().layers[1].H = 4.5;
    auto* grid = find<InputGridView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 2));
    keys::click(grid, '1');
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    keys::clicks(editor, QStringLiteral("2-5,3"));  // a minus inside: no number
    const QString typed = editor->text();
    ASSERT_EQ(typed.size(), 6);

    struct Leave {
        const char* how;
        std::function<void()> act;
    };
    const Leave leaves[] = {
        {"Enter", [&] { keys::click(editor, Qt::Key_Return, QStringLiteral("\r")); }},
        {"Tab", [&] { keys::click(editor, Qt::Key_Tab, QStringLiteral("\t")); }},
        {"click on layer 1",
         [&] {
             const QPoint at = grid->visualRect(grid->model()->index(0, 3)).center();
             QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(grid->viewport(), &press);
         }},
        {"Nowa warstwa", [&] { find<QPushButton>("NewLayerButton")->click(); }},
        {"Obliczenia", [&] { w().notebook()->setCurrentIndex(MainWindow::Obliczenia); }},
    };
    for (const Leave& leave : leaves) {
        const QString message = BoxesOf(leave.act);
        EXPECT_TRUE(message.contains(typed)) << leave.how << ": " << message.toStdString();
        ASSERT_TRUE(grid->editing()) << leave.how;
        EXPECT_EQ(editor->text(), typed) << leave.how;
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 2)) << leave.how;
        EXPECT_EQ(w().project().layers[1].H, 4.5) << leave.how;
        EXPECT_EQ(w().project().layers.size(), 3u) << leave.how;
        EXPECT_EQ(w().notebook()->currentIndex(), MainWindow::Dane) << leave.how;
    }
    // Corrected, it is posted as usual.
    editor->setFocus();
    editor->selectAll();
    keys::clicks(editor, QStringLiteral("2,5"));
    keys::click(editor, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[1].H, 2.5);
    EXPECT_FALSE(grid->editing());
}

// The name column took no key at all: only F2 or a double click opened the list.
TEST_P(LayerCommands, ALetterStartsTheNameAndEnterOpensTheList) {
    layers({"", ""});
    auto* grid = find<InputGridView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    keys::click(grid, 'p');
    auto* list = grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), QStringLiteral("p"));
    keys::click(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                  : QApplication::focusWidget(),
                Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[1].Nazwa, "Pospółka");  // the first name with "p"

    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    keys::click(grid, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(grid->editing());
}

TEST_P(LayerCommands, NowaWarstwaPutsTheFocusOnTheNewLayersNameCell) {
    layers({"A"});
    w().notebook()->setFocus();
    find<QPushButton>("NewLayerButton")->click();
    auto* grid = find<InputGridView>("DBGrid1");
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
}

// The grid's own delete key asks first, with Polish buttons, and deletes as "Usuń warstwę".
TEST_P(LayerCommands, CtrlDeleteAsksBeforeDeletingTheLayer) {
    layers({"A", "B", "C"});
    auto* grid = find<InputGridView>("DBGrid1");
    grid->setFocus();
    selectRow(1);
    const auto press = [&] { keys::click(grid, Qt::Key_Delete, {}, Qt::ControlModifier); };
    const BoxAnswer no = AnswerBox(QStringLiteral("Nie"), press);
    EXPECT_EQ(no.text, QStringLiteral("Czy usunąć bieżącą warstwę?"));
    EXPECT_EQ(no.buttons, (QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")}));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    AnswerBox(QStringLiteral("Tak"), press);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
    expectNumberedInOrder();
}

// Ctrl+V in an open editor pasted any text into it; it follows the grid's paste rule: the
// clipboard text into the cell, a text that is no number ignored without a word.
TEST_P(LayerCommands, CtrlVInAnOpenEditorPastesIntoTheCell) {
    layers({"A"});
    w().project().layers[0].H = 3.0;
    auto* grid = find<InputGridView>("DBGrid1");
    const QString sep(QChar::fromLatin1(GetParam()));
    for (const auto& [clip, h] : {std::pair{QStringLiteral("7") + sep + QStringLiteral("25"), 7.25},
                                  {QStringLiteral("siedem"), 7.25}}) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 2));
        keys::click(grid, '1');
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid);
        QApplication::clipboard()->setText(clip);
        const QString box =
            BoxesOf([&] { keys::click(editor, Qt::Key_V, {}, Qt::ControlModifier); });
        EXPECT_TRUE(box.isEmpty()) << box.toStdString();
        EXPECT_EQ(w().project().layers[0].H, h) << clip.toStdString();
        EXPECT_FALSE(grid->editing());
    }
}

// The cell is clicked, then clicked again, and the value typed at once: it goes into that
// cell. The view's keyboard search took the first key and moved to the next row starting
// with it (layer 3's ID/IL 0,55 got the value meant for layer 2; in the grid "Obliczenia" a
// q meant for one layer overrode another's).
TEST_P(LayerCommands, AValueTypedRightAfterAClickGoesIntoTheClickedCell) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    struct Case {
        MainWindow::LeftPage page;
        const char* grid;
        int row, column;
        const char* typed;
        std::optional<double> InputRow::*field;
        double expected;
    };
    const Case cases[] = {
        {MainWindow::Dane, "DBGrid1", 1, 3, "0,25", &InputRow::IDIL, 0.25},
        {MainWindow::Obliczenia, "DBGrid2", 2, 4, "1400", &InputRow::Q, 1400.0},
    };
    for (const Case& c : cases) {
        w().notebook()->setCurrentIndex(c.page);
        auto* grid = find<InputGridView>(c.grid);
        ASSERT_TRUE(grid->isVisible()) << c.grid;
        const std::vector<InputRow> before = w().project().layers;
        const QPoint cell = grid->visualRect(grid->model()->index(c.row, c.column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::qWait(50);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        for (const char* k = c.typed; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), *k);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A delayed editor would open now, on whatever row had become current.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const std::vector<InputRow>& after = w().project().layers;
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t r = 0; r < after.size(); ++r) {
            if (static_cast<int>(r) == c.row)
                EXPECT_EQ(after[r].*c.field, c.expected) << c.grid;
            else
                EXPECT_EQ(after[r].*c.field, before[r].*c.field) << c.grid << " row " << r;
        }
        EXPECT_FALSE(grid->editing()) << c.grid;
    }
    EXPECT_EQ(w().project().layers[2].ZmianaQ, 1);
    for (std::size_t r : {0u, 1u, 3u, 4u})
        EXPECT_NE(w().project().layers[r].ZmianaQ, 1) << r;
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, LayerCommands, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// Where the keyboard's keys go: an open pop-up list takes them (and hands the typing on to
// its field), else the widget with the focus.
QWidget* KeyTarget() {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup)
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Keys as a typist gives them: the program runs its events between two keys.
void TypeKeys(const QString& text) {
    for (QChar ch : text) {
        QApplication::processEvents();
        keys::click(KeyTarget(), ch.toUpper().unicode(), QString(ch));
    }
    QApplication::processEvents();
}

// NOTE: the first letter only opened the list and was lost, and the list searched the rest
// on its own: "Piasek s" and Enter gave "Ił piaszczysty", a cohesive soil.
TEST_P(LayerCommands, ANameTypedIntoTheCellIsTheNameItBegins) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"Piasek s", "Piasek średni"},  // the marks of the Polish letters need not be typed
        {"piasek ś", "Piasek średni"},
        {"Pył", "Pył"},   // a whole name is that name, not a longer one
        {"gl", "Glina"},  // the first name it begins
        {"Glina pylasta z", "Glina pylasta zwięzła"},
        {"Il p", "Ił piaszczysty"},
    };
    for (const auto& c : cases) {
        layers({"Torf", ""});
        auto* grid = find<InputGridView>("DBGrid1");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 1));
        const QString typed = QString::fromUtf8(c.typed);
        keys::clicks(grid, typed.left(1));
        ASSERT_TRUE(grid->editing()) << c.typed;
        TypeKeys(typed.mid(1));
        keys::click(KeyTarget(), Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
        EXPECT_EQ(w().project().layers[1].Nazwa.value_or(""), c.name) << c.typed;
        EXPECT_FALSE(grid->editing()) << c.typed;
    }
}

// A name that begins none keeps the cell as it was, and says so.
TEST_P(LayerCommands, ATypedNameThatBeginsNoNameKeepsTheCellAndSaysSo) {
    layers({"Torf"});
    auto* grid = find<InputGridView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    keys::clicks(grid, QStringLiteral("b"));
    TypeKeys(QStringLiteral("eton"));
    keys::click(KeyTarget(), Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[0].Nazwa, "Torf");
    EXPECT_EQ(w().statusBar()->currentMessage(),
              QStringLiteral("Żadna nazwa gruntu nie zaczyna się od „beton”; warstwa nr 1 "
                             "zachowała nazwę „Torf”."));
}

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// The whole list opened by a double click: a name typed then goes into the name as well.
TEST_P(LayerCommands, ANameTypedIntoTheOpenListIsTheNameItBegins) {
    layers({"Torf"});
    auto* grid = find<InputGridView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->edit(grid->currentIndex());
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);  // the whole list
    TypeKeys(QStringLiteral("Piasek s"));
    keys::click(KeyTarget(), Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_EQ(w().project().layers[0].Nazwa, "Piasek średni");
}

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

bool InGrid(QWidget* grid) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == grid)
            return true;
    return false;
}

// NOTE: Tab and Ctrl+Tab went round the grid's cells for ever: the fill, water and pile
// fields could not be reached by keyboard.
TEST_P(LayerCommands, TabFromTheLastCellAndCtrlTabLeaveTheGrid) {
    layers({"Glina", "Piasek drobny"});
    auto* grid = find<InputGridView>("DBGrid1");
    const auto at = [&](int row, int column) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
    };
    // Tab between the cells, and from the last on to the next control.
    at(1, 3);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 4));
    EXPECT_TRUE(InGrid(grid));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_FALSE(InGrid(grid));
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("NewLayerButton"));
    // The read-only "Nr" is passed over by Tab, Shift+Tab and Home.
    at(0, 4);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 4));
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
    // Shift+Tab from the first name back to the control before the grid, and Tab from it
    // into the grid again, on the first name.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(InGrid(grid));
    QWidget* before = QApplication::focusWidget();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(InGrid(grid));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
    // Ctrl+Tab from any cell, the page staying where it is.
    at(0, 2);
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(InGrid(grid));
    EXPECT_EQ(w().notebook()->currentIndex(), MainWindow::Dane);

    // From an open editor of the last cell: the value is posted on the way out.
    at(1, 4);
    keys::click(grid, '1');
    ASSERT_TRUE(grid->editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w().project().layers[1].Gm, 1.0);
    EXPECT_FALSE(InGrid(grid));
    // And with Ctrl+Tab from an editor in the middle (the last layer's bottom, which may go
    // deeper: an upper layer's bottom below the next one's is refused with a message).
    at(1, 2);
    keys::click(grid, '3');
    ASSERT_TRUE(grid->editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w().project().layers[1].H, 3.0);
    EXPECT_FALSE(InGrid(grid));
}

}  // namespace
}  // namespace tervana
