// The two editable grids on the Input table: the soil-layer grid of the page "Dane" and the
// normative grid of the page "Obliczenia". Typed characters pass the grid's key rule
// (ui/grid_keys.h) both before an editor opens and inside it; the name column edits with the
// pick list of the 24 catalogue names.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

#include "ui/widgets/grid_view.h"

namespace tervana {

class InputTableModel;

// The rule of a grid: the character to insert into cell (row, column), 0 to drop it.
using CellKeyRule = std::function<char32_t(int row, int column, char32_t key)>;

// Number cells: a line editor whose keys pass the rule. Ctrl+V in the editor pastes as the
// grid does (the clipboard text into the cell, a failure ignored); in the normative grid Tab
// acts as Enter.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CellDelegate(CellKeyRule rule, bool tabActsAsEnter, QObject* parent);
    // Whether an editor's text may be posted; an editor that may not keeps its text when it
    // loses the focus (the grid tells the user when the edit is to be posted).
    void setAcceptable(std::function<bool(QWidget* editor)> acceptable) {
        acceptable_ = std::move(acceptable);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

signals:
    // Ctrl+V in the editor of cell (row, column); the editor is closed unchanged.
    void pasteWanted(int row, int column);
    // The editor of cell (row, column) dropped the typed key; `beside` is its text without
    // the selected part.
    void keyRefused(int row, int column, char32_t key, const QString& beside);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CellKeyRule rule_;
    bool tabActsAsEnter_;
    std::function<bool(QWidget*)> acceptable_;
};

// The soil name: a drop-down pick list of the catalogue, 24 rows high, that also takes the
// name typed: the names beginning with what is typed are offered as it is typed, and Enter
// takes the name typed or the first one it begins (SoilNameFromTyped).
class SoilNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The next editor starts with `text` typed into it, not with the whole list open.
    void startWithTyped(const QString& text) { typed_ = text; }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    // A typed name begins no name of the catalogue; the cell kept its name.
    void nameRefused(const QString& message) const;

private:
    mutable QString typed_;
};

class InputGridView : public GridView {
    Q_OBJECT
public:
    // `layerGrid`: the soil-layer grid (copy and paste, arrows across rows, down arrow on
    // the last row appends); otherwise the normative grid.
    InputGridView(InputTableModel* model, CellKeyRule rule, bool layerGrid, QWidget* parent);

    // Posts the value of an open cell editor, as leaving the cell would. False when the
    // editor's text is no number: the message was shown and the editor stays open with it.
    bool commitEdit();
    // Gives the focus back to an open cell editor (after its page was shown again).
    void returnToEditor();
    // A cell editor is open.
    bool editing() const { return state() == EditingState; }
    using QTableView::edit;

signals:
    // A text typed into a number cell is no number (the message names it); the cell's
    // editor stays open with the text so that the user can correct it.
    void valueRefused(const QString& message);
    // The grid's own delete key (Ctrl+Delete) on a layer: it is to be deleted after asking.
    void deleteWanted();
    // The down arrow on the last layer: a new layer is wanted.
    void appendWanted();
    // A character key reached the grid (the right-hand pages show the cross-section).
    void keyTyped();
    // A typed soil name matched no name of the catalogue, or a cell dropped a typed key:
    // what to tell the user.
    void notice(const QString& text);
    // The focus went to a control outside the grid and its cell editors.
    void left();
    // The Insert key: the pending new row or edit is cancelled.
    void insertPressed();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    // In the soil-layer grid Tab, Shift+Tab and Home pass over the read-only "Nr".
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Ctrl+Tab in a cell's editor: the value is posted and the focus leaves the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool copyOrPaste(QKeyEvent* e);
    // Says why cell (row, column) dropped the typed key.
    void refuseKey(int row, int column, char32_t key, const QString& beside);
    // Tab past the last cell or Shift+Tab before the first: the focus leaves the grid.
    bool atEdge(bool next) const;
    // The focus goes on to the next control (previous with `next` false), out of the grid.
    void leave(bool next);
    QWidget* openEditor() const;
    // The message for the editor's text when it is no number for its cell, else empty.
    QString refusalOf(QWidget* editor) const;
    // False, after the message, when the open editor's text is no number for its cell.
    bool editorAcceptable(QWidget* editor);
    QPointer<QWidget> refused_;      // the editor whose text was refused, kept open
    bool refusing_ = false;          // the refusal's message is on screen
    bool pressedOnCurrent_ = false;  // the mouse went down on the current, selected cell
    InputTableModel* model_;
    CellKeyRule rule_;
    bool layerGrid_;
    SoilNameDelegate* names_ = nullptr;
};

}  // namespace tervana
