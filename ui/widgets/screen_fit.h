// Windows kept inside the screen's available area (the screen less the desktop's panels),
// their frames included: a window larger than the area is made smaller, and one the desktop
// placed partly beyond it is moved in. The frame a desktop draws is known only once a window
// is on screen, so the window's parent stands in for it until then.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace tervana {

// The frame the desktop gives a top-level window: its own once framed, else that of the
// window it belongs to (a desktop frames its windows alike), else none.
QMargins FrameMargins(const QWidget* window);

// The available area of the screen the window is on.
QRect AvailableArea(const QWidget* window);

// `wanted` made no larger than fits the available area with the window's frame.
QSize SizeWithinScreen(const QWidget* window, const QSize& wanted);

// Makes the window fit: smaller when its frame is larger than the available area (not below
// its minimum size), moved in when its frame reaches beyond it.
void FitIntoScreen(QWidget* window);

// Fits the window each time it is shown, and once more when the desktop has framed and placed
// it; the user may move it anywhere afterwards. `fit` does the fitting when the window has
// sizes of its own to keep (FitIntoScreen when empty).
void KeepWithinScreen(QWidget* window, std::function<void()> fit = {});

}  // namespace tervana
