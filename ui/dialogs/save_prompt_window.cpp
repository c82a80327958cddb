// The save prompt window "Zapis danych".
#include "ui/dialogs/save_prompt_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tervana {

SavePromptWindow::SavePromptWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(kSavePromptTitle));
    setModal(false);
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("questionText"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Each with its letter: Alt+T, Alt+N, Alt+A (and the letter alone in the prompt).
    const struct {
        const char* name;
        const char* caption;
        PromptAnswer answer;
    } choices[] = {{"Tak", "&Tak", PromptAnswer::Tak},
                   {"Nie", "&Nie", PromptAnswer::Nie},
                   {"Anuluj", "&Anuluj", PromptAnswer::Anuluj}};
    for (const auto& [name, caption, answer] : choices) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        connect(button, &QPushButton::clicked, this, [this, a = answer] { emit answered(a); });
        buttons->addWidget(button);
        if (answer == PromptAnswer::Tak)
            tak_ = button;
    }
    // NOTE: Enter did nothing and no button showed the focus. "Tak" is the default button:
    // Enter answers it unless the user moved the focus to another button.
    tak_->setDefault(true);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text_->setMinimumWidth(300);
}

// NOTE: a focus moved to "Nie" once stayed there for the next question, unseen, so that Space
// answered "Nie" and the work was gone. Every question starts on "Tak", with its focus drawn.
void SavePromptWindow::showQuestion(const QString& text) {
    text_->setText(text);
    tak_->setDefault(true);
    tak_->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    activateWindow();
    tak_->setFocus(Qt::OtherFocusReason);
    // Set once the window is on screen, which clears it: the styles draw the focus frame
    // only in a window the keyboard has reached.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

QString SavePromptWindow::question() const {
    return text_->text();
}

void SavePromptWindow::reject() {
    emit answered(PromptAnswer::Escape);
    if (isVisible())
        QDialog::reject();
}

}  // namespace tervana
