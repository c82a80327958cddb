// The box "Weryfikacja wg PN-EN 1997-1" of the page "Wyniki": the lines of the verification
// of the shown calculation (what the resistances are, the factors and their sources, the
// warnings, the shortest lengths) and the check of the current length. Hidden when the
// calculation has no verification. It computes nothing.
#pragma once

#include <QGroupBox>
#include <optional>

#include "engine/calc_tables.h"
#include "engine/calculation_value.h"

class QLabel;

namespace tervana {

class Ec7ResultsBox : public QGroupBox {
    Q_OBJECT
public:
    Ec7ResultsBox(char separator, QWidget* parent);

    // The verification of the calculation, or hidden when it has none.
    void showCalculation(const Calculation& calculation);
    void clear();
    // The line of the current length (nullptr: none).
    void showLength(const OutputRow* row);

    QLabel* lines() const { return lines_; }
    QLabel* lengthLine() const { return length_; }

private:
    char separator_;
    std::optional<Ec7Verification> verification_;
    QLabel* lines_;
    QLabel* length_;
};

}  // namespace tervana
