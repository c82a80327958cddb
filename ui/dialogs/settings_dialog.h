// The dialog "Ustawienia": the user's defaults kept in the settings file (material factor of
// new layers, what the report prints by default, display precision, the normative analysis).
// Not modal; it reads the file each time it opens and writes it when saved.
#pragma once

#include <QWidget>
#include <array>

#include "files/settings.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tervana {

// What a saved dialog hands to the main window, which applies it at once.
struct DefaultSettings {
    int precision = 0;            // decimals of the capacities in the Output table
    double materialFactor = 0.9;  // γm of every layer added from now on
    std::array<bool, 5> print{};  // the print window's five boxes, PRINT_1 … PRINT_5
    bool analysis = false;        // the main window's normative-analysis box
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
    void save();

    SettingsFile settings_;
    char separator_;
    QLineEdit* factor_;
    std::array<QCheckBox*, 5> print_{};
    QSpinBox* precision_;
    QCheckBox* analysis_;
    QPushButton* saveButton_;
};

}  // namespace tervana
