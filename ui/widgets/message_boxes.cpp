/*
 * Builds each message box on the stack and runs it with exec, so every call blocks until the user
 * closes the box and only then returns.
 */
#include "ui/widgets/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace tervana {

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    // Enter answers "Tak" and Esc answers "Nie", and closing the box counts as Esc.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& detail) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(detail);
    box.exec();
}

}  // namespace tervana
