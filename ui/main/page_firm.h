// The firm's page "Molvik" on the right of the main window: a white page with the firm's
// name and picture, two green bars and the eleven web-link panels, which light up under the
// mouse and open their pages with the desktop's browser.
#pragma once

#include <QWidget>

#include "ui/desktop/desktop_documents.h"

namespace tervana {

class FirmPage : public QWidget {
    Q_OBJECT
public:
    explicit FirmPage(QWidget* parent);
    // The browser the panels and the picture open their pages with; the tests give their own.
    void setDocumentLauncher(DocumentLauncher launch) { open_ = std::move(launch); }
    // Without a browser, or with one that ends in failure, a message says so and names the
    // address.
    void openAddress(const char* address);

private:
    DocumentLauncher open_ = DesktopLauncher(this);
};

// The animated picture of the tool bar: its left edge and direction. A tick moves it 2 pixels
// between the edges 160 and 514; at each end it turns, and `turned` says the other picture
// ("left" at the right end, "right" at the left end) is to be shown.
struct ToolBarAnimation {
    int left = 160;
    bool movingRight = true;
    bool turned = false;
    void tick();
};

// The tool bar's strip with the animated picture and the firm's banner. A click on the
// picture stops a running animation and starts a stopped one; it moves every 75 ms.
class AnimatedStrip : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedStrip(QWidget* parent);
    bool running() const;
    void toggle();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    ToolBarAnimation state_;
    class QTimer* timer_;
};

// The text a link panel shows: its label behind five blanks, or under the mouse "  ›  " and
// the label.
QString LinkPanelText(const QString& label, bool hovered);

}  // namespace tervana
