/*
 * Saves the calculation sheet of one pile length as a PDF file. It checks that the last
 * calculation has a trace with one entry per Output row, maps the current row's Lc to a sheet row,
 * and asks the chooser for a file name proposed next to the project. It then refuses a name that
 * clashes with the open project file, builds the sheet lines and writes the PDF. The chooser and
 * notice are passed in as functions, so message boxes and the file dialog can be replaced in
 * tests.
 */
#include "ui/results/calculation_sheet_command.h"

#include <QFileDialog>
#include <chrono>

#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/output_identity.h"
#include "reports/print/calculation_sheet_pdf.h"
#include "reports/sheet/calculation_sheet.h"
#include "ui/desktop/desktop_documents.h"

namespace tervana {

QString DefaultSheetFileChooser(QWidget* parent, const QString& suggested) {
    QString name = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Zapis arkusza obliczeniowego do pliku PDF"), suggested,
        QStringLiteral("Pliki PDF (*.pdf)"));
    // If the name lacks the extension it is appended, so "arkusz" becomes "arkusz.pdf", while
    // "A.PDF" is left as it is. An empty name means the dialog was cancelled and is returned
    // unchanged.
    if (!name.isEmpty() && !name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

QString SaveCalculationSheet(QWidget* parent, const SheetSource& source, const OutputRow* current,
                             const SheetFileChooser& choose, const SheetNotice& notice) {
    const QString title = QString::fromUtf8(kSheetCommandTitle);
    // NOTE: a run without a trace (none yet, or the results of a reset) has no sheet.
    const Calculation* run = source.calculation.get();
    // A trace counts only when it has exactly one length per Output row.
    const bool traced = run && !run->trace.lengths.empty() &&
                        run->trace.lengths.size() == run->result.output.size();
    // No current row, a row without Lc, an untraced run and a length SheetRowOfLength cannot map
    // all lead to the same notice.
    const auto row = current && current->Lc && traced ? SheetRowOfLength(run->result, *current->Lc)
                                                      : std::nullopt;
    if (!row) {
        notice(title, QStringLiteral("Brak wyników obliczeń: arkusz obliczeniowy powstaje dla "
                                     "długości pala wybranej w tabeli wyników."));
        return {};
    }
    const QString lc = QString::fromStdString(FormatNumber(2, *current->Lc, source.separator));
    const QString name = choose(
        parent, ProposedFilePath(source.file ? source.file() : std::filesystem::path(),
                                 QStringLiteral("arkusz Lc=%1 m").arg(lc), QStringLiteral(".pdf"),
                                 source.unsavedFolder ? source.unsavedFolder() : QString()));
    if (name.isEmpty())
        return {};
    // OutputClash returns a message when the chosen name collides with the open file; an empty
    // string means writing can go ahead.
    const std::string clash = OutputClash(
        {source.openFile ? source.openFile() : std::filesystem::path()}, {name.toStdString()});
    if (!clash.empty()) {
        notice(title, QString::fromStdString(clash));
        return {};
    }
    const SheetIdentity identity =
        IdentifySheet(source.file ? source.file() : std::filesystem::path(), run->inputs,
                      source.separator, std::chrono::system_clock::now());
    // The optional EC7 part is passed as a pointer, or as null when the run has none.
    const auto lines = BuildCalculationSheet(run->inputs, run->result, run->trace, *row,
                                             source.separator, identity,
                                             run->ec7 ? &*run->ec7 : nullptr);
    // A whole PDF replaces the file, or the file stays as it was.
    try {
        // Only FileError is turned into a notice; any other exception propagates to the caller.
        WriteCalculationSheetPdf(name, run->inputs, lines);
    } catch (const FileError& e) {
        notice(title, QString::fromUtf8(e.what()));
        return {};
    }
    return name;
}

}  // namespace tervana
