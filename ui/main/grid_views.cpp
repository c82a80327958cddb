#include "ui/main/grid_views.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include "engine/soil_catalogue.h"
#include "ui/main/input_table_model.h"
#include "ui/main/page_binder.h"
#include "ui/rules/grid_keys.h"
#include "ui/widgets/metres_field.h"

namespace tervana {

CellDelegate::CellDelegate(CellKeyRule rule, bool tabActsAsEnter, QObject* parent)
    : QStyledItemDelegate(parent), rule_(std::move(rule)), tabActsAsEnter_(tabActsAsEnter) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setProperty("cellRow", index.row());
    editor->setProperty("cellColumn", index.column());
    editor->installEventFilter(const_cast<CellDelegate*>(this));
    return editor;
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event) {
    // NOTE: losing the focus posts the editor's text; a text that is no number stays in the
    // editor instead (a message box, another page or field took the focus).
    if (event->type() == QEvent::FocusOut && acceptable_)
        if (auto* editor = qobject_cast<QWidget*>(watched); editor && !acceptable_(editor))
            return true;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        // Insert cancels the edit: the cell keeps its value.
        if (auto* editor = qobject_cast<QWidget*>(watched))
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && e->matches(QKeySequence::Paste)) {
            // The grid's paste rule, also in an open editor: the clipboard into the cell.
            const int row = watched->property("cellRow").toInt();
            const int column = watched->property("cellColumn").toInt();
            emit closeEditor(edit, QAbstractItemDelegate::RevertModelCache);
            emit pasteWanted(row, column);
            return true;
        }
        if (edit && tabActsAsEnter_ && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) {
            // Posted like Enter: the cell stays current.
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            return true;
        }
        const char32_t typed = TypedCharacter(e);
        if (edit && typed != 0 && typed >= 0x20) {
            const int row = watched->property("cellRow").toInt();
            const int column = watched->property("cellColumn").toInt();
            const char32_t out = rule_(row, column, typed);
            // A number holds one decimal separator: a second one is refused at typing.
            if (out == 0 ||
                ((out == U',' || out == U'.') &&
                 TextBesideSelection(edit).contains(QChar(static_cast<char16_t>(out))))) {
                emit keyRefused(row, column, typed, TextBesideSelection(edit));
                return true;
            }
            if (out != typed) {
                edit->insert(QString(QChar(static_cast<char16_t>(out))));
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

namespace {

// Completion over the names as they fold (FoldedSoilText): "piasek s" offers "Piasek średni".
class FoldedNameCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    QStringList splitPath(const QString& path) const override {
        return {QString::fromStdString(FoldedSoilText(path.toStdString()))};
    }
    QString pathFromIndex(const QModelIndex& index) const override {
        return index.data(Qt::DisplayRole).toString();
    }
};

// A letter typed while the whole list is open goes into the name, as it does before the
// list opens, rather than into the list's own search by first letters.
class TypingGoesToTheName : public QObject {
public:
    explicit TypingGoesToTheName(QComboBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty() || !key->text().at(0).isPrint())
            return false;
        box_->hidePopup();
        box_->lineEdit()->setFocus();
        box_->lineEdit()->selectAll();  // the name shown is replaced by what is typed
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QApplication::sendEvent(box_->lineEdit(), &typed);
        return true;
    }

private:
    QComboBox* box_;
};

}  // namespace

