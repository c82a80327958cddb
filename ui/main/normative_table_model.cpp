/*
 * Serves the soil layers as the normative grid. The base Input table model carries the ten columns
 * listed in the constructor. data() lays each cell's look from NormativeCellLookOf over the base
 * answer, and the base model answers every role the look leaves empty. editable() keeps Nr and
 * Nazwa read-only and lets tn be typed only when NormativeTnTypeable allows it for that row.
 * beforePost() runs before a typed value is stored and emits overridden() when ApplyOverrideFlag
 * reports that a flag was set.
 */
#include "ui/main/normative_table_model.h"

#include <QColor>
#include <QFont>

#include "engine/normative.h"
#include "ui/rules/grid_keys.h"
#include "ui/rules/normative_cell_look.h"

namespace tervana {

namespace {

const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Splits a packed 0xRRGGBB value into its three bytes; for 0x1020FF this gives red 0x10, green
// 0x20, blue 0xFF, and any bits above the low 24 are ignored.
QColor Rgb(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

// Each entry gives a column key, a header with its unit on a second line, a tooltip and an
// alignment; the order fixes the column numbers that editable() tests, so Nazwa is column 1 and tn
// is column 6.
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

QVariant NormativeTableModel::data(const QModelIndex& index, int role) const {
    // The row check keeps the index into project_->layers in range; an invalid index, or one past
    // the last layer, goes straight to the base model.
    if (index.isValid() && index.row() < rowCount()) {
        const NormativeCellLook look = NormativeCellLookOf(
            project_->layers[static_cast<std::size_t>(index.row())], index.column());
        // Each role returns only when the look sets it; otherwise the switch breaks and the base
        // model answers, so a cell without a look keeps its default font, colours and tooltip.
        switch (role) {
            case Qt::FontRole:
                if (look.bold) {
                    QFont bold;
                    bold.setBold(true);
                    return bold;
                }
                break;
            case Qt::ForegroundRole:
                if (look.text)
                    return Rgb(*look.text);
                break;
            case Qt::BackgroundRole:
                if (look.background)
                    return Rgb(*look.background);
                break;
            case Qt::ToolTipRole:
                if (!look.hint.empty())
                    return QString::fromUtf8(look.hint.data(),
                                             static_cast<qsizetype>(look.hint.size()));
                break;
            default:
                break;
        }
    }
    return InputTableModel::data(index, role);
}

bool NormativeTableModel::editable(int row, int column) const {
    // Nr (column 0) and Nazwa (column 1) are never editable; tn (column 6) is editable only when
    // NormativeTnTypeable allows it for the row; every other column always is.
    if (column < 2)
        return false;
    return column != 6 || NormativeTnTypeable(*project_, row);
}

void NormativeTableModel::beforePost(InputRow& row, int column) {
    // The page state goes in with the row and column; only a true result from ApplyOverrideFlag
    // raises the signal.
    if (ApplyOverrideFlag(row, pageActive_, column))
        emit overridden();
}

}  // namespace tervana
