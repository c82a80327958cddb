// The main window's size: the design's client area as the smallest, and the size, place and
// state of the last exit kept in the settings file.
#include <QByteArray>
#include <QMenuBar>
#include <QStatusBar>

#include "files/file_error.h"
#include "files/settings.h"
#include "ui/main/main_window.h"

namespace tervana {

QSize MainWindow::smallestSize() const {
    return QSize(1018, 676 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

void MainWindow::restoreWindowGeometry() {
    const SettingsFile settings(options_.settingsPath);
    const std::string saved = settings.ReadString(settings::kSection, settings::kWindowGeometry);
    if (saved.empty())
        return;
    // A size from a larger screen than this one is cut to it by the toolkit; the smallest
    // size holds in any case.
    if (restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(saved))))
        resize(size().expandedTo(smallestSize()));
}

// NOTE: a settings file that cannot be written costs the remembered size, never the exit.
void MainWindow::saveWindowGeometry() const {
    try {
        SettingsFile(options_.settingsPath)
            .WriteString(settings::kSection, settings::kWindowGeometry,
                         saveGeometry().toBase64().toStdString());
    } catch (const FileError&) {
    }
}

}  // namespace tervana
