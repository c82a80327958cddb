// The window "Analiza fundamentu zastępczego": for a pile group, the capacity of the group
// against that of the substitute foundation per pile length, the group's geometry, and the
// verdicts Uwaga4 and Uwaga5 of the current length, red when their condition fails.
#pragma once

#include <QDialog>
#include <QString>

#include "engine/calc_tables.h"

class QLabel;
class QTableView;

namespace tervana {

class CurrentLength;
class SubstituteFoundationModel;

// The values of the box " Analiza nośności grupy pali ", as the last calculation used them.
struct GroupFigures {
    QString n, A, B, d, L, P;
};
// n as a whole number; A, B, d and the perimeter and area of the substitute foundation the
// run computed, each with 2 decimals and the system separator.
GroupFigures GroupFiguresOf(const CalculationContext& context, char separator);

class SubstituteFoundationWindow : public QDialog {
    Q_OBJECT
public:
    // The grid shares the current row of `current`.
    SubstituteFoundationWindow(char separator, CurrentLength* current, QWidget* parent = nullptr);

    // The figures of a calculation and the decimals of the capacities.
    void showCalculation(const CalculationContext& context, int precision);
    void setPrecision(int precision);

    QTableView* grid() const { return grid_; }
    QLabel* uwaga4() const { return uwaga4_; }
    QLabel* uwaga5() const { return uwaga5_; }
    // The value label of a symbol: "n", "A", "B", "d", "L" or "P".
    QLabel* figure(const char* symbol) const;

private:
    QWidget* buildGridBox();
    QWidget* buildGroupBox();
    void refreshVerdicts();
    void fitColumns();

    char separator_;
    CurrentLength* current_;
    SubstituteFoundationModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* uwaga4_ = nullptr;
    QLabel* uwaga5_ = nullptr;
};

}  // namespace tervana
