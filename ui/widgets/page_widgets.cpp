#include "ui/widgets/page_widgets.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace tervana {

namespace {

// A caption that passes its clicks to its check box.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QCheckBox* box, QWidget* parent)
        : QLabel(text, parent), box_(box) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && box_->isEnabled())
            box_->click();
    }

private:
    QCheckBox* box_;
};

}  // namespace

QGroupBox* Box(const char* title, QWidget* parent) {
    return new QGroupBox(QString::fromUtf8(title), parent);
}

QLabel* Label(const char* text, QWidget* parent) {
    return new QLabel(QString::fromUtf8(text), parent);
}

QLineEdit* Field(int width, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setFixedWidth(width);
    return e;
}

QRadioButton* Option(const char* name, const char* text, QWidget* parent) {
    auto* b = new QRadioButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QCheckBox* Check(const char* name, const char* text, QWidget* parent) {
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QWidget* WrappedCheck(QCheckBox* box, const char* text, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    box->setParent(w);
    box->setText(QString());
    box->setAccessibleName(QString::fromUtf8(text));
    auto* caption = new ClickLabel(QString::fromUtf8(text), box, w);
    caption->setWordWrap(true);
    // NOTE: a label centres its text in the height it is given; given more than its lines
    // need (a squeezed page, a tall window), the text drifted away from the box at the top.
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(caption, 1);
    return w;
}

}  // namespace tervana
