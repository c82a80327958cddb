/*
 * Builds a white one-column page: a large bold title, a green bar, eleven LinkPanel labels and a
 * second green bar, with a stretch below pushing them to the top. Each panel changes its text,
 * style sheet and cursor on mouse enter and leave through showLook, which takes its text from
 * LinkPanelText.
 */
#include "ui/page_firm.h"

#include <QEnterEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tervana {

namespace {

// One web-link panel: normal colour (185, 203, 206) with black regular text; under the mouse
// bold white text on (1, 114, 180) with the hand cursor.
class LinkPanel : public QLabel {
public:
    LinkPanel(const QString& label, QWidget* parent) : QLabel(parent), label_(label) {
        setFixedHeight(22);
        setAutoFillBackground(true);
        // Sets the normal look at once, before any mouse event.
        showLook(false);
    }

protected:
    void enterEvent(QEnterEvent*) override { showLook(true); }
    void leaveEvent(QEvent*) override { showLook(false); }

private:
    void showLook(bool hovered) {
        setText(LinkPanelText(label_, hovered));
        // The whole style sheet is replaced on each change, so each look states its own background
        // and colour.
        setStyleSheet(hovered ? QStringLiteral("background: rgb(1, 114, 180); color: white; "
                                               "font-weight: bold;")
                              : QStringLiteral("background: rgb(185, 203, 206); color: black;"));
        setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QString label_;
};

QWidget* GreenBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("background: rgb(92, 215, 2);"));
    return bar;
}

}  // namespace

QString LinkPanelText(const QString& label, bool hovered) {
    // Both prefixes are five characters long: two blanks, the arrow and two blanks, or five
    // blanks. "o nas" thus becomes five blanks followed by "o nas".
    return hovered ? QStringLiteral("  \u203A  ") + label : QStringLiteral("     ") + label;
}

FirmPage::FirmPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FirmPage"));
    // The white Window colour is painted only because auto fill is on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* v = new QVBoxLayout(this);
    v->setSpacing(3);
    auto* title = new QLabel(QStringLiteral(" Molvik "), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    v->addWidget(title);
    v->addWidget(GreenBar(this));
    // Ten panels here and one more below make eleven.
    for (const char* label :
         {"strona główna", "o nas", "oferta", "badania i pomiary", "serwis projektowy",
          "publikacje", "realizacje", "nasz sprzęt", "aktualności", "kontakt"})
        v->addWidget(new LinkPanel(QString::fromUtf8(label), this));
    v->addWidget(new LinkPanel(QStringLiteral("książka \"Nośność pali w przykładach\""), this));
    v->addWidget(GreenBar(this));
    v->addStretch(1);
}

}  // namespace tervana
