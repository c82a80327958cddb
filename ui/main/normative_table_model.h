// The Input table as the normative grid of the page "Obliczenia" shows it: Nr, Nazwa, γ, γ',
// q, t, tn, Sp, Ss, Sw. A value the user types there carries its override flag, and the grid
// shows it apart from the normative values: bold dark blue on pale yellow, with a hint.
#pragma once

#include "ui/main/input_table_model.h"

namespace tervana {

class NormativeTableModel : public InputTableModel {
    Q_OBJECT
public:
    NormativeTableModel(Project* project, char separator, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

    // Whether "Obliczenia" is the active page: only then does a typed value set its flag.
    void setCalculationPageActive(bool active) { pageActive_ = active; }

signals:
    // A value was overridden: the restore button is to be shown.
    void overridden();

protected:
    bool editable(int row, int column) const override;
    void beforePost(InputRow& row, int column) override;

private:
    bool pageActive_ = false;
};

}  // namespace tervana
