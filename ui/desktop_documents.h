// Handing documents to the desktop: the drawing of a pile, and a spreadsheet workbook of
// results that the user's spreadsheet program opens (the program never saves it for the
// user; the workbook lies in the temporary folder until the user saves it elsewhere).
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "reports/spreadsheet_cells.h"

class QWidget;

namespace tervana {

// Opens a document with the desktop's default program; false when none could be started.
// The windows take one so that the tests can see what would be opened.
using DocumentOpener = std::function<bool(const QUrl&)>;

// QDesktopServices::openUrl.
DocumentOpener DesktopOpener();

inline constexpr const char* kNoSpreadsheetMessage = "Nie znaleziono programu MsExcel";

// Writes the cells into a new workbook in the temporary folder and opens it. When the
// workbook cannot be written its message, and when no program opens it "Nie znaleziono
// programu MsExcel", is shown in an error box over `parent`; then false is returned.
bool OpenInSpreadsheet(const SheetCells& cells, const DocumentOpener& open, QWidget* parent);

// The box with the program's title and an OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

// A question with the program's title and the buttons "OK" and "Cancel", named so whatever
// the language of the toolkit's own texts, since the questions tell which one to press.
// True for OK.
bool AskOkCancel(QWidget* parent, const QString& question);

}  // namespace tervana
