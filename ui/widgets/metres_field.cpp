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

}  // namespace tervana