QWidget* SoilNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* box = new QComboBox(parent);
    box->setProperty("cellRow", index.row());
    box->setProperty("cellColumn", index.column());
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const SoilEntry& e : SoilCatalogue())
        box->addItem(QString::fromUtf8(e.name), QString::fromStdString(FoldedSoilText(e.name)));
    box->setMaxVisibleItems(kSoilCount);
    box->view()->installEventFilter(new TypingGoesToTheName(box));
    auto* completer = new FoldedNameCompleter(box);
    completer->setModel(box->model());
    completer->setCompletionRole(Qt::UserRole);
    completer->setCaseSensitivity(Qt::CaseSensitive);  // both sides are folded
    completer->setFilterMode(Qt::MatchStartsWith);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(kSoilCount);
    box->setCompleter(completer);
    // A name picked from the list is posted at once, as the grid's pick list does.
    const auto post = [this, box] {
        if (box->property("posted").toBool())
            return;  // Enter may pick the name from the list as well
        box->setProperty("posted", true);
        box->completer()->popup()->hide();  // the offered names go with the field
        emit const_cast<SoilNameDelegate*>(this)->commitData(box);
        emit const_cast<SoilNameDelegate*>(this)->closeEditor(box);
    };
    connect(box, &QComboBox::activated, this, post);
    // Enter while the offered names are open: the list hands the key to the field, not to
    // the grid's own handling of Enter, which posts the name when the list is closed.
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, [box, post] {
        if (box->completer()->popup()->isVisible())
            QTimer::singleShot(0, box, post);
    });
    // NOTE: a typed first letter only opened the list and was lost, and the list searched
    // the rest on its own ("Piasek s" gave "Ił piaszczysty"); what is typed now goes into
    // the name, and the list offers the names it begins.
    if (typed_.isEmpty())
        QTimer::singleShot(0, box, &QComboBox::showPopup);
    else
        box->setProperty("typedStart", typed_);
    typed_.clear();
    return box;
}

void SoilNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    const QString typed = box->property("typedStart").toString();
    if (typed.isEmpty()) {
        const QString name = index.data(Qt::EditRole).toString();
        box->setCurrentIndex(box->findText(name));
        box->setEditText(name);
        return;
    }
    box->setProperty("typedStart", QVariant());
    box->setCurrentIndex(-1);
    box->setEditText(typed);
    // Offered once the field is on screen with the focus, which the offer must not take.
    QTimer::singleShot(0, box, [box] {
        if (!box->lineEdit()->hasFocus())
            return;
        box->completer()->setCompletionPrefix(box->currentText());
        box->completer()->complete();
    });
}

void SoilNameDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    const QString typed = box->currentText();
    if (typed.trimmed().isEmpty() || typed == index.data(Qt::EditRole).toString())
        return;
    if (const std::optional<std::string> name = SoilNameFromTyped(typed.toStdString())) {
        model->setData(index, QString::fromStdString(*name), Qt::EditRole);
        return;
    }
    const QString kept = index.data(Qt::EditRole).toString();
    emit nameRefused(QStringLiteral("Żadna nazwa gruntu nie zaczyna się od „%1”; warstwa nr %2 ")
                         .arg(typed.trimmed())
                         .arg(index.row() + 1) +
                     (kept.isEmpty() ? QStringLiteral("pozostała bez nazwy.")
                                     : QStringLiteral("zachowała nazwę „%1”.").arg(kept)));
}

InputGridView::InputGridView(InputTableModel* model, CellKeyRule rule, bool layerGrid,
                             QWidget* parent)
    : GridView(parent), model_(model), rule_(rule), layerGrid_(layerGrid) {
    setModel(model);
    auto* cells = new CellDelegate(rule, !layerGrid, this);
    cells->setAcceptable([this](QWidget* editor) { return refusalOf(editor).isEmpty(); });
    setItemDelegate(cells);
    connect(cells, &CellDelegate::keyRefused, this, &InputGridView::refuseKey);
    connect(cells, &CellDelegate::pasteWanted, this, [this](int row, int column) {
        model_->setCellText(row, column, QApplication::clipboard()->text(), true);
        setFocus();
    });
    if (layerGrid) {
        names_ = new SoilNameDelegate(this);
        setItemDelegateForColumn(1, names_);
        connect(names_, &SoilNameDelegate::nameRefused, this, &InputGridView::notice);
    }
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // NOTE: a click on the current cell opens its editor at once (mouseReleaseEvent). The
    // view's own trigger for it waits a double-click interval first, and a key typed in that
    // time did not reach the cell.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
}

// The editor of the current cell: the child of the viewport that holds the focus, or else
// the one visible line editor (the focus may be in a message box).
QWidget* InputGridView::openEditor() const {
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    QWidget* editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    if (editor)
        return editor;
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w->property("cellRow").isValid())
            return w;
    return nullptr;
}

void InputGridView::returnToEditor() {
    if (QWidget* editor = openEditor())
        editor->setFocus(Qt::OtherFocusReason);
}

