// Typing into a widget the way the keyboard does, through the widget's event filters.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace tervana::testing {

// Sends a press and a release per character, each carrying the character as its text; letters and
// digits get their upper-case code as key, so 'a' gives Qt::Key_A, while ',' or '.' get
// Qt::Key_unknown and act by text alone.
inline void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        const int key = c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

// Sends a key by its code only, with no text, for keys that act without typing a character.
inline void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

}  // namespace tervana::testing
