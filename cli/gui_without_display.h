// The GUI application that fonts and painting need, made without a display for the PDF
// outputs of tervana-cli (built with Qt only).
#pragma once

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <memory>

namespace tervana::cli {

// The command line prints its own messages only: Qt's warnings (a missing runtime folder
// under su or cron, a font fallback) say nothing the user can act on, and a failure reaches
// the user through the command's own message. Critical and fatal ones still pass.
inline void KeepQtWarningsQuiet() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type != QtCriticalMsg && type != QtFatalMsg)
                return;
            if (previous)
                previous(type, context, text);
            else
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        });
}

// A GUI application on the offscreen platform, or nullptr when one is running already;
// Qt's warnings are kept quiet (KeepQtWarningsQuiet).
std::unique_ptr<QGuiApplication> GuiWithoutDisplay();

}  // namespace tervana::cli
