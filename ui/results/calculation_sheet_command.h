// The button "Arkusz obliczeniowy" of the box " Wyniki ": the calculation sheet of the current
// pile length saved as a PDF file that the user names in a save dialog.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "engine/calculation_value.h"

class QWidget;

namespace tervana {

inline constexpr const char* kSheetCommandTitle = "Arkusz obliczeniowy";

// Asks for the PDF file (an empty name cancels); `suggested` is the proposed file name.
using SheetFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
// Shows a failure or a refusal in a message box.
using SheetNotice = std::function<void(const QString& title, const QString& text)>;

QString DefaultSheetFileChooser(QWidget* parent, const QString& suggested);

// The run the sheet describes: the project as it was calculated, the tables and the trace;
// `file` gives the project file as it is when the sheet is made (empty: never saved).
struct SheetSource {
    CalculationValue calculation;  // null before the first calculation
    char separator = '.';
    std::function<std::filesystem::path()> file;
    // The file the open project was read from (a companion program's file too), which the
    // sheet never replaces.
    std::function<std::filesystem::path()> openFile;
    // Where a project never saved proposes the sheet, as its save dialog does (empty or not
    // given: the documents folder).
    std::function<QString()> unsavedFolder;
};

// Writes the sheet of the listed length `lc` (the current row of the results grid), proposed
// beside the project file as "<project> - arkusz Lc=6,00 m.pdf". Without a calculation or a
// current length it says so and writes nothing, and so it does for a chosen file that is the
// open project's. Returns the file written, empty when none.
QString SaveCalculationSheet(QWidget* parent, const SheetSource& source, const OutputRow* current,
                             const SheetFileChooser& choose, const SheetNotice& notice);

}  // namespace tervana
