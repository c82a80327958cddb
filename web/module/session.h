// The browser edition's one open project: what the main window holds on the desktop (the
// project, its file name and the file it compares with, the last calculation with its trace)
// and the commands the page gives it. Every rule is the libraries' own; the answers are JSON
// texts for the page.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "engine/calculation_value.h"
#include "engine/project.h"
#include "files/project_summary.h"
#include "files/settings.h"
#include "files/text_encoding.h"
#include "reports/tables/report_table.h"
#include "ui/rules/ec7_form.h"
#include "ui/rules/project_history.h"
#include "ui/rules/variant_form.h"

namespace tervana::web {

// The settings a fresh desktop program starts with when it has no settings file of its own.
inline constexpr double kDefaultMaterialFactor = 0.9;
inline constexpr int kPrecision = 2;

// What the page says of a file: the file layer's words and, behind "Szczegóły", what the
// program saw in it (a key and its value, the keys a file lacked); empty when none.
struct FileWords {
    std::string message;
    std::string detail;
};

class JsonWriter;

// The form of the verification as the page sends it: the texts of γb, γs, γt, γs,t, γRd, γG,
// γQ, the note, Fc,d, Ft,d, Gk, Qk, Gt,k, Qt,k, ξ3, ξ4 joined by U+001F (which no field takes;
// a page that sends fewer leaves the rest empty); `flags`
// 1 the mode on, 2 the stiff structure, 4 characteristic loads, 8 the drag in the resistance.
Ec7Form Ec7FormOfPage(std::string_view texts, int flags, int profiles);

class Session {
public:
    // `separator` is the decimal separator of the texts the user types and sees.
    explicit Session(char separator);

    char Separator() const { return separator_; }

    // ---- the document (session_document.cpp)

    // "Nowy": the new-project reset, results cleared.
    void NewProject(bool analysis);
    // Reads a project file's bytes as the open dialog does (over the new-project reset), or as
    // the file named on the desktop program's command line (`startup`: over the start-up
    // state). {"ok":true,"imported":…,"warning":…} or {"ok":false,"message":…}; a refused
    // file leaves the open project as it was.
    std::string Open(std::string_view bytes, std::string_view name, bool startup, bool analysis);
    // The project file of the current inputs and the listed results: Windows-1250, CR LF. The
    // bytes become the file the project compares with and the sheet names, under the name
    // DocumentJson gives. Throws std::runtime_error naming the field whose text is no number,
    // or FileError for a project the reader would not take back (nothing changes then).
    std::string Save(std::string& warning);
    // The bytes Save would write, with the same warning, while the project keeps its file: the
    // page commits them with Saved only once the browser says the file was written.
    std::string SaveBytes(std::string& warning) const;
    // `bytes` written under `name`: they become the file the project compares with.
    void Saved(std::string_view name, std::string_view bytes);
    // The caption, the names of the downloads, whether the project differs from its file as
    // the desktop's modified check finds it, and the question asked before it is replaced.
    std::string DocumentJson() const;
    // The modified check of the desktop: the project (with its listed results) against the file
    // it was opened from or last saved as, or against the project of "Nowy" when it has none.
    bool Modified() const;
    // A draft of the inputs for the browser's storage (no results; nothing changes): the
    // bytes, and the file the project compares with. {"ok":true,"worth":…} where "worth" says
    // whether the inputs differ from that file at all; {"ok":false} while a field holds a
    // text that is no number.
    std::string Draft(std::string& draft, std::string& baseline) const;
    // A draft taken back: its inputs, compared with `baseline` (empty: never saved) under the
    // file name `name`, as the tab that wrote it left them.
    std::string Restore(std::string_view draft, std::string_view baseline, std::string_view name,
                        bool imported);

    // Everything the page shows of the inputs, as JSON.
    std::string ProjectJson() const;

    // ---- typing (session_typing.cpp)

