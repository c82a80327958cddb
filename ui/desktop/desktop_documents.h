// Handing documents to the desktop: the manual, the change history, the drawing of a pile, the
// firm's pages, and a spreadsheet workbook of results. The program asks the desktop first
// whether it has a program for the document, and says what failed when it has not.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>

#include "reports/spreadsheet/spreadsheet_cells.h"

class QWidget;

namespace tervana {

// Hands a document or a web address to the desktop's program for it. Returns an empty text
// when a program took it, else why not, in the words that end CannotOpenMessage ("brak
// programu do przeglądania PDF"). The windows take one so that the tests can see what would
// be opened.
using DocumentLauncher = std::function<QString(const QUrl&)>;

// A program of the desktop took a document and then ended in failure at once (a browser that
// will not run for this user, a viewer that cannot read the file): called with the reason, in
// the words that end CannotOpenMessage, after the launcher has returned.
using LaunchFailure = std::function<void(const QUrl& url, const QString& reason)>;

// How long a program started for a document is watched for such a failure.
inline constexpr int kLaunchWatchMilliseconds = 10000;

// The desktop's own: a local file must exist and the desktop must have a program for its type
// (DefaultDesktopEntry); then xdg-open opens it, and a failure of the program it started is
// passed to `failed` while `context` lives. Without xdg-mime to ask, the toolkit's open.
DocumentLauncher DesktopLauncher(QObject* context, LaunchFailure failed);
// The same, such a failure shown in the error box over `parent`'s window, or over none once
// it is gone.
DocumentLauncher DesktopLauncher(QWidget* parent);

// Why a program started for `url` failed, from xdg-open's exit status.
QString LaunchFailureReason(int exitStatus, const QUrl& url);

// "Nie można otworzyć pliku /…/Instrukcja.pdf: brak programu do przeglądania PDF." for a file,
// "Nie można otworzyć strony https://…: brak przeglądarki internetowej." for an address.
QString CannotOpenMessage(const QUrl& url, const QString& reason);

// Opens with `launch`; when nothing opens it, the message box over `parent`. True when opened.
bool OpenOrTell(const DocumentLauncher& launch, const QUrl& url, QWidget* parent);

// The title of the save dialog offered when no program opens workbooks: short, as a title bar
// shows a long one with its middle left out.
inline constexpr const char* kNoSpreadsheetSaveTitle = "Zapis pliku XLSX – brak programu arkuszy";

// Asks where to save a workbook that no program opened, with `title` (which says why) and
// the proposed path `suggested`; an empty text when the user cancels.
using WorkbookNameChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>;

// The desktop's save dialog for a workbook (".xlsx").
WorkbookNameChooser DesktopWorkbookNameChooser();

// NOTE: the save dialogs of the results, the PDF and the summaries opened in the folder the
// program was started from, and most proposed no name. They start in the project file's
// folder (the documents folder for a project never saved) with a name made of the project's
// and of what the file holds: "hala - wyniki.txt", or "wyniki.txt" without a project file.
// `unsavedFolder` stands for the documents folder of a project never saved when it is given.
QString ProposedFilePath(const std::filesystem::path& projectFile, const QString& contents,
                         const QString& extension, const QString& unsavedFolder = {});
// The user's documents folder, else the home folder.
QString DocumentsFolder();
// The folder of the project file; for a project never saved `unsavedFolder`, else the
// documents folder.
QString ProjectFolder(const std::filesystem::path& projectFile,
                      const QString& unsavedFolder = {});

// What a workbook handed to the spreadsheet program is named after: the project file (empty
// for a project never saved) and what it holds ("wyniki").
struct WorkbookName {
    std::filesystem::path projectFile;
    QString contents;
    QString unsavedFolder;  // where a project never saved puts it (empty: the documents folder)
};

// The file a workbook gets where the user sees it: beside the project file, named after it
// ("hala - wyniki.xlsx"), or for a project never saved in its unsaved folder (else the
// documents folder); " (2)",
// " (3)" … are added rather than an existing file replaced.
QString VisibleWorkbookPath(const WorkbookName& name, const QString& documentsFolder);

// What became of a workbook: not written (the user declined, or the error was shown), handed
// to the spreadsheet program (from `path` when the user sees the file there), or saved at
// `path` where the user chose.
struct WorkbookOutcome {
    enum Kind { NotWritten, Opened, Saved } kind = NotWritten;
    QString path;
    bool done() const { return kind != NotWritten; }
    // What the status bar confirms; empty when nothing was written.
    QString confirmation() const;
};

// Writes the cells into a workbook and hands it to the desktop's spreadsheet program.
// LibreOffice opens it as a new, unsaved document (-n: the workbook is its template), so that
// saving asks for a name; another program gets the workbook at VisibleWorkbookPath, never in a
// temporary folder where its own "Save" would leave it. When the workbook cannot be written
// its message is shown in an error box over `parent`. When the desktop has no spreadsheet
// program, the workbook is offered to be saved where the user chooses, the dialog's title
// saying kNoSpreadsheetSaveTitle (".xlsx" added to a name without it).
WorkbookOutcome OpenInSpreadsheet(const SheetCells& cells, const WorkbookName& name,
                                  QWidget* parent, const WorkbookNameChooser& chooseName);

// The box with the program's title and an OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

// A question with the program's title and the buttons "OK" and "Anuluj", named so whatever
// the language of the toolkit's own texts, since the questions tell which one to press.
// True for OK.
bool AskOkCancel(QWidget* parent, const QString& question);

}  // namespace tervana
