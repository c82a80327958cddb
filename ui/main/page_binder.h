// Ties the main window's edit fields, options and check boxes to the Project: a typed key
// goes through the field's rule (ui/key_rules.h), a click through its option's rule, and
// afterwards every bound control shows the project again, so a coupling that chose another
// option is visible at once.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "engine/project.h"
#include "ui/rules/key_rules.h"

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

namespace tervana {

// The character a key event types: backspace, a printable or a control character; 0 for keys
// that type nothing (arrows, Home, Delete, function keys).
char32_t TypedCharacter(const QKeyEvent* e);
// Ctrl+Z, Ctrl+Y and the desktop's other keys of undo and redo.
bool IsUndoOrRedoKey(const QKeyEvent* e);

class ProjectBinder : public QObject {
    Q_OBJECT
public:
    ProjectBinder(Project* project, char separator, QObject* parent = nullptr);

    // The field's text is the project's text; typed keys follow FieldKeyPress.
    void bindField(QLineEdit* edit, InputField field);
    // A radio button or check box: `click` applies the user's click (with the state after
    // it) to the project, `shown` tells whether it is to be shown checked.
    void bindButton(QAbstractButton* button, std::function<void(Project&, bool)> click,
                    std::function<bool(const Project&)> shown);
    // A radio option that stands for `member` == value.
    void bindOption(QAbstractButton* button, std::optional<int> Project::*member, int value);

    // Every bound control shows the project as it is now.
    void showProject();

    Project* project() const { return project_; }
    char separator() const { return separator_; }

    // The undo group of typing into a field: its keys are undone together.
    static int FieldGroup(InputField f) { return 1 + static_cast<int>(f); }

signals:
    // The user changed the project through a bound control.
    void edited();
    // The same, with the undo group of the edit (FieldGroup for a field, 0 for a click).
    void changed(int group);
    // A field refused a key or a pasted text, or holds characters the project file cannot
    // hold: what to tell the user, beside the field.
    void notice(QWidget* field, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FieldBinding {
        QLineEdit* edit;
        InputField field;
    };
    struct ButtonBinding {
        QAbstractButton* button;
        std::function<bool(const Project&)> shown;
    };
    void userChanged(int group);
    // The clipboard into the field, through its filter and couplings.
    void paste(QLineEdit* edit, InputField field);

    Project* project_;
    char separator_;
    std::vector<FieldBinding> fields_;
    QString noticedTitle_;  // the title whose lost characters were told, told once
    std::vector<ButtonBinding> buttons_;
};

}  // namespace tervana