bool InputGridView::commitEdit() {
    QWidget* editor = openEditor();
    if (!editor)
        return true;
    commitData(editor);
    if (editor == refused_)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

QString InputGridView::refusalOf(QWidget* editor) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !editor->property("cellRow").isValid())
        return {};
    return model_->refusalOf(editor->property("cellRow").toInt(),
                             editor->property("cellColumn").toInt(), edit->text());
}

// NOTE: a refused text used to be posted as nothing: the message came, the editor closed and
// the typed text was gone. Now the message comes once and the editor stays with the text.
bool InputGridView::editorAcceptable(QWidget* editor) {
    const QString message = refusalOf(editor);
    if (message.isEmpty()) {
        refused_ = nullptr;
        return true;
    }
    refused_ = editor;
    if (!refusing_) {  // the box itself takes the focus from the editor: no second message
        refusing_ = true;
        emit valueRefused(message);
        refusing_ = false;
        if (refused_)
            refused_->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void InputGridView::commitData(QWidget* editor) {
    if (editorAcceptable(editor))
        QTableView::commitData(editor);
}

void InputGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor && editor == refused_ && hint != QAbstractItemDelegate::RevertModelCache) {
        if (!refusing_)
            editor->setFocus(Qt::OtherFocusReason);
        return;  // kept open with the refused text
    }
    if (editor == refused_)
        refused_ = nullptr;
    // Tab in the last cell's editor (Shift+Tab in the first): posted, and on out of the grid.
    const bool onward = hint == QAbstractItemDelegate::EditNextItem;
    if (layerGrid_ && (onward || hint == QAbstractItemDelegate::EditPreviousItem) &&
        atEdge(onward)) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QAbstractScrollArea::focusNextPrevChild(onward);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

// A click elsewhere in the grid first posts the open editor; a refused text keeps it.
void InputGridView::mousePressEvent(QMouseEvent* e) {
    if (QWidget* editor = openEditor(); editor && !editorAcceptable(editor))
        return;
    const QModelIndex at = indexAt(e->position().toPoint());
    pressedOnCurrent_ = e->button() == Qt::LeftButton && at.isValid() && at == currentIndex() &&
                        selectionModel()->isSelected(at) && state() != EditingState;
    QTableView::mousePressEvent(e);
}

// A second click on the current cell edits it, so that what is typed next goes into it.
void InputGridView::mouseReleaseEvent(QMouseEvent* e) {
    const bool again = pressedOnCurrent_ && e->button() == Qt::LeftButton &&
                       indexAt(e->position().toPoint()) == currentIndex();
    pressedOnCurrent_ = false;
    QTableView::mouseReleaseEvent(e);
    if (again && state() != EditingState)
        edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
}

// In the normative grid Tab acts as Enter: the cell stays current (the open editor's Tab is
// the delegate's). NOTE: Tab and Ctrl+Tab went round the soil-layer grid's cells for ever, so
// the fields below could not be reached by keyboard: Ctrl+Tab leaves either grid, and Tab
// leaves the soil-layer grid from its last cell (Shift+Tab from its first).
bool InputGridView::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (tab && k->modifiers().testFlag(Qt::ControlModifier)) {
            leave(k->key() == Qt::Key_Tab && !k->modifiers().testFlag(Qt::ShiftModifier));
            e->accept();
            return true;
        }
        if (tab && !layerGrid_) {
            e->accept();
            return true;
        }
    }
    return QTableView::event(e);
}

bool InputGridView::atEdge(bool next) const {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return true;
    if (next)
        return cur.row() == model_->rowCount() - 1 && cur.column() == model_->columnCount() - 1;
    // "Nr" is passed over: the name of the first layer is the first cell.
    return cur.row() == 0 && cur.column() <= 1;
}

QModelIndex InputGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex to = QTableView::moveCursor(action, modifiers);
    if (!layerGrid_ || !to.isValid() || to.column() != 0)
        return to;
    const QModelIndex cur = currentIndex();
    if (action == MovePrevious && cur.isValid() && cur.column() <= 1 && cur.row() > 0)
        return model_->index(cur.row() - 1, model_->columnCount() - 1);
    if (action == MoveNext || action == MovePrevious || action == MoveHome)
        return model_->index(to.row(), 1);
    return to;
}

