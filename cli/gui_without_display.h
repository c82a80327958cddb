// The GUI application that fonts and painting need, made without a display for the PDF
// outputs of tervana-cli (built with Qt only).
#pragma once

#include <QGuiApplication>
#include <memory>

namespace tervana::cli {

// A GUI application on the offscreen platform, or nullptr when one is running already.
std::unique_ptr<QGuiApplication> GuiWithoutDisplay();

}  // namespace tervana::cli
