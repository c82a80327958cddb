// The save prompt "Zapis danych": a small window on top of the others that does not block
// them, with a picture, one line of text and the buttons "Tak", "Nie" and "Anuluj". It only
// shows what the state object asks and hands the answer back.
#pragma once

#include <QDialog>

#include "ui/rules/save_prompt_state.h"

class QLabel;
class QPushButton;

namespace tervana {

class SavePromptWindow : public QDialog {
    Q_OBJECT
public:
    explicit SavePromptWindow(QWidget* parent = nullptr);
    void showQuestion(const QString& text);
    QString question() const;

signals:
    void answered(tervana::PromptAnswer answer);

protected:
    // The Esc key on the window or on any of its buttons, and the window's close button.
    void reject() override;

private:
    QLabel* text_;
    QPushButton* tak_ = nullptr;
};

}  // namespace tervana
