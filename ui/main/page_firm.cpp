/*
 * Draws the firm page and the animated strip. The page is a title with the program picture, then a
 * column of link panels between two green bars. The link panels and the picture both go through
 * FirmPage::openAddress, which passes the address to OpenOrTell together with open_ and the page's
 * window. The strip keeps a ToolBarAnimation that its timer advances every 75 ms, and a click on
 * the moving picture stops or restarts that timer.
 */
#include "ui/main/page_firm.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "files/web_addresses.h"
#include "ui/desktop/program_icon.h"

namespace tervana {

namespace {

// One web-link panel: normal colour (185, 203, 206) with black regular text; under the mouse
// bold white text on (1, 114, 180) with the hand cursor.
class LinkPanel : public QLabel {
public:
    LinkPanel(const web::LinkPanel& link, FirmPage* page)
        : QLabel(page), label_(QString::fromUtf8(link.label)), address_(link.address), page_(page) {
        setFixedHeight(22);
        setAutoFillBackground(true);
        // Sets the idle text, colours and arrow cursor before the first paint, since no enter or
        // leave event has come yet.
        showLook(false);
    }

protected:
    void enterEvent(QEnterEvent*) override { showLook(true); }
    void leaveEvent(QEvent*) override { showLook(false); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release must fall inside the panel, so a press dragged off it opens nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            page_->openAddress(address_);
    }

private:
    void showLook(bool hovered) {
        setText(LinkPanelText(label_, hovered));
        setStyleSheet(hovered ? QStringLiteral("background: rgb(1, 114, 180); color: white; "
                                               "font-weight: bold;")
                              : QStringLiteral("background: rgb(185, 203, 206); color: black;"));
        setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QString label_;
    const char* address_;
    FirmPage* page_;
};

// The firm's picture; a double click opens the home page.
class FirmPicture : public QLabel {
public:
    explicit FirmPicture(FirmPage* page) : QLabel(page), page_(page) {
        setObjectName(QStringLiteral("FirmPicture"));
        setPixmap(QPixmap::fromImage(ProgramIcon(96)));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            page_->openAddress(web::kHomePage);
    }

private:
    FirmPage* page_;
};

QWidget* GreenBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("background: rgb(92, 215, 2);"));
    return bar;
}

}  // namespace

// left moves 2 per tick. Going right from 514, it first goes to 516; the bound test then flips the
// direction, sets turned and steps back to 514. Going left from 162, it goes to 160, then flips
// back to 162. So at each end the picture stays in place for the turning tick, and turned is true
// only on that tick.
void ToolBarAnimation::tick() {
    turned = false;
    if (movingRight && left < 515)
        left += 2;
    if (!movingRight && left > 160)
        left -= 2;
    if (left > 514) {
        movingRight = false;
        turned = true;
        left -= 2;
    }
    if (left <= 160) {
        movingRight = true;
        turned = true;
        left += 2;
    }
}

AnimatedStrip::AnimatedStrip(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("AnimatedStrip"));
    // The 90 extra pixels on the right hold the banner, which paintEvent draws in the last 90
    // pixels of the width.
    setFixedSize(560 + 90, 50);
    timer_->setInterval(75);
    connect(timer_, &QTimer::timeout, this, [this] {
        state_.tick();
        update();
    });
    timer_->start();
}

bool AnimatedStrip::running() const {
    return timer_->isActive();
}

void AnimatedStrip::toggle() {
    if (timer_->isActive())
        timer_->stop();
    else
        timer_->start();
}

void AnimatedStrip::mousePressEvent(QMouseEvent* e) {
    // Only the picture answers a click; the strip is measured from the tool bar's left edge.
    const int x = e->position().toPoint().x() + 160;
    if (x >= state_.left && x < state_.left + 40)
        toggle();
}

void AnimatedStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pile being driven: a shaft with its point towards the direction of travel.
    const int x = state_.left - 160;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 215, 2));
    p.drawRect(x + 4, 20, 30, 10);
    // Moving right, the point runs from the shaft's end at x+34 to x+40; moving left, it runs from
    // the shaft's start at x+4 back to x-2.
    const int tip = state_.movingRight ? x + 40 : x - 2;
    const int base = state_.movingRight ? x + 34 : x + 4;
    p.drawPolygon(QPolygon({QPoint(base, 16), QPoint(tip, 25), QPoint(base, 34)}));
    // The firm's banner at the right of the strip.
    QFont f = font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    p.setFont(f);
    p.setPen(QColor(1, 114, 180));
    p.drawText(QRect(width() - 90, 0, 90, height()), Qt::AlignCenter, QStringLiteral("Molvik"));
}

void FirmPage::openAddress(const char* address) {
    OpenOrTell(open_, QUrl(QString::fromUtf8(address)), window());
}

QString LinkPanelText(const QString& label, bool hovered) {
    // Both prefixes are five characters, so the label starts at the same character position
    // whether hovered or not.
    return hovered ? QStringLiteral("  \u203A  ") + label : QStringLiteral("     ") + label;
}

FirmPage::FirmPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FirmPage"));
    // Auto-fill with a white Window colour paints the page background white instead of the style's
    // default.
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
    auto* head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(new FirmPicture(this));
    v->addLayout(head);
    v->addWidget(GreenBar(this));
    int n = 0;
    for (const web::LinkPanel& link : web::kFirmLinks) {
        auto* panel = new LinkPanel(link, this);
        // The panels are named LinkPanel1, LinkPanel2 and so on, in the order of web::kFirmLinks.
        panel->setObjectName(QStringLiteral("LinkPanel%1").arg(++n));
        v->addWidget(panel);
    }
    v->addWidget(GreenBar(this));
    v->addStretch(1);
}

}  // namespace tervana
