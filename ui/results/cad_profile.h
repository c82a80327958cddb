// "Utwórz profil gruntowy": the CAD script that draws the soil profile goes to the clipboard,
// and the instructions window "Przekrój gruntowy" tells how to paste it, unless the user
// asked (setting AUTOCAD = 1) not to see it again.
#pragma once

#include <QDialog>

#include "engine/project.h"
#include "files/settings.h"

class QCheckBox;

namespace tervana {

// The instructions window; not modal. "Zamknij" writes AUTOCAD = 1 when the box is checked.
class CadInstructionsWindow : public QDialog {
    Q_OBJECT
public:
    CadInstructionsWindow(SettingsFile settings, QWidget* parent = nullptr);

    QCheckBox* dontShowAgain() const { return dontShow_; }
    void closeWithChoice();

private:
    SettingsFile settings_;
    QCheckBox* dontShow_ = nullptr;
};

// Builds the script of the project and puts it on the clipboard, then shows `instructions`
// unless AUTOCAD is 1. A ground level or water depth that is no number stops the command
// with the conversion message in an error box over `parent`; the clipboard is left as it
// was. Returns whether the clipboard was filled.
bool CreateCadProfile(const Project& project, char separator, const SettingsFile& settings,
                      CadInstructionsWindow* instructions, QWidget* parent);

}  // namespace tervana
