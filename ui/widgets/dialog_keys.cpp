// The decimal keystroke filter of the dialogs' number fields.
#include "ui/widgets/dialog_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include "engine/numbers.h"

namespace tervana {

QString DroppedKeyNotice(char separator) {
    return QStringLiteral("Pole przyjmuje tylko cyfry i jeden separator dziesiętny „%1”.")
        .arg(QChar::fromLatin1(separator));
}

DecimalFieldKeys::DecimalFieldKeys(char separator, QObject* parent)
    : QObject(parent), separator_(separator) {}

void DecimalFieldKeys::install(QLineEdit* field, char separator) {
    field->installEventFilter(new DecimalFieldKeys(separator, field));
}

bool DecimalFieldKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        // NOTE: a paste used to bring any text into the field; it is taken as if typed, key
        // by key, so the field holds only what its filter lets through.
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            QString kept;
            for (const char32_t c : QApplication::clipboard()->text().toUcs4()) {
                const char32_t k = c == kBackspace ? 0 : DecimalKeyFilter(c, separator_);
                if (k != 0)
                    kept += QChar(static_cast<char16_t>(k));
            }
            field->insert(kept);
        }
        return true;
    }
    const QString text = key->text();
    // Keys that type nothing, and the other shortcuts (Ctrl+C, Ctrl+A), are left to the field.
    if (text.isEmpty() || key->modifiers().testFlag(Qt::ControlModifier))
        return false;
    const char32_t typed = text.toUcs4().value(0);
    if (typed < 0x20 && typed != kBackspace)
        return false;
    const char32_t kept = DecimalKeyFilter(typed, separator_);
    if (kept == typed)
        return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (kept != 0) {
        if (field)
            field->insert(QString(QChar(static_cast<char16_t>(kept))));
    } else if (field) {
        // NOTE: a letter or a minus vanished without a word; the field says what it takes.
        const QString why = DroppedKeyNotice(separator_);
        field->setProperty("droppedKeyNotice", why);
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), why, field);
    }
    return true;  // dropped, or entered as the separator above
}

}  // namespace tervana
