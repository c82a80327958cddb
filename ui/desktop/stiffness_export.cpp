/*
 * Finds the stiffness program, saves the project and starts the program with the saved file. run
 * looks the program up: when it is missing, run offers the download pages; when it is found, run
 * shows the modeless export window unless EXPORT is set, and otherwise calls saveAndStart
 * directly. The window's save button also calls saveAndStart, which sets EXPORT when the box is
 * checked, saves through the hooks and starts the program. The constructor fills any empty Hooks
 * members with desktop defaults.
 */
#include "ui/desktop/stiffness_export.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/program_info.h"
#include "files/file_error.h"
#include "files/web_addresses.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {

QString FindStiffnessProgram(const SettingsFile& settings) {
    const QString chosen =
        QString::fromStdString(settings.ReadString(settings::kSection, settings::kRigmont))
            .trimmed();
    const QFileInfo file(chosen);
    // Only an existing executable file counts. A blank value, a folder or a non-executable path
    // falls back to the PATH search, which is empty when nothing is found.
    if (!chosen.isEmpty() && file.isFile() && file.isExecutable())
        return file.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("rigmont"));
}

ProgramLaunch StiffnessLaunch(const QString& program, const std::filesystem::path& workFile) {
    ProgramLaunch launch{program, {}};
    // An empty path adds no argument, so the program starts without a file rather than with an
    // empty argument.
    if (!workFile.empty())
        launch.arguments << QString::fromStdString(workFile.string());
    return launch;
}

ProgramStarter DetachedStarter() {
    // The program gets its arguments directly, and the child is not ended together with this
    // program.
    return [](const ProgramLaunch& l) { return QProcess::startDetached(l.program, l.arguments); };
}

StiffnessExportWindow::StiffnessExportWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("StiffnessExportWindow"));
    setWindowTitle(QStringLiteral("Eksport danych do programu Rigmont Hestora"));
    setModal(false);

    auto* box = new QGroupBox(QStringLiteral(" Eksport danych "), this);
    auto* picture = new QLabel(box);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(
        QStringLiteral("Aby obliczyć sztywność pala należy zapisać aktualne dane do pliku "
                       "roboczego. Następnie plik zostanie otwarty programem Rigmont Hestora w "
                       "celu przeprowadzenia obliczeń sztywności."),
        box);
    text->setWordWrap(true);
    auto* inBox = new QHBoxLayout(box);
    inBox->addWidget(picture);
    inBox->addWidget(text, 1);

    dontShow_ = new QCheckBox(this);
    dontShow_->setObjectName(QStringLiteral("DontShowAgain"));
    QWidget* choice = WrappedCheck(dontShow_, "Nie pokazuj więcej tego komunikatu", this);
    save_ = new QPushButton(QStringLiteral("Zapisz dane do pliku roboczego"), this);
    save_->setObjectName(QStringLiteral("SaveWorkFileButton"));
    save_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(choice);
    layout->addLayout(buttons);
    setFixedWidth(440);
}

StiffnessExport::StiffnessExport(SettingsFile settings, Hooks hooks, QWidget* mainWindow)
    : QObject(mainWindow),
      settings_(std::move(settings)),
      hooks_(std::move(hooks)),
      window_(new StiffnessExportWindow(mainWindow)) {
    // Each hook the caller left empty gets the desktop's own: a question box, a status-bar line,
    // an error box or the desktop launcher.
    if (!hooks_.askOkCancel)
        hooks_.askOkCancel = [mainWindow](const QString& q) { return AskOkCancel(mainWindow, q); };
    if (!hooks_.notice)
        hooks_.notice = [window = qobject_cast<QMainWindow*>(mainWindow)](const QString& t) {
            if (window)
                window->statusBar()->showMessage(t, 10000);
        };
    if (!hooks_.error)
        hooks_.error = [mainWindow](const QString& t) { ShowErrorBox(mainWindow, t); };
    if (!hooks_.open)
        hooks_.open = DesktopLauncher(this, [this](const QUrl& url, const QString& reason) {
            hooks_.error(CannotOpenMessage(url, reason));
        });
    connect(window_->saveButton(), &QPushButton::clicked, this, &StiffnessExport::saveAndStart);
}

void StiffnessExport::run() {
    // Looked up on each press, so a program installed or set in RIGMONT since the last press is
    // found.
    program_ = FindStiffnessProgram(settings_);
    if (program_.isEmpty()) {
        if (hooks_.askOkCancel(QString::fromUtf8(kStiffnessMissingQuestion))) {
            // Without a browser the first page says so, and the second is not tried.
            for (const char* address : {web::kStiffnessExchangePage, web::kStiffnessInstaller}) {
                const QUrl url(QString::fromUtf8(address));
                const QString reason = hooks_.open(url);
                if (!reason.isEmpty()) {
                    hooks_.error(CannotOpenMessage(url, reason));
                    break;
                }
            }
        } else {
            hooks_.notice(QString::fromUtf8(kStiffnessCancelledMessage));
        }
        return;
    }
    // With EXPORT unset nothing is saved here: the window is shown and brought forward, and its
    // button calls saveAndStart.
    if (!settings_.ReadFlag(settings::kExport)) {
        window_->show();
        window_->raise();
        window_->activateWindow();
        return;
    }
    saveAndStart();
}

void StiffnessExport::saveAndStart() {
    // Only a checked box writes EXPORT = 1. A failed write is reported and the export goes on.
    if (window_->dontShowAgain()->isChecked()) {
        try {
            settings_.WriteFlag(settings::kExport, true);
        } catch (const FileError& e) {
            hooks_.error(QString::fromUtf8(e.what()));
        }
    }
    // Looked up again when still empty. An empty name still reaches start, and its failure is
    // reported below.
    if (program_.isEmpty())
        program_ = FindStiffnessProgram(settings_);
    // NOTE: the stiffness program gets only a file just saved. A cancelled save dialog
    // cancels the export (the export window stays as it was); a failed save has already been
    // reported. Either way the older contents of the file would reach the program as if they
    // were the data on screen.
    const SaveResult saved = hooks_.saveAs();
    if (saved == SaveResult::Cancelled)
        return;
    if (saved == SaveResult::Saved) {
        const ProgramLaunch launch = StiffnessLaunch(program_, hooks_.currentFile());
        // NOTE: a program that cannot be started is reported rather than passed over.
        if (!hooks_.start(launch))
            hooks_.error(QStringLiteral("Nie udało się uruchomić programu Rigmont Hestora (") +
                         launch.program + QStringLiteral(")."));
    }
    // A failed save still closes the window; only a cancel leaves it open for another try.
    window_->close();
}

}  // namespace tervana
