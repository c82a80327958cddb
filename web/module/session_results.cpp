// The calculation of the session and what the page reads of it: the results views, the
// pictures, the calculation sheet and the text results file.
#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/ec7_run.h"
#include "engine/length_choice.h"
#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "engine/pile_drawing.h"
#include "graphics/chart_layout.h"
#include "reports/json/json_output.h"
#include "reports/length_range.h"
#include "reports/pages/page_svg.h"
#include "reports/pages/sheet_pages.h"
#include "reports/sheet/calculation_sheet.h"
#include "reports/text/results_text.h"
#include "web/module/json_writer.h"
#include "web/module/layer_json.h"
#include "graphics/picture_svg.h"
#include "web/module/session.h"
#include "web/module/typed_text.h"

namespace tervana::web {

namespace {

// Gives an array's JSON text, which callers embed with `Raw`.
std::string Messages(const std::vector<std::string>& messages) {
    JsonWriter j;
    j.BeginArray();
    for (const std::string& m : messages)
        j.String({}, m);
    j.EndArray();
    return j.Text();
}

// Any grade other than Correct and NotRecommended, Incorrect included, is named "incorrect".
const char* GradeName(LengthGrade grade) {
    switch (grade) {
        case LengthGrade::Correct:
            return "correct";
        case LengthGrade::NotRecommended:
            return "notRecommended";
        case LengthGrade::Incorrect:
            break;
    }
    return "incorrect";
}

// The normative parameters the run took, as the grid of the page "Obliczenia" shows them.
void WriteNormativeOfRun(JsonWriter& j, const Project& run, char separator) {
    // The same ten columns as the normative grid. They are written from the run's inputs, not from
    // the project as now edited.
    static constexpr const char* kFields[] = {"Nr", "Nazwa", "Gamma", "Gamma_p", "Q",
                                              "T",  "Tn",    "Sp",    "Ss",      "Sw"};
    j.BeginArray("normative");
    for (const InputRow& layer : run.layers) {
        j.BeginObject();
        for (const char* name : kFields)
            WriteLayerField(j, layer, name, separator);
        j.EndObject();
    }
    j.EndArray();
}

}  // namespace

// A failed conversion becomes a refused attempt of kind Wrong, with its message.
std::string Session::Calculate() {
    CalculationTrace trace;
    CalculationOutcome outcome;
    try {
        outcome = tervana::Calculate(project_, separator_, &trace);
    } catch (const ConversionError& e) {
        outcome.messages = {FieldConversionMessage(project_, e)};
        outcome.refusal = RefusalKind::Wrong;
    }
    // The attempt and its layers are kept even when refused, because `CalculationJson` reports the
    // last attempt, not the last run.
    lastAttempt_ = outcome;
    layersOfAttempt_ = project_.layers;
    Rebased();  // the run's normative refresh is no edit of the user's
    // `run_` is replaced only when the calculation ran.
    if (outcome.ran)  // a refused run leaves the previous results on view
        run_ = MakeCalculation(project_, outcome.result, std::move(trace),
                               VerifyCalculatedProject(project_, outcome.result, separator_));
    JsonWriter j;
    j.BeginObject();
    j.Bool("ran", lastAttempt_.ran);
    j.Raw("messages", Messages(lastAttempt_.messages));
    // The heading of the list, as the desktop titles its window: "Niepełne dane — należy …".
    std::string caption = RefusalCaption(lastAttempt_.refusal);
    // The caption's first letter is set to 'n' so that it continues the title after the dash.
    caption[0] = 'n';
    j.String("title", std::string(RefusalTitle(lastAttempt_.refusal)) + " — " + caption);
    j.EndObject();
    return j.Text();
}

std::string Session::CalculationJson() const {
    std::ostringstream out;
    // The verification to PN-EN 1997-1 of the run, as `tervana-cli calc --json` writes it.
    const Ec7Verification* ec7 = lastAttempt_.ran && run_ && run_->ec7 ? &*run_->ec7 : nullptr;
    // Always writes '.' as the decimal separator, whatever the session's separator is.
    cli::WriteCalculationJson(out, lastAttempt_, layersOfAttempt_, ec7, '.');
    return out.str();
}

std::string Session::CrossSectionSvgNow() const {
    // Drawn from the project as now edited, not from the run.
    return CrossSectionSvg(CrossSectionOf(project_, separator_));
}

// `row` counts visible rows from 1; a negative `row` picks the last visible one. With visible rows
// at indices 0, 2 and 5, row 2 gives index 2 (listed 2), while row 7 or −1 gives index 5 (listed
// 3). Row 0, no run, or no visible row gives no row.
Session::Listed Session::ListedRow(int row) const {
    Listed found;
    if (!run_)
        return found;
    const std::vector<OutputRow>& all = run_->result.output;
    for (std::size_t i = 0; i < all.size() && (row < 0 || found.listed < row); ++i) {
        if (!all[i].visible)
            continue;
        found = {&all[i], i, found.listed + 1};
    }
    return found;
}

std::string Session::ResultsJson(int row) const {
    JsonWriter j;
    j.BeginObject();
    if (!run_) {
        j.Bool("results", false);
        j.EndObject();
        return j.Text();
    }
    const CalculationResult& r = run_->result;
    const Project& inputs = run_->inputs;
    j.Bool("results", true);
    j.Bool("outOfDate", OutOfDate());
    j.Bool("group", r.context.group);
    j.Bool("analysis", r.analysis);
    if (const auto none = NoListedLengthMessage(inputs, r, separator_))
        j.String("noLength", *none);
    if (const auto answer =
            AnswerForRequiredCapacity(r, RequirementOf(inputs, separator_), separator_))
        j.String("requiredAnswer", answer->text);
    // An empty range is sent as 0 to 0.
    const LengthRange listed = ListedLengthRange(r);
    j.Integer("from", listed.from.value_or(0));
    j.Integer("to", listed.to.value_or(0));

    // Member pointers in step with `names`. The first three, Z, Lc and L, are lengths and are
    // formatted as such.
    const OptD OutputRow::*const fields[] = {
        &OutputRow::Z,  &OutputRow::Lc, &OutputRow::L,  &OutputRow::Np,   &OutputRow::Ns,
        &OutputRow::Tn, &OutputRow::Nt, &OutputRow::Nw, &OutputRow::Ntgr, &OutputRow::Nwgr};
    const char* const names[] = {"Z", "Lc", "L", "Np", "Ns", "Tn", "Nt", "Nw", "Ntgr", "Nwgr"};
    j.BeginArray("rows");
    for (const OutputRow& o : r.output) {
        if (!o.visible)
            continue;
        j.BeginObject();
        for (std::size_t c = 0; c < std::size(fields); ++c) {
            const OptD& v = o.*fields[c];
            // The lengths in the general form, the capacities with the set decimals.
            j.String(names[c], !v      ? ""
                               : c < 3 ? GeneralNumber(*v, separator_)
                                       : FormatNumber(precision_, *v, separator_));
        }
        const ResultRowColours colours = RowColoursOf(o);
        j.String("text", CssColour(colours.text));
        j.Raw("background",
              colours.background ? cli::JsonString(CssColour(*colours.background)) : "null");
        // Without the normative analysis no length is graded, though the grid paints it red.
        j.String("grade", r.analysis ? GradeName(GradeOf(o)) : "notGraded");
        j.EndObject();
    }
    j.EndArray();

    // The chosen row drives the verdict, the notes, the charts, the drawing name and the EC7
    // length line. Without one, the "current" key and these keys are absent.
    const Listed chosen = ListedRow(row);
    if (const OutputRow* current = chosen.row) {
        j.Integer("current", chosen.listed);
        const LengthVerdict verdict = MakeLengthVerdict(*current, separator_);
        j.String("verdict", verdict.text);
        j.String("verdictColour", CssColour(static_cast<std::uint32_t>(verdict.colour)));
        j.String("uwaga", current->Uwaga.value_or(""));
        j.String("uwaga2", current->Uwaga2.value_or(""));
        j.String("unexplored", UnexploredSoilNote(*current, separator_).value_or(""));
        j.String("negative", NegativeCapacityNote(*current).value_or(""));
        j.String("uwaga3", current->Uwaga3.value_or(""));
        j.String("uwaga3Colour", CssColour(static_cast<std::uint32_t>(GroupLineColour(*current))));
        // The charts come from the run's inputs and results, with the chosen row passed to both.
        const ChartInput charts = ChartInputOf(inputs, r, separator_, precision_);
        j.String("compression", ChartSvg(ChartKind::Compression, charts, current));
        j.String("tension", ChartSvg(ChartKind::Tension, charts, current));
        // The firm's drawing of the calculated pile at this length, as the desktop's button
        // names it; none for a pile the firm has no drawing of, and the button stays hidden.
        if (const auto section = PileDrawingSection(inputs, separator_))
            j.String("drawing", PileDrawingFileName(current->Lc, *section));
    }
    WriteNormativeOfRun(j, inputs, separator_);
    // Adds "ec7" only when the run has a verification.
    WriteEc7Box(j, chosen.row);
    j.EndObject();
    return j.Text();
}

std::string Session::SheetJson(int row) const {
    JsonWriter j;
    j.BeginObject();
    const Listed listed = ListedRow(row);
    // Refuses when no visible row matches `row` or the results are out of date. The message names
    // the missing run or the outdated results; otherwise it gives the no-length message, or is
    // empty.
    if (!listed.row || OutOfDate()) {
        j.Bool("ok", false);
        j.String("message",
                 !run_ ? std::string("Brak wyników obliczeń.")
                 : OutOfDate()
                     ? std::string(kResultsOutOfDate)
                     : NoListedLengthMessage(run_->inputs, run_->result, separator_).value_or(""));
        j.EndObject();
        return j.Text();
    }
    const Project& inputs = run_->inputs;
    // The saved bytes are passed only for a project with a file name; the sheet is stamped with
    // the current time.
    const SheetIdentity identity = IdentifySheetBytes(
        fileName_, fileName_.empty() ? std::nullopt : std::optional<std::string_view>(fileBytes_),
        inputs, separator_, std::chrono::system_clock::now());
    const std::vector<SheetLine> lines =
        BuildCalculationSheet(inputs, run_->result, run_->trace, listed.index, separator_, identity,
                              run_->ec7 ? &*run_->ec7 : nullptr);
    j.Bool("ok", true);
    // The desktop's pages of the sheet, as SVG sheets the page shows and prints.
    j.BeginArray("pages");
    for (const PrintedPage& page : LayOutCalculationSheet(lines)) {
        j.BeginObject();
        j.Bool("landscape", page.orientation == PageOrientation::Landscape);
        j.String("svg", PageSvg(page));
        j.EndObject();
    }
    j.EndArray();
    j.String("text", CalculationSheetText(lines));
    // For a project never saved, this gives "projekt-arkusz-Lc" followed by the length and ".txt".
    j.String("fileName",
             BaseName() + "-arkusz-Lc" + GeneralNumber(*listed.row->Lc, separator_) + ".txt");
    j.EndObject();
    return j.Text();
}

std::string Session::ResultsText(std::string_view from, std::string_view to, bool foundation) {
    JsonWriter j;
    j.BeginObject();
    if (!run_ || OutOfDate()) {
        // NOTE: the file never pairs the inputs of now with the results of another run.
        j.Bool("ok", false);
        // With no run, the messages array is empty; with outdated results, it holds the one
        // out-of-date message.
        j.Raw("messages", run_ ? Messages({kResultsOutOfDate}) : std::string("[]"));
        j.EndObject();
        return j.Text();
    }
    const CalculationResult& r = run_->result;
    const Project& inputs = run_->inputs;
    std::vector<std::string> refused;
    try {
        LengthRange range;
        if (!from.empty())
            range.from = FieldToInteger(from);
        if (!to.empty())
            range.to = FieldToInteger(to);
        if (const auto none = NoListedLengthMessage(inputs, r, separator_))
            refused = {*none};
        else
            refused = ValidateLengthRange(r, range);
        if (refused.empty()) {
            ResultsTextOptions options;
            options.from = *range.from;
            options.to = *range.to;
            // The foundation stands in only for results of a group.
            options.substituteFoundation = r.context.group && foundation;
            options.precision = precision_;
            options.encoding = resultsEncoding_;
            options.separator = separator_;
            options.ec7 = run_->ec7 ? &*run_->ec7 : nullptr;
            // The file's bytes are kept in `bytesOut` rather than in the answer. The answer
            // carries only the file's name and encoding.
            bytesOut = ResultsTextFile(inputs, r, options);
        }
    } catch (const ConversionError& e) {
        refused = {e.what()};
    }
    j.Bool("ok", refused.empty());
    j.Raw("messages", Messages(refused));
    // The name is written even on refusal, from `BaseName`: "projekt.txt" for a project never
    // saved.
    j.String("name", BaseName() + ".txt");
    j.Bool("utf8", resultsEncoding_ == TextEncoding::Utf8);
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
