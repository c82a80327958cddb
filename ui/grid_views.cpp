/*
 * Provides the table views of the input grids and their cell editors. One CellKeyRule, called with
 * row, column and character, drops a key when it returns 0, replaces the key when it returns
 * another character, and lets it through when it returns the same one. CellDelegate applies the
 * rule inside an open line editor, and InputGridView applies it to the key that starts an edit. A
 * layer grid also gets a soil name list in column 1, copy and paste of one cell, arrow moves from
 * LayerGridArrow, and an appendWanted signal on Down from the last row. The view only reports
 * Insert, typing and leaving the grid through signals; its owner acts on them.
 */
#include "ui/grid_views.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "engine/soil_catalogue.h"
#include "ui/grid_keys.h"
#include "ui/input_table_model.h"
#include "ui/page_binder.h"

namespace tervana {

CellDelegate::CellDelegate(CellKeyRule rule, QObject* parent)
    : QStyledItemDelegate(parent), rule_(std::move(rule)) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The cell's row and column are stored on the editor, because eventFilter only receives the
    // watched object. The const_cast is needed because createEditor is const while
    // installEventFilter takes a non-const filter.
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setProperty("cellRow", index.row());
    editor->setProperty("cellColumn", index.column());
    editor->installEventFilter(const_cast<CellDelegate*>(this));
    return editor;
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        // Insert cancels the edit: the cell keeps its value.
        if (auto* editor = qobject_cast<QWidget*>(watched))
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        // Insert is consumed here in every case, so it never reaches the editor.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const char32_t typed = TypedCharacter(e);
        // Keys with no character (0) and control characters below 0x20, such as Enter or Tab, go
        // to the base filter unchanged.
        if (edit && typed != 0 && typed >= 0x20) {
            const char32_t out = rule_(watched->property("cellRow").toInt(),
                                       watched->property("cellColumn").toInt(), typed);
            if (out == 0)
                return true;
            // The replacement is inserted at the editor's cursor, and the original key is
            // swallowed.
            if (out != typed) {
                edit->insert(QString(QChar(static_cast<char16_t>(out))));
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* SoilNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    // Items follow SoilCatalogue's order, and every entry fits in the list without scrolling.
    for (const SoilEntry& e : SoilCatalogue())
        box->addItem(QString::fromUtf8(e.name));
    box->setMaxVisibleItems(kSoilCount);
    // A name picked from the list is posted at once, as the grid's pick list does.
    connect(box, &QComboBox::activated, this, [this, box] {
        // Signals are non-const while the lambda captures a const this; data is committed before
        // the editor closes, so the pick is stored.
        emit const_cast<SoilNameDelegate*>(this)->commitData(box);
        emit const_cast<SoilNameDelegate*>(this)->closeEditor(box);
    });
    // Deferred to the event loop, so the list opens once the view has placed and shown the editor.
    QTimer::singleShot(0, box, &QComboBox::showPopup);
    return box;
}

void SoilNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    // A name that is not in the catalogue gives index -1, leaving nothing chosen; setModelData
    // then writes nothing and the cell keeps its text.
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

void SoilNameDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    if (box->currentIndex() >= 0)
        model->setData(index, box->currentText(), Qt::EditRole);
}

InputGridView::InputGridView(InputTableModel* model, CellKeyRule rule, bool layerGrid,
                             QWidget* parent)
    : QTableView(parent), model_(model), rule_(rule), layerGrid_(layerGrid) {
    setModel(model);
    setItemDelegate(new CellDelegate(rule, this));
    // Column 1 of a layer grid overrides the key-rule delegate with the name list.
    if (layerGrid)
        setItemDelegateForColumn(1, new SoilNameDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing open an editor, and keyPressEvent runs the rule before the base
    // view does.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
}

void InputGridView::commitEdit() {
    if (state() != QAbstractItemView::EditingState)
        return;
    // Climbs from the focused widget to the viewport's direct child, which is the open editor.
    // Nothing happens when focus is outside the viewport.
    QWidget* editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool InputGridView::copyOrPaste(QKeyEvent* e) {
    const QModelIndex cur = currentIndex();
    if (e->matches(QKeySequence::Copy)) {
        if (cur.isValid())
            QApplication::clipboard()->setText(cur.data(Qt::EditRole).toString());
        // The shortcut is consumed even without a current cell, so the base view never handles it.
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        // A text that does not fit the cell is dropped without a word.
        if (cur.isValid())
            model_->setCellText(cur.row(), cur.column(), QApplication::clipboard()->text(), true);
        return true;
    }
    return false;
}

void InputGridView::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason)
        return;  // the pick list of a name is part of the grid
    // The focus is still ours while it sits in a cell editor (or its drop-down).
    QTimer::singleShot(0, this, [this] {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == this)
                return;
        emit left();
    });
}

void InputGridView::keyPressEvent(QKeyEvent* e) {
    const QModelIndex cur = currentIndex();
    // Copy and paste are checked first, so Ctrl+C and Ctrl+V never reach the typed-character rule.
    if (layerGrid_ && copyOrPaste(e))
        return;
    if (e->key() == Qt::Key_Insert) {
        emit insertPressed();  // cancels a pending new row; the grid inserts none itself
        return;
    }
    if (layerGrid_ && cur.isValid() && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        const GridCell to =
            LayerGridArrow({cur.row(), cur.column()}, e->key() == Qt::Key_Left, model_->rowCount());
        setCurrentIndex(model_->index(to.row, to.column));
        return;
    }
    // Down from the last row moves nowhere; the owner decides whether a row is appended.
    if (layerGrid_ && e->key() == Qt::Key_Down && cur.isValid() &&
        cur.row() + 1 == model_->rowCount()) {
        emit appendWanted();
        return;
    }
    const char32_t typed = TypedCharacter(e);
    if (typed >= 0x20 && cur.isValid()) {
        // keyTyped is emitted before the rule runs, so it fires even for a key the rule then
        // drops.
        emit keyTyped();
        const char32_t out = rule_(cur.row(), cur.column(), typed);
        if (out == 0)
            return;
        if (out != typed) {
            // A synthetic key event with key code 0 carries only the replacement text, so the base
            // view opens the editor with the mapped character.
            QKeyEvent mapped(QEvent::KeyPress, 0, e->modifiers(),
                             QString(QChar(static_cast<char16_t>(out))));
            QTableView::keyPressEvent(&mapped);
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

}  // namespace tervana
