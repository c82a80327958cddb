/*
 * Builds the whole-metre edit field and works out the text a typed key would leave beside the
 * selection.
 */
#include "ui/widgets/metres_field.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tervana {

QLineEdit* MetresField(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFixedWidth(40);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QString TextBesideSelection(const QLineEdit* edit) {
    QString text = edit->text();
    if (edit->hasSelectedText())
        text.remove(edit->selectionStart(), edit->selectedText().size());
    return text;
}

}  // namespace tervana
