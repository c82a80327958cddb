// The two editable grids on the Input table: the soil-layer grid of the page "Dane" and the
// normative grid of the page "Obliczenia". Typed characters pass the grid's key rule
// (ui/grid_keys.h) both before an editor opens and inside it; the name column edits with the
// pick list of the 24 catalogue names.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace tervana {

class InputTableModel;

// The rule of a grid: the character to insert into cell (row, column), 0 to drop it.
using CellKeyRule = std::function<char32_t(int row, int column, char32_t key)>;

// Number cells: a line editor whose keys pass the rule.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CellDelegate(CellKeyRule rule, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CellKeyRule rule_;
};

// The soil name: a drop-down pick list of the catalogue, 24 rows high.
class SoilNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

class InputGridView : public QTableView {
    Q_OBJECT
public:
    // `layerGrid`: the soil-layer grid (copy and paste, arrows across rows, down arrow on
    // the last row appends); otherwise the normative grid.
    InputGridView(InputTableModel* model, CellKeyRule rule, bool layerGrid, QWidget* parent);

    // Posts the value of an open cell editor, as leaving the cell would.
    void commitEdit();

signals:
    // The down arrow on the last layer: a new layer is wanted.
    void appendWanted();
    // A character key reached the grid (the right-hand pages show the cross-section).
    void keyTyped();
    // The focus went to a control outside the grid and its cell editors.
    void left();
    // The Insert key: the pending new row or edit is cancelled.
    void insertPressed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool copyOrPaste(QKeyEvent* e);
    InputTableModel* model_;
    CellKeyRule rule_;
    bool layerGrid_;
};

}  // namespace tervana
