/*
 * Shows the verification carried by a calculation as escaped rich-text lines in one label. A
 * second label holds the check of the current length. showCalculation keeps a copy of the
 * verification, so later showLength calls can look up each newly current row without being given
 * the calculation again. clear, and a calculation with no verification, empty both labels and hide
 * the box.
 */
#include "ui/results/ec7_results_box.h"

#include <QLabel>
#include <QVBoxLayout>

#include "engine/length_choice.h"
#include "reports/ec7/ec7_report.h"

namespace tervana {

namespace {

// The lines label uses rich text, so any <, > or & in a line must be escaped to show literally and
// not as markup.
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

Ec7ResultsBox::Ec7ResultsBox(char separator, QWidget* parent)
    : QGroupBox(QStringLiteral(" Weryfikacja wg PN-EN 1997-1 "), parent), separator_(separator) {
    setObjectName(QStringLiteral("Ec7Box"));
    lines_ = new QLabel(this);
    lines_->setObjectName(QStringLiteral("Ec7Lines"));
    lines_->setWordWrap(true);
    lines_->setTextFormat(Qt::RichText);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    length_ = new QLabel(this);
    length_->setObjectName(QStringLiteral("Ec7LengthLine"));
    length_->setWordWrap(true);
    length_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(lines_);
    layout->addWidget(length_);
    hide();
}

void Ec7ResultsBox::showCalculation(const Calculation& c) {
    verification_ = c.ec7;
    if (!verification_) {
        clear();
        return;
    }
    const Ec7Verification& v = *verification_;
    // The shortest correct length by the standard requirement is passed on as its Lc. standardLc
    // stays empty when no row qualifies, and Ec7ShortestLines then gets no value.
    const LengthChoice standard = ShortestCorrectLength(
        c.result, RequirementOf(c.inputs, separator_), separator_);
    std::optional<double> standardLc;
    if (standard.row)
        standardLc = standard.row->Lc;
    QStringList html;
    for (const std::string& line : Ec7HeaderLines(v, separator_)) {
        // The warnings in red, as the program marks what needs the designer's eye.
        const bool warning = line.rfind("Uwaga: ", 0) == 0 || !v.ran;
        html << (warning && line != Ec7MethodLine(separator_)
                     ? QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(Html(line))
                     : Html(line));
    }
    // Lines about the shortest lengths exist only for a verification that ran, and they are set in
    // bold.
    if (v.ran)
        for (const std::string& line : Ec7ShortestLines(v, standardLc, separator_))
            html << QStringLiteral("<b>%1</b>").arg(Html(line));
    lines_->setText(html.join(QStringLiteral("<br>")));
    // A new calculation drops the previous length check. The next showLength for the current row
    // fills it again.
    length_->clear();
    show();
}

void Ec7ResultsBox::clear() {
    verification_.reset();
    lines_->clear();
    length_->clear();
    hide();
}

void Ec7ResultsBox::showLength(const OutputRow* row) {
    length_->clear();
    // Leaves the line empty when there is no verification, it did not run, there is no row, or the
    // row has no Lc to look the check up by.
    if (!verification_ || !verification_->ran || !row || !row->Lc)
        return;
    if (const Ec7LengthCheck* l = Ec7LengthAt(*verification_, *row->Lc))
        length_->setText(
            QString::fromStdString(Ec7LengthLine(*l, verification_->drag, separator_)));
}

}  // namespace tervana
