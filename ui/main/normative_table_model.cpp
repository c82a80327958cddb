#include "ui/main/normative_table_model.h"

#include "engine/normative.h"
#include "ui/widgets/grid_keys.h"

namespace tervana {

namespace {

const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

NormativeTableModel::NormativeTableModel(Project* project, char separator, QObject* parent)
    : InputTableModel(
          project, separator,
          {
              {"Nr", QStringLiteral("Nr"), QString(), kCentre},
              {"Nazwa", QStringLiteral("Nazwa gruntu"), QString(),
               Qt::AlignLeft | Qt::AlignVCenter},
              {"Gamma", QStringLiteral("γ\n[kN/m3]"), QStringLiteral("Ciężar objętościowy gruntu"),
               kRight},
              {"Gamma_p", QStringLiteral("γ'\n[kN/m3]"),
               QStringLiteral("Ciężar objętościowy gruntu z uwzględnieniem wyporu wody"), kRight},
              {"Q", QStringLiteral("q\n[kPa]"),
               QStringLiteral(
                   "Jednostkowa, charakterystyczna wartość oporu gruntu pod podstawą pala"),
               kRight},
              {"T", QStringLiteral("t\n[kPa]"),
               QStringLiteral(
                   "Jednostkowa, charakterystyczna wartość oporu gruntu na pobocznicy pala"),
               kRight},
              {"Tn", QStringLiteral("tn\n[kPa]"),
               QStringLiteral("Jednostkowa, charakterystyczna wartość tarcia negatywnego gruntu"),
               kRight},
              {"Sp", QStringLiteral("Sp\n[-]"), QStringLiteral("Współczynnik technologiczny Sp"),
               kRight},
              {"Ss", QStringLiteral("Ss\n[-]"), QStringLiteral("Współczynnik technologiczny Ss"),
               kRight},
              {"Sw", QStringLiteral("Sw\n[-]"), QStringLiteral("Współczynnik technologiczny Sw"),
               kRight},
          },
          parent) {}

bool NormativeTableModel::editable(int row, int column) const {
    if (column < 2)
        return false;
    return column != 6 || NormativeTnTypeable(*project_, row);
}

void NormativeTableModel::beforePost(InputRow& row, int column) {
    if (ApplyOverrideFlag(row, pageActive_, column))
        emit overridden();
}

}  // namespace tervana
