/*
 * Presents the project's soil layers as an editable table: one row per entry of project_->layers
 * and one column per Column entry, which pairs a field key with its header, tooltip hint and
 * alignment. data reads each cell through the field table and turns it into text with the model's
 * decimal separator. Edits go the other way through setCellText, which asks refusalOf first; the
 * grid calls refusalOf itself, so it can keep an editor open on a text the model would refuse.
 * setData posts with a message on refusal, while the grid's paste posts silently.
 */
#include "ui/main/input_table_model.h"

#include <variant>

#include "engine/layer_cells.h"
#include "engine/numbers.h"
#include "ui/widgets/grid_text.h"

namespace tervana {

namespace {

const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The list has no fill and a borehole log may give mud no IL: the hint says what to type.
// IL = 0.50 of mud gives t = 0 and a non-bearing layer; q, tn and the unit weights of mud are
// the same at every IL.
QString SoilNameHint(char separator) {
    // The separator is spliced into the last sentence, so with ',' the hint ends "IL = 0,50",
    // matching what a number cell accepts.
    return QStringLiteral(
               "Nazwa gruntu z listy.\n"
               "Świeży nasyp: nazwa gruntu, z którego go usypano, z jego ID/IL; liczbę górnych "
               "warstw stanowiących nasyp podaje się w ramce „Świeży nasyp gruntowy”.\n"
               "Namuł bez IL w opisie otworu: IL = 0") +
           QChar::fromLatin1(separator) + QStringLiteral("50 (t = 0, warstwa nienośna).");
}

}  // namespace

// Column order matters to the grid view: "Nr" is column 0 and the name column 1, which is where it
// installs the name delegate.
InputTableModel::InputTableModel(Project* project, char separator, QObject* parent)
    : InputTableModel(
          project, separator,
          {
              {"Nr", QStringLiteral("Nr"), QStringLiteral("Numer warstwy gruntu"), kCentre},
              {"Nazwa", QStringLiteral("Nazwa gruntu"), SoilNameHint(separator), kLeft},
              {"H", QStringLiteral("Z\n[m ppt]"), QStringLiteral("Rzędna spągu warstwy gruntu"),
               kRight},
              {"IDIL", QStringLiteral("ID / IL\n[-]"),
               QStringLiteral("Stopień zagęszczenia/plastyczności gruntu"), kRight},
              {"Gm", QStringLiteral("γₘ\n[-]"),
               QStringLiteral("Współczynnik materiałowy dla oporów q i t"), kCentre},
          },
          parent) {}

InputTableModel::InputTableModel(Project* project, char separator, std::vector<Column> columns,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      project_(project),
      separator_(separator),
      columns_(std::move(columns)) {}

int InputTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(project_->layers.size());
}

int InputTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant InputTableModel::data(const QModelIndex& index, int role) const {
    // The row check is made against the current layer count, so a stale index gives an empty value
    // rather than reading past the vector.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Column& c = columns_[static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c.alignment);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const InputRow& row = project_->layers[static_cast<std::size_t>(index.row())];
    const FieldDef<InputRow>* f = FindField<InputRow>(c.field);
    const FieldValue v = GetField(row, *f);
    if (const auto* s = std::get_if<std::string>(&v))
        return QString::fromStdString(*s);
    if (const auto* i = std::get_if<int>(&v))
        return QString::number(*i);
    // Editing starts from the general text of the value, while the display uses the field's own
    // number of decimals.
    if (const auto* d = std::get_if<double>(&v))
        return role == Qt::EditRole ? GeneralText(*d, separator_)
                                    : FixedText(*d, f->decimals, separator_);
    // A value holding none of string, int or double shows as an empty cell.
    return QString();
}

QVariant InputTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Column& c = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return c.header;
    if (role == Qt::ToolTipRole)
        return c.hint;
    return {};
}

Qt::ItemFlags InputTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool InputTableModel::editable(int, int column) const {
    // Only the column decides: column 0 is read-only on every row, so flags never marks it
    // editable.
    return column >= 1;  // Nr is numbered by the layer commands only
}

bool InputTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Not silent: a refused text also emits conversionRefused.
    return setCellText(index.row(), index.column(), value.toString(), false);
}

bool InputTableModel::setCellText(int row, int column, const QString& text, bool silent) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return false;
    // The refusal is checked before anything is written, so a refused text leaves the layer
    // unchanged.
    const QString refusal = refusalOf(row, column, text);
    if (!refusal.isEmpty()) {
        if (!silent)
            emit conversionRefused(refusal);
        return false;
    }
    InputRow& r = project_->layers[static_cast<std::size_t>(row)];
    // Conversion can still fail after the refusal check; then false is returned with no message
    // and no signal.
    if (!SetLayerText(r, columns_[static_cast<std::size_t>(column)].field, text.toStdString(),
                      separator_))
        return false;
    // beforePost runs after the write and before any signal is sent.
    beforePost(r, column);
    // The whole row is reported changed, not just the edited cell.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit layerPosted(row, column);
    return true;
}

QString InputTableModel::refusalOf(int row, int column, const QString& text) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return QString::fromStdString(LayerCellRefusal(*project_, static_cast<std::size_t>(row),
                                                   columns_[static_cast<std::size_t>(column)].field,
                                                   text.toStdString(), separator_));
}

void InputTableModel::reload() {
    // An empty reset makes attached views re-read the row count and every cell from
    // project_->layers.
    beginResetModel();
    endResetModel();
}

}  // namespace tervana
