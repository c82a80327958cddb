// Handing documents to the desktop: the drawing of a pile, and a spreadsheet workbook of
// results that the user's spreadsheet program opens (the program never saves it for the
// user; the workbook lies in the temporary folder until the user saves it elsewhere).
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "reports/spreadsheet/spreadsheet_cells.h"

class QWidget;

namespace tervana {

// Opens a document with the desktop's default program; false when none could be started.
// The windows take one so that the tests can see what would be opened.
using DocumentOpener = std::function<bool(const QUrl&)>;

// QDesktopServices::openUrl.
DocumentOpener DesktopOpener();

inline constexpr const char* kNoSpreadsheetMessage = "Nie znaleziono programu MsExcel";

// Asks where to save a workbook that no program opened; an empty text when the user cancels.
using WorkbookNameChooser = std::function<QString(QWidget* parent)>;

// The desktop's save dialog for a workbook (".xlsx").
WorkbookNameChooser DesktopWorkbookNameChooser();

// Writes the cells into a new workbook in the temporary folder and opens it; true then.
// When the workbook cannot be written its message is shown in an error box over `parent`
// and false is returned. When no program opens it, "Nie znaleziono programu MsExcel" is
// shown and the workbook is offered to be saved where the user chooses (".xlsx" added to a
// name without it); true when it was saved there.
bool OpenInSpreadsheet(const SheetCells& cells, const DocumentOpener& open, QWidget* parent,
                       const WorkbookNameChooser& chooseName);

// The box with the program's title and an OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

// A question with the program's title and the buttons "OK" and "Cancel", named so whatever
// the language of the toolkit's own texts, since the questions tell which one to press.
// True for OK.
bool AskOkCancel(QWidget* parent, const QString& question);

}  // namespace tervana
