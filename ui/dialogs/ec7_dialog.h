// The modal dialog "Weryfikacja wg PN-EN 1997-1": whether the project's pile is verified as
// Eurocode 7 asks, the factors it takes, the loads of one pile and how negative friction
// enters. It edits a copy; "Zapisz" puts the settings into the project only when they can
// be used, and otherwise says why and keeps everything typed.
#pragma once

#include <QDialog>
#include <array>

#include "engine/ec7_settings.h"
#include "ui/rules/ec7_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tervana {

class Ec7Dialog : public QDialog {
    Q_OBJECT
public:
    Ec7Dialog(char separator, QWidget* parent = nullptr);

    // The fields take the settings; exec() the dialog then.
    void prepare(const Ec7Settings& settings);
    // The settings as saved (after exec() returned Accepted).
    const Ec7Settings& settings() const { return settings_; }

    Ec7Form form() const;
    void setForm(const Ec7Form& form);

protected:
    virtual void showProblems(const QString& text);  // replaced in the tests

private:
    QWidget* buildResistanceGroup();
    QWidget* buildCorrelationGroup();
    QWidget* buildLoadsGroup();
    QWidget* buildDragGroup();
    QLineEdit* field(const char* name, bool decimal = true);
    void save();
    void restoreRecommended();
    void loadsChosen();
    void showTableXi();

    char separator_;
    Ec7Settings settings_;
    QCheckBox* enabled_;
    QLineEdit *gammaB_, *gammaS_, *gammaT_, *gammaST_, *gammaRd_, *gammaG_, *gammaQ_;
    QLineEdit* note_;
    QLineEdit* annex_;  // the national annex or project note
    QSpinBox* profiles_;
    QLineEdit *xi3_, *xi4_;
    QCheckBox* stiff_;
    QRadioButton *designLoads_, *characteristicLoads_;
    QLineEdit *fcd_, *ftd_, *gk_, *qk_, *gtk_, *qtk_;
    QRadioButton *dragAction_, *dragInResistance_;
};

}  // namespace tervana
