// Small building blocks of the main window's pages: framed boxes with the program's titles,
// labels, number fields of a fixed width, and a check box whose long caption wraps.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

namespace tervana {

QGroupBox* Box(const char* title, QWidget* parent);
QLabel* Label(const char* text, QWidget* parent);
QLineEdit* Field(int width, QWidget* parent);
QRadioButton* Option(const char* name, const char* text, QWidget* parent);
QCheckBox* Check(const char* name, const char* text, QWidget* parent);

// A check box whose caption wraps onto several lines beside it; a click on the caption
// clicks the box. The box keeps its caption as its accessible name.
QWidget* WrappedCheck(QCheckBox* box, const char* text, QWidget* parent);

}  // namespace tervana
