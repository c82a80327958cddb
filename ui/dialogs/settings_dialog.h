// The dialog "Ustawienia": the user's defaults kept in the settings file (material factor of
// new layers, what the report prints by default, display precision, the normative analysis of
// new projects, the encoding of the text results file). Not modal; it reads the file each
// time it opens, with the defaults the program starts with, so that it shows the settings in
// effect, and writes it when saved.
#pragma once

#include <QWidget>
#include <array>

#include "files/settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tervana {

// What a saved dialog hands to the main window, which applies it at once. The analysis
// default (ANALYSIS) is not among them: it is for new projects, and the open project's box is
// its own input.
struct DefaultSettings {
    int precision = 2;            // decimals of the capacities in the Output table
    double materialFactor = 0.9;  // γm of every layer added from now on
    std::array<bool, 5> print{};  // the print window's five boxes, PRINT_1 … PRINT_5
};

class SettingsDialog : public QWidget {
    Q_OBJECT
public:
    SettingsDialog(SettingsFile settings, char separator, QWidget* parent = nullptr);

    // "Ustawienia programu": the controls take the file's values, then the window shows.
    void openDialog();
    void load();

signals:
    void saved(const DefaultSettings& settings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void showError(const QString& text);  // replaced in the tests

private:
    QWidget* buildSoilGroup();
    QWidget* buildPrintGroup();
    QWidget* buildCalculationGroup();
    QWidget* buildResultsFileGroup();
    void save();

    SettingsFile settings_;
    char separator_;
    QLineEdit* factor_;
    std::array<QCheckBox*, 5> print_{};
    QSpinBox* precision_;
    QCheckBox* analysis_;
    QComboBox* encoding_;
    QPushButton* saveButton_;
};

}  // namespace tervana