    // A key into a field of the main window (by control name, "Edit1" … "Edit17") that
    // holds `beside` around the selection: applies its coupling and returns the character to
    // insert, 0 when dropped. The field's whole new text is then stored; the number of piles
    // also gets its key release.
    char32_t FieldKey(std::string_view field, char32_t key, std::string_view beside);
    void SetFieldText(std::string_view field, std::string_view text);
    // Why the field's text cannot be read as its number, naming the field; "" when it can.
    std::string FieldRefusal(std::string_view field) const;
    // A pasted text between `before` and `after`: {"ok":true,"text":…} with what the field
    // takes (and its couplings applied), or {"ok":false,"message":…} when the field would have
    // to drop a character of it; nothing changes then. The message names the field by
    // `caption`, or by its own caption when that is empty.
    std::string PasteIntoField(std::string_view field, std::string_view pasted,
                               std::string_view before, std::string_view after,
                               std::string_view caption = {});
    // A key into a cell of the soil-layer grid (columns 0..4: Nr, Nazwa, H, IDIL, Gm).
    char32_t LayerKey(int column, char32_t key) const;
    // A pasted text into a number cell of layer `row` of a grid, `normative` the grid of the
    // page "Obliczenia": as PasteIntoField, with the cell's own key rule.
    std::string PasteIntoCell(bool normative, int row, int column, std::string_view pasted) const;
    // A cell of the soil-layer grid: "" when taken, otherwise the message of the refusal.
    std::string SetLayerCell(int row, std::string_view field, std::string_view text);
    // "append", "insert" (before `row`), "delete" (`row`).
    void LayerCommand(std::string_view command, int row);
    // A click on an option, a check box or a list entry, by the project-file key of what it
    // chooses ("PILE_GROUP", "RESULTS_SCOPE", …; "SECTION" for the precast sections); a value
    // below 0 chooses none.
    void Choose(std::string_view what, int value);
    void SetExpandedBaseText(std::string_view text);

    // ---- the page "Obliczenia" (session_normative.cpp)

    // Entering the page: the completeness check and the normative refresh, and the grid as
    // it then stands: {"caption":…,"messages":[…],"grid":…,"restore":…,"layers":[…]}, each
    // value with "user" when the user typed it.
    std::string CalculationPageJson();
    char32_t NormativeKey(int row, int column, char32_t key) const;
    // A value typed into the normative grid: taken with its override flag, or refused ("" or
    // the message).
    std::string SetNormativeCell(int row, std::string_view field, std::string_view text);
    // "Przywróć wartości normowe parametrów".
    void RestoreNormative();

    // ---- the calculation and its products (session_results.cpp)

    // "Wykonaj obliczenia nośności": {"ran":…,"messages":[…]}.
    std::string Calculate();
    // The JSON of `tervana-cli calc --json` for the last calculation.
    std::string CalculationJson() const;
    // The cross-section of the inputs as they are.
    std::string CrossSectionSvgNow() const;
    // The results views for the listed row `row` (the last when out of range): the table, the
    // verdict and the boxes, and the two charts as SVG; or why no length is listed.
    std::string ResultsJson(int row) const;
    // The calculation sheet of listed row `row`: the desktop's pages as SVG, its text and its
    // file name; or {"ok":false,"message":…} without a listed length.
    std::string SheetJson(int row) const;
    // The text results file over the whole lengths from..to (empty texts: the listed range):
    // {"ok":true,"name":…} with the bytes kept for BytesOut, or {"ok":false,"messages":[…]}.
    std::string ResultsText(std::string_view from, std::string_view to, bool foundation);
    // The desktop's workbook of the calculation (session_workbook.cpp): the capacity table of
    // the whole lengths from..to (checked as for the text file), or with `detailed` the
    // detailed tables; each with the verification to PN-EN 1997-1 when the run made it.
    // {"ok":true,"name":…,"sheets":[{"name":…,"cells":[[row,column,text] or
    // [row,column,number,format],…]}]} or {"ok":false,"messages":[…]}.
    std::string WorkbookJson(bool detailed, std::string_view from, std::string_view to) const;

    // The choices of the print window, its texts as typed, and the date for the pages' feet.
    struct ReportRequest {
        bool text = false, foundation = false, pileValues = false, foundationValues = false,
             charts = false;
        std::string from, to, chartLength, date;
    };
    // The printed report (session_report.cpp): {"ok":true,"pages":[{"landscape":…,"svg":…}]},
    // or the lines of "Niepełne dane" {"ok":false,"messages":[…]}, or {"ok":false,"message":…}
    // without results of the inputs.
    std::string ReportJson(const ReportRequest& request) const;

