// The window "Niepełne dane": lists the inputs a command refused, one message per line. It
// is created once, not modal, stays on top and opens centred on the screen; OK or Esc closes.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/messages.h"

class QLabel;
class QPlainTextEdit;

namespace tervana {

class MissingDataWindow : public QDialog {
    Q_OBJECT
public:
    explicit MissingDataWindow(QWidget* parent = nullptr);

    // Replaces the list with the messages (UTF-8) and shows the window, without blocking; the
    // window's title and caption say whether the data is missing, wrong or both.
    void showMessages(const std::vector<std::string>& messages,
                      RefusalKind kind = RefusalKind::Missing);
    void clearMessages();
    void addMessage(const QString& message);
    QStringList messages() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* caption_;
    QPlainTextEdit* list_;
};

}  // namespace tervana
