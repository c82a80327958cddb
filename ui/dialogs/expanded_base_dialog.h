// The modal dialog "Parametry podstawy pala": whether the pile has an expanded base, and the
// shaft and base sizes. It edits the project's expanded base as the user works; only its
// save button copies the shaft size back into the main window's diameter.
#pragma once

#include <QDialog>

#include "engine/project.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tervana {

class ExpandedBaseDialog : public QDialog {
    Q_OBJECT
public:
    // The project must outlive the dialog (the main window's project, replaced by assignment).
    ExpandedBaseDialog(Project& project, char separator, QWidget* parent = nullptr);

    // The button "Poszerzona podstawa": the fields take the project's state, the shaft field
    // the main window's diameter, the captions those of the pile type. Then exec() the dialog.
    void prepare();
    // The captions the two sizes show now, as the printed report repeats them.
    QString shaftCaption() const;
    QString baseCaption() const;
    // The captions of the two sizes follow the pile type (square or round sections).
    void setSizeCaptions(const QString& shaft, const QString& base);

signals:
    // "Zapisz parametry podstawy pala" was pressed: the diameter and the option may have
    // changed, so the main window re-shows its diameter field and the button picture.
    void saved();

private:
    void optionChanged();
    void storeIntoProject();
    void save();

    Project& project_;
    QRadioButton* without_;
    QRadioButton* with_;
    QLabel* shaftLabel_;
    QLabel* baseLabel_;
    QLabel* shaftUnit_;
    QLabel* baseUnit_;
    QLineEdit* shaft_;
    QLineEdit* base_;
    bool loading_ = false;
};

// The picture of the button "Poszerzona podstawa" for the project's choice: "on" with an
// expanded base, "off" otherwise (the files "Source/on.bmp" and "Source/off.bmp").
bool ExpandedBasePictureOn(const ExpandedBase& e);

}  // namespace tervana
