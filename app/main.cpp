// tervana: the desktop program. Starts the application with the system's decimal separator,
// finds the settings file, shows the main window and opens the project named as the first
// argument.
#include <QApplication>
#include <QLocale>
#include <filesystem>

#include "engine/program_info.h"
#include "files/settings.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(tervana::kProgramTitle));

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
