// tervana: the desktop program. Starts the application with the system's decimal separator,
// refuses a second copy, finds the settings file, shows the main window and, once it is on
// screen, offers a newer version or opens the project named as the first argument.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/usage.h"
#include "engine/program_info.h"
#include "files/settings.h"
#include "ui/desktop/program_icon.h"
#include "ui/desktop/qt_translations.h"
#include "ui/desktop/single_instance.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    // NOTE: a save beyond the file-size limit (ulimit -f) ended the program without a word and
    // the unsaved edit with it. Ignored, the write fails with EFBIG, which the file layer
    // reports as it reports a full disk, and the window and the project stay.
    std::signal(SIGXFSZ, SIG_IGN);
    // Answered before the window system is touched: they work without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << tervana::DesktopUsageText();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << tervana::kProgramTitle << ' ' << tervana::kProgramVersion << '\n';
        return 0;
    }
    QApplication app(argc, argv);
    // NOTE: the application object sets the C library's locale from the user's environment,
    // and under a Polish one printf and strtod in libraries write and read a decimal comma.
    // Everything the program writes carries a point, so numbers follow the "C" rules; the
    // decimal separator of the window is read from the system below and passed on.
    std::setlocale(LC_NUMERIC, "C");
    // The desktop's own dialogs and buttons in Polish, as the rest of the program.
    tervana::InstallQtPolishTranslations();
    const QString name = QString::fromUtf8(tervana::kProgramTitle);
    QApplication::setApplicationName(name);
    // The desktop matches the windows to the entry that opens ".pal" files, and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tervana"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tervana::ProgramIcon(64))));

    // One copy at a time for each user, held until the process ends. A refused copy ends with
    // a status that says the start failed, for a script or the desktop that started it.
    // A copy started with a project file while one runs hands the file to it and ends; the
    // running copy opens it as "Otwórz" does.
    tervana::SingleInstanceGuard instance;
    if (!instance.acquire()) {
        if (argc > 1 && tervana::HandOverToRunningCopy(QString::fromLocal8Bit(argv[1])))
            return 0;
        tervana::ShowAlreadyRunning();
        return tervana::kSecondCopyExitCode;
    }
    // Listening from now: a second copy started while this one builds its window is answered
    // once the window is there, as the event loop runs.
    tervana::InstanceServer handOver;
    handOver.listen();

    tervana::MainWindowOptions options;
    const QString point = QLocale::system().decimalPoint();
    options.separator = point == QStringLiteral(",") ? ',' : '.';
    options.programFolder = QApplication::applicationDirPath().toStdString();
    options.settingsPath = tervana::SettingsPath(options.programFolder);

    tervana::MainWindow window(options);
    QObject::connect(&handOver, &tervana::InstanceServer::fileHandedOver, &window,
                     &tervana::MainWindow::openNamedFile);
    window.show();
    // Once the window is on screen: the new-version offer, then the project file.
    const std::filesystem::path file =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path();
    QTimer::singleShot(0, &window, [&window, file] { window.windowShown(file); });
    return app.exec();
}
