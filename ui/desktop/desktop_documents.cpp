#include "ui/desktop/desktop_documents.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>

#include "engine/program_info.h"
#include "files/file_error.h"
#include "reports/spreadsheet/xlsx_workbook.h"

namespace tervana {

DocumentOpener DesktopOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QString::fromUtf8(kProgramTitle), text, QMessageBox::Ok);
}

bool AskOkCancel(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle), question,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    return box.exec() == QMessageBox::Ok;
}

WorkbookNameChooser DesktopWorkbookNameChooser() {
    return [](QWidget* parent) {
        // The desktop's save dialog asks before it lets an existing file be overwritten.
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Zapis wyników do pliku XLS"),
                                            QString(), QStringLiteral("Plik XLS (*.xlsx)"));
    };
}

namespace {

// NOTE: with no program for workbooks the results were lost; the user may keep them in a
// file of their choice instead and open it later.
bool SaveWorkbookWhereChosen(const SheetCells& cells, QWidget* parent,
                             const WorkbookNameChooser& chooseName) {
    QString chosen = chooseName ? chooseName(parent) : QString();
    if (chosen.isEmpty())
        return false;
    if (!chosen.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".xlsx");
    try {
        WriteXlsxWorkbook(chosen.toStdString(), cells);
    } catch (const FileError& e) {
        ShowErrorBox(parent, QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

}  // namespace

bool OpenInSpreadsheet(const SheetCells& cells, const DocumentOpener& open, QWidget* parent,
                       const WorkbookNameChooser& chooseName) {
    // NOTE: the file is kept after the program ends: the spreadsheet program may still be
    // reading it, and the user saves it under a name of their own.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/wyniki-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    if (!file.open()) {
        ShowErrorBox(parent,
                     QString::fromStdString(CannotWriteFileMessage(
                         (QDir::tempPath() + QStringLiteral("/wyniki.xlsx")).toStdString())));
        return false;
    }
    const QString path = file.fileName();
    file.close();
    try {
        WriteXlsxWorkbook(path.toStdString(), cells);
    } catch (const FileError& e) {
        QFile::remove(path);
        ShowErrorBox(parent, QString::fromStdString(e.what()));
        return false;
    }
    if (!open(QUrl::fromLocalFile(path))) {
        QFile::remove(path);
        ShowErrorBox(parent, QString::fromUtf8(kNoSpreadsheetMessage));
        return SaveWorkbookWhereChosen(cells, parent, chooseName);
    }
    return true;
}

}  // namespace tervana
