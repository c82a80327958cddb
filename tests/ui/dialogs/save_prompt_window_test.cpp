// The save prompt's keys: "Tak" has the focus, drawn, every time the prompt comes, and Enter
// answers "Tak".
#include "ui/dialogs/save_prompt_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace tervana {
namespace {

struct Prompt {
    SavePromptWindow window;
    std::vector<PromptAnswer> answers;
    Prompt() {
        QObject::connect(&window, &SavePromptWindow::answered, [this](PromptAnswer a) {
            answers.push_back(a);
            window.hide();
        });
    }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
    void ask() {
        window.showQuestion(QStringLiteral("Czy zapisać dane do nowego pliku?"));
        QApplication::processEvents();
    }
    // The key goes to the window's focus, where the keyboard goes when the window is active.
    void key(int k) { QTest::keyClick(window.focusWidget(), static_cast<Qt::Key>(k)); }
};

// NOTE: Ctrl+N, Tab, Escape, Ctrl+N, Space discarded the work: the focus moved to "Nie" once
// stayed there, unseen, for the next question.
TEST(SavePromptWindow, EveryQuestionStartsOnTakWithItsFocusDrawn) {
    Prompt p;
    p.ask();
    EXPECT_EQ(p.window.focusWidget(), p.button("Tak"));
    EXPECT_TRUE(p.button("Tak")->isDefault());
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.window.focusWidget(), p.button("Nie"));
    p.key(Qt::Key_Escape);
    EXPECT_EQ(p.answers, std::vector<PromptAnswer>{PromptAnswer::Escape});

    p.ask();
    EXPECT_EQ(p.window.focusWidget(), p.button("Tak"));
    // The focus is drawn: the window counts as reached by the keyboard, which the styles ask
    // before they draw a focus frame.
    EXPECT_TRUE(p.window.testAttribute(Qt::WA_KeyboardFocusChange));
    p.key(Qt::Key_Space);
    EXPECT_EQ(p.answers.back(), PromptAnswer::Tak);
}

// NOTE: the buttons had no letters to press: Alt+T, Alt+N and Alt+A answer them.
TEST(SavePromptWindow, EachAnswerHasItsLetter) {
    Prompt p;
    const struct {
        const char* button;
        QKeySequence letter;
    } letters[] = {{"Tak", QKeySequence(Qt::ALT | Qt::Key_T)},
                   {"Nie", QKeySequence(Qt::ALT | Qt::Key_N)},
                   {"Anuluj", QKeySequence(Qt::ALT | Qt::Key_A)}};
    for (const auto& l : letters)
        EXPECT_EQ(p.button(l.button)->shortcut(), l.letter) << l.button;
}

TEST(SavePromptWindow, EnterAnswersTak) {
    Prompt p;
    p.ask();
    p.key(Qt::Key_Return);
    EXPECT_EQ(p.answers, std::vector<PromptAnswer>{PromptAnswer::Tak});
}

}  // namespace
}  // namespace tervana
