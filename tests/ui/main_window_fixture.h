// A main window for the window tests: settings in a temporary folder, the decimal separator
// given by the test, the window shown and active (offscreen).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "ui/main/main_window.h"

namespace tervana {

// Key presses as the keyboard sends them (press and release with the typed text).
namespace keys {
inline void click(QWidget* w, int key, const QString& text = {},
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}
inline void click(QWidget* w, char c) {
    const QChar ch = QChar::fromLatin1(c);
    click(w, ch.toUpper().unicode(), QString(ch));
}
inline void clicks(QWidget* w, const QString& text) {
    for (QChar ch : text)
        click(w, ch.toUpper().unicode(), QString(ch));
}
// A value typed into a cell of a grid and posted with Enter: the first key opens the cell's
// editor, the others go to it.
inline void intoCell(QTableView* grid, int row, int column, const QString& text) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    clicks(grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    clicks(editor, text.mid(1));
    click(editor, Qt::Key_Return);
    QApplication::processEvents();
}

}  // namespace keys

class MainWindowTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        MainWindowOptions o;
        o.separator = GetParam();
        o.programFolder = dir_.path().toStdString();
        o.settingsPath = (dir_.path() + QStringLiteral("/setup.ini")).toStdString();
        window_ = std::make_unique<MainWindow>(o);
        window_->show();
        window_->activateWindow();
        QApplication::processEvents();
    }

    MainWindow& w() { return *window_; }
    template <class T>
    T* find(const char* name) {
        T* child = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Types into a field as the user does, key by key.
    void type(const char* field, const QString& keys) {
        QLineEdit* e = find<QLineEdit>(field);
        e->setFocus();
        keys::clicks(e, keys);
    }
    std::string example(const char* name) const {
        return std::string(TERVANA_EXAMPLES_DIR) + "/" + name;
    }
    // Runs `action`, which is to show a message box, and returns the box's text ("" if none).
    template <class F>
    QString messageBoxOf(F action) {
        QString text;
        QTimer::singleShot(0, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        action();
        return text;
    }

    // Runs `action`, which is to ask a question in a message box, answers it ("Tak" when
    // `yes`) and returns its text ("" if none was asked).
    template <class F>
    QString answerQuestion(bool yes, F action) {
        QString text;
        // Looked for until it comes: the action may let events run before it asks.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&text, &poll, yes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                poll.stop();
                text = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        poll.start();
        action();
        poll.stop();
        return text;
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace tervana
