#include "ui/results/out_of_date_line.h"

#include <QLabel>

#include "engine/calculation_value.h"

namespace tervana {

QLabel* NewOutOfDateLine(QWidget* parent) {
    auto* line = new QLabel(QString::fromUtf8(kResultsOutOfDate), parent);
    line->setObjectName(QStringLiteral("OutOfDateLine"));
    line->setWordWrap(true);
    // White on red, as a warning the eye cannot miss over the numbers.
    QPalette warning = line->palette();
    warning.setColor(QPalette::WindowText, Qt::white);
    warning.setColor(QPalette::Window, QColor(0xc0, 0, 0));
    line->setPalette(warning);
    line->setAutoFillBackground(true);
    line->setMargin(3);
    line->hide();
    return line;
}

}  // namespace tervana