    // The desktop's windows and exports (session_windows.cpp). "Wyniki szczegółowe": the
    // detailed tables row by row as the spreadsheet export lays them out, numbers written as
    // the window shows them: {"ok":true,"rows":[[…]]}; when the run verified the pile to
    // PN-EN 1997-1, also "ec7": {"method":…,"columns":[…],"rows":[…]}, its table per length.
    std::string DetailedJson() const;
    // The group's "Szczegóły", the window "Analiza fundamentu zastępczego": the listed rows
    // (Z, Lc, Ntgr, Nwgr, n·Ntgr, NtFz, n·Nwgr, NwFz), the group's figures and the verdicts of
    // listed row `row` (the last when out of range).
    std::string FoundationJson(int row) const;
    // The listed row a press at picture y of a chart selects, as on the desktop; -1 for none.
    int PickedRow(int pictureY) const;
    // The CAD script of the soil profile as the desktop builds it, in Windows-1250 for
    // BytesOut: {"ok":true,"name":…} or the conversion message.
    std::string CadScript();

    // "Dobór pala" (session_variants.cpp): the kinds with the window's defaults for the open
    // project; the variants calculated, least concrete first, as the desktop's table lists
    // them ({"ok":true,"columns":[…],"rows":[…],"notes":[…]} or the refusal); the listed
    // variant `index` taken into the project ({"ok":true,"message":…,"lc":…}).
    std::string VariantsPageJson() const;
    std::string Variants(const VariantEntries& entries);
    std::string TakeVariant(int index);
    // The listed variants as the desktop's "Zapisz do pliku CSV ...", kept for BytesOut
    // under the name the desktop proposes: {"ok":true,"name":…}, or {"ok":false} with none.
    std::string VariantsCsv();

    // "Zestawienie projektów" (session_summary.cpp): a chosen file kept for the next table;
    // the table of the files added since the last one, each read and calculated, with its
    // heading; with `boreholes` ("Jeden pal w kilku otworach"), also the verification of the
    // files as one pile in several boreholes ("boreholes": its heading, lines, table and
    // shortest length, or why nothing was verified).
    void AddSummaryFile(std::string_view name, std::string_view bytes);
    std::string SummaryJson(bool boreholes);
    // The last table as the window's "Zapisz do pliku CSV ..." (with the mode on, the
    // verification's table), kept for BytesOut: {"ok":true,"name":…}, or {"ok":false,
    // "message":…} saying why there is none.
    std::string SummaryCsv();
    // The same table as the window's "Zapisz do pliku PDF ..." lays it out, with `date` at
    // the foot of its pages: {"ok":true,"pages":[{"landscape":…,"svg":…}]} or the refusal.
    std::string SummaryPagesJson(std::string_view date) const;

    // The settings (session_settings.cpp): the bytes of the setup.ini the browser kept (none on
    // a first visit) taken and put into effect; the values as "Ustawienia programu" shows
    // them; the dialog saved as the desktop saves it and put into effect, the file's bytes
    // for BytesOut ({"ok":true}), or the message of a factor that is no number.
    void LoadSettings(std::string_view bytes);
    bool AnalysisDefault() const { return analysisDefault_; }
    // The settings file of the page, and its bytes, for those who write it besides the
    // dialog (the user pile's default coefficients).
    SettingsFile SettingsFileOfPage() const;
    std::string SettingsBytes() const;

    // "Parametry pala użytkownika" (session_user_pile.cpp): the project's user pile as the
    // dialog shows it; an entry stored at once ("crossSection" 2/1/4, "shaftVariable" 0/1,
    // "frictionReduction" 1/0, "c0" … "c17" the coefficients); the dialog's buttons
    // ("compute", "reduction", "saveDefaults", "loadDefaults", "save").
    std::string UserPileJson() const;
    void SetUserPileField(std::string_view field, std::string_view text);
    std::string UserPileCommand(std::string_view command);
    std::string SettingsJson() const;
    std::string SaveSettings(int precision, std::string_view factorText,
                             const std::array<bool, 5>& print, bool analysis, bool utf8);

    // "Weryfikacja wg PN-EN 1997-1" (session_ec7.cpp): the project's settings as the form shows
    // them, with the recommended values and the method line; the factors recommended again
    // ("Przywróć wartości zalecane"); the form taken into the project as the desktop's dialog
    // takes it ({"ok":true,"changed":…} or {"ok":false,"messages":[…]}, nothing taken then).
    std::string Ec7Json();
    std::string Ec7Restore(const Ec7Form& form);
    std::string Ec7Save(Ec7Form form);

    // ---- undo and redo (session_history.cpp)

