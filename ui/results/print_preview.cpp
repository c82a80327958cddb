/*
 * Shows the report's PDF, given as bytes, in a QPdfView in which each page keeps its own size. The
 * bytes are held in bytes_, read through buffer_ and loaded into document_. The buttons switch
 * between fitting the whole page, fitting the width and a custom factor. "Drukuj wyniki" accepts
 * the dialog and emits printWanted. The destructor detaches and deletes the document before the
 * buffer goes.
 */
#include "ui/results/print_preview.h"
#include "ui/widgets/screen_fit.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tervana {

namespace {

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(const QByteArray& pdf, QWidget* parent)
    : QDialog(parent), bytes_(pdf) {
    setObjectName(QStringLiteral("PrintPreviewWindow"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // The buffer reads the member copy, so the data outlives the constructor's argument for as
    // long as the document reads it.
    buffer_.setData(bytes_);
    buffer_.open(QIODevice::ReadOnly);
    document_ = new QPdfDocument(this);
    document_->load(&buffer_);

    view_ = new QPdfView(this);
    view_->setObjectName(QStringLiteral("PreviewPages"));
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitInView);
    view_->setPageSpacing(12);
    view_->setBackgroundRole(QPalette::Dark);

    auto* fit = Button("FitPageButton", "Cała strona", this);
    auto* width = Button("FitWidthButton", "Szerokość strony", this);
    auto* zoomIn = Button("ZoomInButton", "Powiększ", this);
    auto* zoomOut = Button("ZoomOutButton", "Pomniejsz", this);
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    auto* print = Button("PrintButton", "Drukuj wyniki", this);
    auto* close = Button("CloseButton", "Zamknij", this);
    connect(fit, &QPushButton::clicked, view_,
            [this] { view_->setZoomMode(QPdfView::ZoomMode::FitInView); });
    connect(width, &QPushButton::clicked, view_,
            [this] { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    // Switches to Custom and multiplies the current factor, clamped to 0.1..8. For example, 1.0
    // becomes 1.25 and then 1.5625 after two zoom-ins, while 0.1 × 0.8 stays at 0.1.
    const auto zoom = [this](double by) {
        const double now = view_->zoomFactor();
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        view_->setZoomFactor(std::clamp(now * by, 0.1, 8.0));
    };
    connect(zoomIn, &QPushButton::clicked, view_, [zoom] { zoom(1.25); });
    connect(zoomOut, &QPushButton::clicked, view_, [zoom] { zoom(0.8); });
    // The dialog is accepted before the signal, so its exec() ends and the receiver does the
    // printing.
    connect(print, &QPushButton::clicked, this, [this] {
        accept();
        emit printWanted();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {fit, width, zoomIn, zoomOut})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    // NOTE: 900×800 reached beyond a 768-pixel screen, its buttons out of reach.
    resize(SizeWithinScreen(this, QSize(900, 800)));
    KeepWithinScreen(this);
}

// The document reads the buffer until it is gone: it goes first, not with the children.
PrintPreviewWindow::~PrintPreviewWindow() {
    // Detaching first keeps the view from holding a pointer to the deleted document.
    view_->setDocument(nullptr);
    delete document_;
}

int PrintPreviewWindow::pageCount() const {
    return document_->pageCount();
}

// QPdfDocument reports the size in points, width before height.
QSizeF PrintPreviewWindow::pageSize(int page) const {
    return document_->pagePointSize(page);
}

}  // namespace tervana
