#include "ui/widgets/screen_fit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tervana {

namespace {

// Whether the window's frame is its own: it has one, or it is on screen without one (the
// desktop frames a window before it shows it).
bool Framed(const QWidget* window) {
    if (!window->isVisible())
        return false;
    if (window->frameGeometry() != window->geometry())
        return true;
    const QWindow* handle = window->windowHandle();
    return handle && handle->isExposed();
}

QMargins OwnFrame(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Watches a window from its showing until the desktop has framed it.
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, std::function<void()> fit)
        : QObject(window), window_(window), fit_(std::move(fit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_)
            return false;
        switch (e->type()) {
            case QEvent::Show:
                fit_();
                // Once more when the desktop has framed it, unless it has its frame already.
                armed_ = !Framed(window_);
                shown_.start();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // Only the desktop's first placing: the user may put it anywhere later.
                if (armed_ && shown_.elapsed() > 3000)
                    armed_ = false;
                if (armed_ && Framed(window_)) {
                    armed_ = false;
                    fit_();
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> fit_;
    bool armed_ = false;
    QElapsedTimer shown_;
};

}  // namespace

QMargins FrameMargins(const QWidget* window) {
    if (Framed(window))
        return OwnFrame(window);
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (parent && Framed(parent))
        return OwnFrame(parent);
    return {};
}

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize SizeWithinScreen(const QWidget* window, const QSize& wanted) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return wanted;
    const QMargins frame = FrameMargins(window);
    return wanted.boundedTo(area.size().shrunkBy(frame)).expandedTo(window->minimumSize());
}

void FitIntoScreen(QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return;
    const QSize fitted = SizeWithinScreen(window, window->size());
    if (fitted != window->size())
        window->resize(fitted);
    // A window the desktop has yet to place has no position of its own to mend.
    if (!window->isVisible() || (!Framed(window) && !window->testAttribute(Qt::WA_Moved)))
        return;
    // Where the frame is, or will be once the desktop has drawn it.
    const QRect outer = window->geometry().marginsAdded(FrameMargins(window));
    QRect inside = outer;
    inside.moveLeft(
        std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    inside.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    if (inside != outer)
        window->move(inside.topLeft());
}

void KeepWithinScreen(QWidget* window, std::function<void()> fit) {
    if (!fit)
        fit = [window] { FitIntoScreen(window); };
    window->installEventFilter(new ScreenKeeper(window, std::move(fit)));
}

}  // namespace tervana