    // "Cofnij" and "Ponów" of the desktop's menu "Edycja", over the same steps: the project as
    // it was before the last edit (after the last one undone); false with nothing to take.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.canUndo(); }
    bool CanRedo() const { return history_.canRedo(); }

    // The inputs changed since the last calculation: the results on view are not theirs, and
    // no download carries them.
    bool OutOfDate() const;

    // The inputs as they are, for measuring the calculation's speed.
    const Project& ProjectForBench() const { return project_; }

    // The bytes of the last Save, Draft or ResultsText.
    std::string bytesOut;

private:
    // The row-th listed (visible) output row, or the last listed one when `row` is negative or
    // there are fewer: the row itself, its index in the whole output and its place among the
    // listed rows.
    struct Listed {
        const OutputRow* row = nullptr;
        std::size_t index = 0;
        int listed = -1;
    };
    Listed ListedRow(int row) const;
    // The project's name without ".pal" (or the companion file's extension): the first part
    // of the names of its downloads.
    std::string BaseName() const;
    // The name the desktop proposes for a workbook of `contents` ("wyniki").
    std::string WorkbookName(std::string_view contents) const;
    // The name the project is downloaded under: its file's, "projekt.pal" for a project never
    // saved, and a companion file's name with ".pal" in place of its extension.
    std::string SaveName() const;
    // Reads a file's bytes over `fresh` into the session; the refusal, or nullopt (with a
    // warning, perhaps) when the file became the open project.
    std::optional<FileWords> ReadFile(std::string_view bytes, std::string_view name,
                                      const Project& fresh, FileWords& warning);
    // The box of the verification on the page "Wyniki", as "ec7": the desktop box's lines and
    // the check of the listed length `row`; nothing without a verification in the last run.
    void WriteEc7Box(JsonWriter& j, const OutputRow* row) const;
    // The rows of the results on view, none while they are out of date; a save writes (and the
    // modified check compares) the listed ones.
    std::span<const OutputRow> ResultRows() const;

    char separator_;
    Project project_;
    bool analysisDefault_ = false;
    // The last calculation that went through: the inputs it took, its tables and its trace.
    // Every view and download of results reads this value only.
    CalculationValue run_;
    CalculationOutcome lastAttempt_;         // the last press of the button, refused or not
    std::vector<InputRow> layersOfAttempt_;  // the Input table after its normative refresh
    // The file the project was opened from or last saved as (its name and bytes): what the
    // modified check compares with and the sheet names. Empty for a project never saved.
    std::string fileName_, fileBytes_;
    // The project the file was read over (start-up or "Nowy"), as the desktop keeps it for
    // the modified check.
    Project openedOver_;
    bool imported_ = false;        // the file is a companion-program file
    bool incomplete_ = false;      // the file lacked keys: the project counts as changed
    bool restoreVisible_ = false;  // "Przywróć wartości normowe parametrów" is shown
    std::vector<VariantResult> variants_;  // the last "Dobór pala", as listed
    // "Zestawienie projektów" being gathered: each chosen file's name and bytes.
    std::vector<std::pair<std::string, std::string>> summaryFiles_;
    // The last table of the window as its CSV saves it, or why it saves none.
    ReportTable summaryTable_;
    std::string summaryRefusal_;
    const char* summaryBand_ = "";
    std::string summaryHeading_;
    // The settings the open form of the verification started from (the factors recommended
    // again after "Przywróć wartości zalecane"): whose factors were the user's.
    Ec7Settings ec7Previous_;
    // Every edit of the project reports here once it changed it, as the desktop's controls
    // report to its main window: a step to undo (the keys typed into one field, one `group`
    // > 0, are one step). A change that is no edit of the user's (the normative refresh, the
    // settings) is where the next step starts; a new or opened project has no steps.
    void Edited(int group = 0);
    // The groups of the edits besides the fields': all that is typed into the field of the
    // expanded base, all that is changed in "Parametry pala użytkownika" before another edit.
    static constexpr int kExpandedBaseGroup = 100;
    static constexpr int kUserPileGroup = 101;
    void Rebased() { history_.rebase(project_); }
    ProjectHistory history_;
    // The settings in effect.
    void ApplySettings();
    int precision_ = kPrecision;
    double materialFactor_ = kDefaultMaterialFactor;
    std::array<bool, 5> printDefaults_{};
    TextEncoding resultsEncoding_ = TextEncoding::Windows1250;
};

}  // namespace tervana::web