void InputGridView::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    // Tab from the field before the grid lands on the first layer's name, not its number.
    if (layerGrid_ &&
        (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)) {
        const QModelIndex cur = currentIndex();
        if (!cur.isValid() || cur.column() == 0)
            setCurrentIndex(model_->index(cur.isValid() ? cur.row() : 0, 1));
    }
}

void InputGridView::leave(bool next) {
    if (QWidget* editor = openEditor()) {
        if (!editorAcceptable(editor))
            return;
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QAbstractScrollArea::focusNextPrevChild(next);
}

bool InputGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (QWidget* editor = openEditor())
        editor->installEventFilter(this);
    return true;
}

bool InputGridView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            k->modifiers().testFlag(Qt::ControlModifier)) {
            leave(k->key() == Qt::Key_Tab && !k->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool InputGridView::focusNextPrevChild(bool next) {
    if (layerGrid_ && atEdge(next)) {
        leave(next);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

// NOTE: a dropped key was dropped without a word ("ab" in a depth, "1,2,3" became 1,23); the
// status bar says why, as it does for the fields.
void InputGridView::refuseKey(int row, int column, char32_t key, const QString& beside) {
    const std::string caption = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                                    .toString()
                                    .simplified()
                                    .toStdString();
    // A key the number cells take (a digit, the minus) refused here: the cell takes no value.
    const char32_t asNumber = rule_(row, 2, key);
    const bool readOnly = column <= 0 || (asNumber != 0 && asNumber != U',' && asNumber != U'.');
    if (layerGrid_ && column == 1) {
        emit notice(QStringLiteral("warstwa %1, %2: nazwę wpisuje się literami albo wybiera z "
                                   "listy (Enter).")
                        .arg(row + 1)
                        .arg(QString::fromStdString(caption)));
        return;
    }
    emit notice(QString::fromStdString(
        readOnly
            ? ReadOnlyCellNotice(row, caption)
            : RefusedCellKeyNotice(row, caption, key, model_->separator(), beside.toStdString())));
}

bool InputGridView::copyOrPaste(QKeyEvent* e) {
    const QModelIndex cur = currentIndex();
    if (e->matches(QKeySequence::Copy)) {
        if (cur.isValid())
            QApplication::clipboard()->setText(cur.data(Qt::EditRole).toString());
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
    // Keys the open editor passed on (up, down, page keys) move to another cell: the editor's
    // text is posted first, and a refused one stays.
    if (QWidget* editor = openEditor(); editor && !editorAcceptable(editor))
        return;
    if (layerGrid_ && copyOrPaste(e))
        return;
    if (layerGrid_ && e->key() == Qt::Key_Delete && e->modifiers() == Qt::ControlModifier) {
        if (cur.isValid())
            emit deleteWanted();
        return;
    }
    // The name: Enter opens the pick list; a typed letter starts the name, which goes on
    // with the next keys (Nr and the names take no other typed key).
    if (layerGrid_ && cur.isValid() && cur.column() == 1 && state() != EditingState) {
        const QString text = e->text();
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter || (text.size() == 1 && text.at(0).isLetter())) {
            emit keyTyped();
            if (!enter)
                names_->startWithTyped(text);
            edit(cur);
            names_->startWithTyped({});  // for this editor only
            return;
        }
    }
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
    if (layerGrid_ && e->key() == Qt::Key_Down && cur.isValid() &&
        cur.row() + 1 == model_->rowCount()) {
        emit appendWanted();
        return;
    }
    const char32_t typed = TypedCharacter(e);
    if (typed >= 0x20 && cur.isValid()) {
        emit keyTyped();
        const char32_t out = rule_(cur.row(), cur.column(), typed);
        if (out == 0) {
            refuseKey(cur.row(), cur.column(), typed, {});
            return;
        }
        if (out != typed) {
            QKeyEvent mapped(QEvent::KeyPress, 0, e->modifiers(),
                             QString(QChar(static_cast<char16_t>(out))));
            QTableView::keyPressEvent(&mapped);
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

}  // namespace tervana
