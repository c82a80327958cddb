// The missing-data window "Niepełne dane".
#include "ui/dialogs/missing_data_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "engine/messages.h"

namespace tervana {

// Stays on top and has only a title and a close button.
MissingDataWindow::MissingDataWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(kMissingDataTitle));
    // Not modal, so the main window stays usable while the list is open.
    setModal(false);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    caption_ = new QLabel(QString::fromUtf8(kMissingDataCaption), this);
    caption_->setObjectName(QStringLiteral("caption"));

    // A borderless read-only list on the window's colour, scrolled vertically.
    list_ = new QPlainTextEdit(this);
    list_->setObjectName(QStringLiteral("messageList"));
    list_->setReadOnly(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = list_->palette();
    // The list's base colour is set to the window colour, so the text appears on the window's
    // background.
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    list_->setPalette(pal);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(caption_);
    text->addWidget(list_, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // The longest messages (two layers with equal ID) wrap onto a second line of the list.
    setFixedSize(600, 300);
}

void MissingDataWindow::clearMessages() {
    list_->clear();
}

void MissingDataWindow::addMessage(const QString& message) {
    list_->appendPlainText(message);
}

QStringList MissingDataWindow::messages() const {
    const QString text = list_->toPlainText();
    // Empty text gives an empty list rather than one empty entry. Since the text is split on
    // newlines, a message containing a newline comes back as several entries.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void MissingDataWindow::showMessages(const std::vector<std::string>& messages, RefusalKind kind) {
    // NOTE: the window was titled "Niepełne dane" also for data that was given, but wrong.
    setWindowTitle(QString::fromUtf8(RefusalTitle(kind)));
    caption_->setText(QString::fromUtf8(RefusalCaption(kind)));
    clearMessages();
    for (const std::string& m : messages)
        addMessage(QString::fromStdString(m));
    // Returns to the top of the list after appending, so the first message is visible.
    list_->moveCursor(QTextCursor::Start);
    // Show, raise and activate bring the one window forward even when it is already open.
    show();
    raise();
    activateWindow();
}

void MissingDataWindow::showEvent(QShowEvent* event) {
    // Each show centres the window on the available area of its own screen, or of the primary
    // screen when it has none.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace tervana
