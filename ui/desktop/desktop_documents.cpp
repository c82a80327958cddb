#include "ui/desktop/desktop_documents.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "engine/program_info.h"
#include "files/file_error.h"
#include "files/output_identity.h"
#include "reports/spreadsheet/xlsx_workbook.h"
#include "ui/desktop/desktop_programs.h"

namespace tervana {

namespace {

const char* const kSpreadsheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// The end of the message when the desktop has no program for the type.
QString NoProgramFor(const QString& type, const QUrl& url) {
    if (type == QStringLiteral("application/pdf"))
        return QStringLiteral("brak programu do przeglądania PDF");
    if (type == QString::fromLatin1(kSpreadsheetType))
        return QStringLiteral("brak programu do arkuszy kalkulacyjnych");
    if (type.startsWith(QStringLiteral("x-scheme-handler/http")))
        return QStringLiteral("brak przeglądarki internetowej");
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toUpper();
    return QStringLiteral("brak programu do otwierania plików ") +
           (suffix.isEmpty() ? type : suffix);
}

// The argument xdg-open takes: a local file by its path.
QString OpenArgument(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

// Whether the desktop entry is LibreOffice's (its program "libreoffice" or "soffice").
bool IsLibreOffice(const QString& entryFile) {
    const QString program = QFileInfo(DesktopEntryProgram(entryFile)).fileName();
    return program == QStringLiteral("libreoffice") || program == QStringLiteral("soffice");
}

}  // namespace

// NOTE: xdg-open was started and forgotten, so a browser that would not run (one that refuses
// the system administrator's account, say) left OK on the new-version offer and the firm's
// links doing nothing without a word. Its end is watched for a while: it waits for the
// program it starts, and its status says whether that program opened the document.
DocumentLauncher DesktopLauncher(QObject* context, LaunchFailure failed) {
    return [watcher = QPointer<QObject>(context), failed](const QUrl& url) -> QString {
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return QStringLiteral("plik nie istnieje");
        const QString type = DesktopTypeOf(url);
        const std::optional<QString> entry = DefaultDesktopEntry(type);
        if (!entry)  // no xdg-utils to ask: the toolkit tries on its own
            return QDesktopServices::openUrl(url) ? QString() : NoProgramFor(type, url);
        if (entry->isEmpty())
            return NoProgramFor(type, url);
        const bool started =
            StartWatchedProgram(QStringLiteral("xdg-open"), {OpenArgument(url)},
                                kLaunchWatchMilliseconds, [watcher, failed, url](int status) {
                                    if (watcher && failed)
                                        failed(url, LaunchFailureReason(status, url));
                                });
        if (!started)
            return QStringLiteral("nie można uruchomić programu xdg-open");
        return {};
    };
}

DocumentLauncher DesktopLauncher(QWidget* parent) {
    // The launcher outlives no window it reports to: a box over a window gone goes over none.
    auto* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    return DesktopLauncher(
        context, [over = QPointer<QWidget>(parent)](const QUrl& url, const QString& reason) {
            ShowErrorBox(over ? over->window() : nullptr, CannotOpenMessage(url, reason));
        });
}

QString LaunchFailureReason(int exitStatus, const QUrl& url) {
    const QString type = DesktopTypeOf(url);
    // xdg-open's own statuses: 2 the file is not there, 3 no program for it.
    if (exitStatus == 2)
        return QStringLiteral("plik nie istnieje");
    if (exitStatus == 3)
        return NoProgramFor(type, url);
    const std::optional<QString> entry = DefaultDesktopEntry(type);
    QString program =
        entry ? QFileInfo(DesktopEntryProgram(DesktopEntryFile(*entry))).fileName() : QString();
    if (program.isEmpty() && entry)
        program = QString(*entry).remove(QStringLiteral(".desktop"));
    const QString named = program.isEmpty() ? QString() : u' ' + program;
    if (!url.isLocalFile())
        return QStringLiteral("przeglądarka internetowa") + named +
               QStringLiteral(" zakończyła działanie z błędem");
    return QStringLiteral("program") + named + QStringLiteral(" zakończył działanie z błędem");
}

QString CannotOpenMessage(const QUrl& url, const QString& reason) {
    const QString what = url.isLocalFile()
                             ? QStringLiteral("Nie można otworzyć pliku ") +
                                   QDir::toNativeSeparators(url.toLocalFile())
                             : QStringLiteral("Nie można otworzyć strony ") + url.toString();
    return what + QStringLiteral(": ") + reason + QLatin1Char('.');
}

bool OpenOrTell(const DocumentLauncher& launch, const QUrl& url, QWidget* parent) {
    const QString reason = launch(url);
    if (reason.isEmpty())
        return true;
    ShowErrorBox(parent, CannotOpenMessage(url, reason));
    return false;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QString::fromUtf8(kProgramTitle), text, QMessageBox::Ok);
}

bool AskOkCancel(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle), question,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    return box.exec() == QMessageBox::Ok;
}

