// The browser edition's one open project: what the main window holds on the desktop (the
// project, its file name, the last calculation with its trace) and the commands the page
// gives it. Every rule is the libraries' own; the answers are JSON texts for the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "engine/project.h"

namespace tervana::web {

// The settings a fresh desktop program starts with when it has no settings file of its own.
inline constexpr double kDefaultMaterialFactor = 0.9;
inline constexpr int kPrecision = 2;

class Session {
public:
    // `separator` is the decimal separator of the texts the user types and sees.
    explicit Session(char separator);

    char Separator() const { return separator_; }

    // "Nowy": the new-project reset, results cleared.
    void NewProject(bool analysis);
    // Reads a project file's bytes as the open dialog does (over the new-project reset), or as
    // the file named on the desktop program's command line (`startup`: over the start-up
    // state). {"ok":true,"warning":…} or {"ok":false,"message":…}; a refused file leaves the
    // open project as it was.
    std::string Open(std::string_view bytes, std::string_view name, bool startup, bool analysis);
    // The project file of the current inputs and the listed results: Windows-1250, CR LF.
    // Throws ConversionError for a number field whose text is no number.
    // The bytes of the project file; they become the file the sheet names (the page downloads
    // it under the name it was opened with, else "projekt.pal").
    std::string Save(std::string& warning);

    // Everything the page shows of the inputs, as JSON.
    std::string ProjectJson() const;

    // Typing: a key into a field of the main window (by control name, "Edit1" … "Edit17")
    // applies its coupling and returns the character to insert, 0 when dropped; the number
    // of piles also gets its key release. The field's whole new text is then stored.
    char32_t FieldKey(std::string_view field, char32_t key);
    void SetFieldText(std::string_view field, std::string_view text);
    // A key into a cell of the soil-layer grid (columns 0..4: Nr, Nazwa, H, IDIL, Gm).
    char32_t LayerKey(int column, char32_t key) const;
    // A cell of the soil-layer grid: "" when taken, otherwise the message of the refusal.
    std::string SetLayerCell(int row, std::string_view field, std::string_view text);
    // "append", "insert" (before `row`), "delete" (`row`).
    void LayerCommand(std::string_view command, int row);
    // A click on an option, a check box or a list entry, by the project-file key of what it
    // chooses ("PILE_GROUP", "RESULTS_SCOPE", …; "SECTION" for the precast sections); a value
    // below 0 chooses none.
    void Choose(std::string_view what, int value);
    void SetExpandedBaseText(std::string_view text);

    // "Wykonaj obliczenia nośności": {"ran":…,"messages":[…]}.
    std::string Calculate();
    // The JSON of `tervana-cli calc --json` for the last calculation.
    std::string CalculationJson() const;
    // The results views for the listed row `row` (the last when out of range): the table, the
    // verdict and the boxes, and the three pictures as SVG.
    std::string ResultsJson(int row) const;
    // The calculation sheet of listed row `row`: its lines and its text.
    std::string SheetJson(int row) const;
    // The text results file over the whole lengths from..to (empty texts: the listed range):
    // {"ok":true,"bytes":n} with the bytes kept for BytesOut, or {"ok":false,"messages":[…]}.
    std::string ResultsText(std::string_view from, std::string_view to, bool foundation);

    // The inputs as they are, for measuring the calculation's speed.
    const Project& ProjectForBench() const { return project_; }

    // The bytes of the last Save or ResultsText.
    std::string bytesOut;

private:
    // The row-th listed (visible) output row, or the last listed one when `row` is negative or
    // there are fewer:
    // the row itself, its index in the whole output and its place among the listed rows.
    struct Listed {
        const OutputRow* row = nullptr;
        std::size_t index = 0;
        int listed = -1;
    };
    Listed ListedRow(int row) const;

    char separator_;
    Project project_;
    bool analysisDefault_ = false;
    std::optional<CalculationOutcome> outcome_;  // the results on view
    CalculationTrace trace_;
    Project projectOfRun_;                   // the inputs the results belong to
    CalculationOutcome lastAttempt_;         // the last press of the button, refused or not
    std::vector<InputRow> layersOfAttempt_;  // the Input table after its normative refresh
    // The file the project was opened from, or last saved as, for the sheet's identity.
    std::string fileName_, fileBytes_;
};

}  // namespace tervana::web
