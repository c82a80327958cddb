// tervana: the desktop program. Starts the application with the system's decimal separator,
// refuses a second copy, finds the settings file, shows the main window and opens the project
// named as the first argument.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <filesystem>

#include "engine/program_info.h"
#include "files/settings.h"
#include "ui/main_window.h"
#include "ui/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString name = QString::fromUtf8(tervana::kProgramTitle);
    QApplication::setApplicationName(name);

    // One copy at a time for each user, held until the process ends.
    tervana::SingleInstanceGuard instance;
    if (!instance.acquire()) {
        QMessageBox::warning(nullptr, name, tervana::AlreadyRunningMessage());
        return 0;
    }

    tervana::MainWindowOptions options;
    const QString point = QLocale::system().decimalPoint();
    options.separator = point == QStringLiteral(",") ? ',' : '.';
    options.programFolder = QApplication::applicationDirPath().toStdString();
    options.settingsPath = tervana::SettingsPath(options.programFolder);

    tervana::MainWindow window(options);
    window.show();
    if (argc > 1)
        window.openFromCommandLine(std::filesystem::path(argv[1]));
    window.activateWindow();
    return app.exec();
}
