#include "ui/main/page_binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "engine/numbers.h"
#include "files/cp1250.h"
#include "files/file_error.h"
#include "ui/widgets/metres_field.h"

namespace tervana {

char32_t TypedCharacter(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace)
        return kBackspace;
    if (e->key() == Qt::Key_Delete || e->text().isEmpty())
        return 0;
    const QString t = e->text();
    return t.size() >= 2 && t.at(0).isHighSurrogate() ? QChar::surrogateToUcs4(t.at(0), t.at(1))
                                                      : t.at(0).unicode();
}

ProjectBinder::ProjectBinder(Project* project, char separator, QObject* parent)
    : QObject(parent), project_(project), separator_(separator) {}

void ProjectBinder::bindField(QLineEdit* edit, InputField field) {
    edit->setObjectName(QString::fromStdString(InputFieldName(field)));
    fields_.push_back({edit, field});
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        FieldText(*project_, field) = text.toStdString();
        userChanged(FieldGroup(field));
    });
    // NOTE: characters the project file cannot hold were told only after a save, by the
    // file's key; the title says it as soon as it is left, by its caption.
    if (field == InputField::Edit11)
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            const std::string title = edit->text().toStdString();
            const std::vector<std::string> lost = CharactersOutsideCp1250(title);
            if (lost.empty() || edit->text() == noticedTitle_)
                return;
            noticedTitle_ = edit->text();
            emit notice(edit, QString::fromStdString(
                                  LostCharactersMessage(FieldCaption(InputField::Edit11), lost)));
        });
}

void ProjectBinder::bindButton(QAbstractButton* button, std::function<void(Project&, bool)> click,
                               std::function<bool(const Project&)> shown) {
    buttons_.push_back({button, std::move(shown)});
    connect(button, &QAbstractButton::clicked, this, [this, click](bool checked) {
        click(*project_, checked);
        userChanged(0);
    });
}

void ProjectBinder::bindOption(QAbstractButton* button, std::optional<int> Project::*member,
                               int value) {
    bindButton(
        button, [member, value](Project& p, bool) { p.*member = value; },
        [member, value](const Project& p) { return p.*member == value; });
}

void ProjectBinder::showProject() {
    for (const FieldBinding& b : fields_) {
        const QString text = QString::fromStdString(FieldText(*project_, b.field));
        if (b.edit->text() == text)
            continue;
        b.edit->setText(text);
        // A text put in by the program (a file, "Nowy") shows its start, as a long title
        // is read; the field being typed in keeps its cursor.
        if (!b.edit->hasFocus())
            b.edit->setCursorPosition(0);
    }
    for (const ButtonBinding& b : buttons_) {
        const bool checked = b.shown(*project_);
        if (b.button->isChecked() == checked)
            continue;
        // Radio options may all be unchosen, which an exclusive group refuses.
        const bool exclusive = b.button->autoExclusive();
        b.button->setAutoExclusive(false);
        b.button->setChecked(checked);
        b.button->setAutoExclusive(exclusive);
    }
}

void ProjectBinder::paste(QLineEdit* edit, InputField field) {
    QString text = edit->text();
    int at = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        at = edit->selectionStart();
        text.remove(at, edit->selectedText().size());
    }
    const std::string pasted = QApplication::clipboard()->text().toStdString();
    const std::optional<std::string> taken =
        PastedFieldText(*project_, field, pasted, separator_, text.left(at).toStdString(),
                        text.mid(at).toStdString());
    if (!taken) {
        emit notice(edit, QString::fromStdString(RefusedPasteNotice(field, pasted)));
        return;
    }
    if (!taken->empty())
        edit->insert(QString::fromStdString(*taken));
    FieldText(*project_, field) = edit->text().toStdString();
    userChanged(FieldGroup(field));
}

void ProjectBinder::userChanged(int group) {
    showProject();
    emit edited();
    emit changed(group);
}

bool IsUndoOrRedoKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
           e->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool ProjectBinder::eventFilter(QObject* watched, QEvent* event) {
    // NOTE: the field's own undo knew only its text; the window's undo (menu "Edycja") takes
    // back the option its keys chose as well, and every other edit in order.
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedoKey(static_cast<QKeyEvent*>(event)) && qobject_cast<QLineEdit*>(watched))
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [edit](const FieldBinding& b) { return b.edit == edit; });
    if (!edit || it == fields_.end())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab moves the focus and nothing else: it types nothing, so it neither passes the
    // field's filter nor chooses the field's option.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        if (it->field == InputField::Edit14) {
            PileCountKeyRelease(*project_);
            userChanged(FieldGroup(it->field));
        }
        return false;
    }
    // NOTE: Ctrl+V and Shift+Insert paste what the field's filter takes of the clipboard;
    // the other editing keys (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z) type a control character that
    // the filter dropped, so they did nothing: they keep their usual meaning.
    if (key->matches(QKeySequence::Paste) && it->field != InputField::Edit11) {
        paste(edit, it->field);
        return true;
    }
    const char32_t typed = TypedCharacter(key);
    if (typed == 0)
        return false;  // keys that type nothing keep their usual meaning
    const Qt::KeyboardModifiers mods = key->modifiers();
    if ((typed < 0x20 && typed != kBackspace) ||
        (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)))
        return false;
    const std::string beside = TextBesideSelection(edit).toStdString();
    const char32_t out = FieldKeyPress(*project_, it->field, typed, separator_, beside);
    if (out == 0) {
        userChanged(FieldGroup(it->field));  // the coupling may have chosen an option anyway
        // NOTE: a refused key ("e" of "1e3", a second separator) went without a word.
        if (typed != kBackspace)
            emit notice(edit, QString::fromStdString(
                                  RefusedKeyNotice(it->field, typed, separator_, beside)));
        return true;
    }
    if (out != typed) {
        edit->insert(QString(QChar(static_cast<char16_t>(out))));
        FieldText(*project_, it->field) = edit->text().toStdString();
        userChanged(FieldGroup(it->field));
        return true;
    }
    // The field takes the key itself; its textEdited() stores the new text.
    showProject();
    emit edited();
    emit changed(FieldGroup(it->field));
    return false;
}

}  // namespace tervana
