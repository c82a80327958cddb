#include "ui/main/normative_table_model.h"

#include <QColor>
#include <QFont>

#include "engine/normative.h"
#include "ui/rules/grid_keys.h"

namespace tervana {

namespace {

const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

const QColor kUserValueText(0, 0, 160);
const QColor kUserValueBackground(255, 242, 190);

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

// NOTE: a value the user typed over the normative one looked like any other, so a forgotten
// override went on changing the results unseen.
QVariant NormativeTableModel::data(const QModelIndex& index, int role) const {
    const bool user =
        index.isValid() && index.row() < rowCount() &&
        OverriddenInColumn(project_->layers[static_cast<std::size_t>(index.row())], index.column());
    if (user) {
        switch (role) {
            case Qt::FontRole: {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            case Qt::ForegroundRole:
                return kUserValueText;
            case Qt::BackgroundRole:
                return kUserValueBackground;
            case Qt::ToolTipRole:
                return QStringLiteral(
                    "Wartość wprowadzona przez użytkownika zamiast wartości normowej "
                    "(przycisk „Przywróć wartości normowe parametrów” ją usuwa)");
            default:
                break;
        }
    }
    return InputTableModel::data(index, role);
}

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