WorkbookNameChooser DesktopWorkbookNameChooser() {
    return [](QWidget* parent, const QString& title, const QString& suggested) {
        // The desktop's save dialog asks before it lets an existing file be overwritten.
        return QFileDialog::getSaveFileName(parent, title, suggested,
                                            QStringLiteral("Pliki XLSX (*.xlsx)"));
    };
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ProjectFolder(const std::filesystem::path& projectFile, const QString& unsavedFolder) {
    if (projectFile.empty())
        return unsavedFolder.isEmpty() ? DocumentsFolder() : unsavedFolder;
    return QFileInfo(QString::fromStdString(projectFile.string())).absolutePath();
}

QString ProposedFilePath(const std::filesystem::path& projectFile, const QString& contents,
                         const QString& extension, const QString& unsavedFolder) {
    if (projectFile.empty())
        return ProjectFolder(projectFile, unsavedFolder) + QLatin1Char('/') + contents + extension;
    const QFileInfo project(QString::fromStdString(projectFile.string()));
    return ProjectFolder(projectFile) + QLatin1Char('/') + project.completeBaseName() +
           QStringLiteral(" - ") + contents + extension;
}

QString WorkbookOutcome::confirmation() const {
    switch (kind) {
        case Saved:
            return QStringLiteral("Zapisano plik %1.").arg(path);
        case Opened:
            return path.isEmpty()
                       ? QStringLiteral("Wyniki otwarto w programie do arkuszy kalkulacyjnych.")
                       : QStringLiteral(
                             "Zapisano plik %1 i otwarto go w programie do arkuszy "
                             "kalkulacyjnych.")
                             .arg(path);
        case NotWritten:
            break;
    }
    return {};
}

QString VisibleWorkbookPath(const WorkbookName& name, const QString& documentsFolder) {
    QString folder = name.unsavedFolder.isEmpty() ? documentsFolder : name.unsavedFolder;
    QString stem = name.contents;
    if (!name.projectFile.empty()) {
        const QFileInfo project(QString::fromStdString(name.projectFile.string()));
        folder = project.absolutePath();
        stem = project.completeBaseName() + QStringLiteral(" - ") + name.contents;
    }
    QString path = folder + QLatin1Char('/') + stem + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1).xlsx").arg(n);
    return path;
}

namespace {

// NOTE: with no program for workbooks the results were lost; the user may keep them in a
// file of their choice instead and open it later. The missing program was said in a red box
// before the save dialog, as if the export had failed; the dialog's title says it.
WorkbookOutcome SaveWorkbookWhereChosen(const SheetCells& cells, const WorkbookName& name,
                                        QWidget* parent, const WorkbookNameChooser& chooseName) {
    const QString title = QString::fromUtf8(kNoSpreadsheetSaveTitle);
    const QString suggested =
        ProposedFilePath(name.projectFile, name.contents, QStringLiteral(".xlsx"), name.unsavedFolder);
    QString chosen = chooseName ? chooseName(parent, title, suggested) : QString();
    if (chosen.isEmpty())
        return {};
    if (!chosen.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".xlsx");
    // The open project's own file is never replaced by its results.
    const std::string clash = OutputClash({name.projectFile}, {chosen.toStdString()});
    if (!clash.empty()) {
        ShowErrorBox(parent, QString::fromStdString(clash));
        return {};
    }
    try {
        WriteXlsxWorkbook(chosen.toStdString(), cells);
    } catch (const FileError& e) {
        ShowErrorBox(parent, QString::fromStdString(e.what()));
        return {};
    }
    return {WorkbookOutcome::Saved, chosen};
}

// The workbook in a file of its own in the temporary folder; empty (after the message) when
// it cannot be written.
QString TemporaryWorkbook(const SheetCells& cells, QWidget* parent) {
    // NOTE: the file is kept after the program ends: the spreadsheet program may still be
    // reading it.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/wyniki-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    if (!file.open()) {
        ShowErrorBox(parent,
                     QString::fromStdString(CannotWriteFileMessage(
                         (QDir::tempPath() + QStringLiteral("/wyniki.xlsx")).toStdString())));
        return {};
    }
    const QString path = file.fileName();
    file.close();
    try {
        WriteXlsxWorkbook(path.toStdString(), cells);
    } catch (const FileError& e) {
        QFile::remove(path);
        ShowErrorBox(parent, QString::fromStdString(e.what()));
        return {};
    }
    return path;
}

}  // namespace

// NOTE: the desktop's "open" answered success as soon as xdg-open had started, even when it
// found no program, so the workbook vanished without a word; the desktop is asked first.
// And a workbook opened from the temporary folder was saved there by the spreadsheet's own
// Ctrl+S, out of the user's sight.
WorkbookOutcome OpenInSpreadsheet(const SheetCells& cells, const WorkbookName& name,
                                  QWidget* parent, const WorkbookNameChooser& chooseName) {
    const std::optional<QString> entry = DefaultDesktopEntry(QString::fromLatin1(kSpreadsheetType));
    const bool known = entry.has_value();
    if (known && entry->isEmpty())
        return SaveWorkbookWhereChosen(cells, name, parent, chooseName);
    const QString entryFile = known ? DesktopEntryFile(*entry) : QString();
    if (known && IsLibreOffice(entryFile)) {
        const QString path = TemporaryWorkbook(cells, parent);
        if (path.isEmpty())
            return {};
        if (StartProgram(DesktopEntryProgram(entryFile), {QStringLiteral("-n"), path}))
            return {WorkbookOutcome::Opened, QString()};
        QFile::remove(path);
    } else {
        const QString path = VisibleWorkbookPath(name, DocumentsFolder());
        try {
            WriteXlsxWorkbook(path.toStdString(), cells);
        } catch (const FileError& e) {
            ShowErrorBox(parent, QString::fromStdString(e.what()));
            return {};
        }
        const QUrl url = QUrl::fromLocalFile(path);
        if (known ? StartProgram(QStringLiteral("xdg-open"), {path})
                  : QDesktopServices::openUrl(url))
            return {WorkbookOutcome::Opened, path};
        QFile::remove(path);
    }
    return SaveWorkbookWhereChosen(cells, name, parent, chooseName);
}

}  // namespace tervana
