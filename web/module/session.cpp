#include "web/module/session.h"

#include <chrono>
#include <sstream>

#include "cli/json_output.h"
#include "engine/layer_cells.h"
#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "graphics/chart_layout.h"
#include "reports/length_range.h"
#include "reports/sheet/calculation_sheet.h"
#include "reports/text/results_text.h"
#include "ui/widgets/grid_keys.h"
#include "ui/widgets/key_rules.h"
#include "web/module/json_writer.h"
#include "web/module/picture_svg.h"

namespace tervana::web {

namespace {

std::optional<InputField> FieldNamed(std::string_view name) {
    for (InputField f : kAllInputFields)
        if (InputFieldName(f) == name)
            return f;
    return std::nullopt;
}

// The columns of the soil-layer grid and of the normative view, as the desktop's grids.
constexpr const char* kLayerColumns[] = {"Nr", "Nazwa", "H", "IDIL", "Gm"};
constexpr const char* kNormativeColumns[] = {"Gamma", "Gamma_p", "Q", "T", "Tn", "Sp", "Ss", "Sw"};

// A layer's field as the grid shows it ("shown", with its fixed decimals) and edits it ("edit").
void WriteLayerField(JsonWriter& j, const InputRow& row, const char* name, char separator) {
    const FieldDef<InputRow>* f = FindField<InputRow>(name);
    const FieldValue v = GetField(row, *f);
    j.BeginObject(name);
    if (const auto* d = std::get_if<double>(&v)) {
        j.String("shown", FormatNumber(f->decimals, *d, separator));
        j.String("edit", GeneralNumber(*d, separator));
    } else if (const auto* i = std::get_if<int>(&v)) {
        j.String("shown", std::to_string(*i));
        j.String("edit", std::to_string(*i));
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        j.String("shown", *s);
        j.String("edit", *s);
    } else {
        j.String("shown", "");
        j.String("edit", "");
    }
    j.EndObject();
}

std::string Colour(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string Messages(const std::vector<std::string>& messages) {
    JsonWriter j;
    j.BeginArray();
    for (const std::string& m : messages)
        j.String({}, m);
    j.EndArray();
    return j.Text();
}

}  // namespace

Session::Session(char separator) : separator_(separator) {
    NewProject(true);  // a fresh install checks the standard's conditions
}

void Session::NewProject(bool analysis) {
    analysisDefault_ = analysis;
    project_ = NewProjectReset(kDefaultMaterialFactor, analysis);
    fileName_.clear();
    fileBytes_.clear();
    outcome_.reset();
}

std::string Session::Open(std::string_view bytes, std::string_view name, bool startup,
                          bool analysis) {
    const Project fresh = startup ? NewProjectAtStartup(kDefaultMaterialFactor, analysis)
                                  : NewProjectReset(kDefaultMaterialFactor, analysis);
    JsonWriter j;
    j.BeginObject();
    try {
        OpenedProject opened = ReadProject(bytes, fresh, separator_);
        project_ = std::move(opened.project);
        fileName_ = std::string(name);
        fileBytes_ = std::string(bytes);
        analysisDefault_ = analysis;
        outcome_.reset();
        j.Bool("ok", true);
        j.Bool("imported", opened.imported);
        if (!opened.missingKeys.empty())
            j.String("warning", IncompleteFileMessage(name, opened.missingKeys));
    } catch (const std::exception& e) {  // FileError, or a limit of the memory
        j.Bool("ok", false);
        j.String("message", OpenFailedMessage(name, e.what()));
    }
    j.EndObject();
    return j.Text();
}

std::string Session::Save(std::string& warning) {
    const std::vector<OutputRow> none;
    const IniBytes file =
        WriteProject(project_, outcome_ ? outcome_->result.output : none, separator_);
    warning = file.lossyKeys.empty() ? "" : LossyCharactersMessage(file.lossyKeys);
    if (fileName_.empty())
        fileName_ = "projekt.pal";
    fileBytes_ = file.bytes;
    return file.bytes;
}

std::string Session::ProjectJson() const {
    const Project& p = project_;
    JsonWriter j;
    j.BeginObject();
    j.BeginObject("fields");
    for (InputField f : kAllInputFields)
        j.String(InputFieldName(f), FieldText(p, f));
    j.EndObject();
    j.BeginObject("choices");
    j.Choice("RECENT_SOIL_LAYER", p.recentSoilLayer);
    j.Choice("NEGATIVE_FRICTION", p.negativeFriction);
    j.Choice("GROUND_WATER", p.groundWater);
    j.Choice("PILE_GROUP", p.pileGroup);
    j.Choice("PILE_NO_IN_FOUNDATION", p.pileNoInFoundation);
    j.Choice("PILE_INTERPOLATION_LEVEL", p.interpolationLevel);
    j.Choice("RESULTS_SCOPE", p.resultsScope);
    j.Choice("PILE_WITH_EXPANDED_BASE", p.expandedBase.withExpandedBase);
    j.Bool("RESULTS_MIN_NT_REQUIRED", p.minNtRequired);
    j.Bool("RESULTS_MIN_NW_REQUIRED", p.minNwRequired);
    j.Bool("RESULTS_LOAD_CAPACITY_ANALYSIS", p.loadCapacityAnalysis);
    j.Integer("PILE_TYPE", p.pileType);
    j.Integer("PILE_TECHNOLOGY", p.pileTechnology);
    j.Integer("SECTION", p.standardSection);
    j.EndObject();
    j.String("expandedBaseText", p.expandedBase.baseText);

    j.BeginArray("pileTypes");
    for (const char* entry : PileTypeEntries())
        j.String({}, entry);
    j.EndArray();
    const TechnologyList list = FillTechnologyList(p.pileType);
    j.BeginObject("pile");
    j.Bool("listed", list.changes);
    j.Bool("technologyVisible", !list.changes || list.technologyVisible);
    j.Bool("diameterVisible", !list.changes || list.diameterVisible);
    j.Bool("userPile", p.pileType == kUserPileType);
    j.String("diameterCaption", list.diameterCaption.value_or(""));
    j.String("baseCaption", list.baseCaption.value_or(""));
    j.BeginArray("technologies");
    for (int code : list.technologies) {
        j.BeginObject();
        j.Integer("code", code);
        j.String("name", TechnologyName(code));
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();

    j.BeginArray("soilNames");
    for (const SoilEntry& s : SoilCatalogue())
        j.String({}, s.name);
    j.EndArray();
    j.BeginArray("layers");
    for (const InputRow& row : p.layers) {
        j.BeginObject();
        for (const char* name : kLayerColumns)
            WriteLayerField(j, row, name, separator_);
        j.EndObject();
    }
    j.EndArray();
    j.Bool("hasResults", outcome_.has_value());
    j.EndObject();
    return j.Text();
}

char32_t Session::FieldKey(std::string_view field, char32_t key) {
    const std::optional<InputField> f = FieldNamed(field);
    return f ? FieldKeyPress(project_, *f, key, separator_) : 0;
}

void Session::SetFieldText(std::string_view field, std::string_view text) {
    const std::optional<InputField> f = FieldNamed(field);
    if (!f)
        return;
    FieldText(project_, *f) = std::string(text);
    if (*f == InputField::Edit14)
        PileCountKeyRelease(project_);
}

char32_t Session::LayerKey(int column, char32_t key) const {
    return LayerGridKeyPress(column, key, separator_);
}

std::string Session::SetLayerCell(int row, std::string_view field, std::string_view text) {
    if (row < 0 || row >= static_cast<int>(project_.layers.size()))
        return {};
    const auto index = static_cast<std::size_t>(row);
    std::string refusal = LayerCellRefusal(project_, index, field, text, separator_);
    if (refusal.empty())
        SetLayerText(project_.layers[index], field, text, separator_);
    return refusal;
}

void Session::LayerCommand(std::string_view command, int row) {
    const auto index = static_cast<std::size_t>(row < 0 ? 0 : row);
    if (command == "append")
        AppendLayer(project_);
    else if (command == "insert" && index < project_.layers.size())
        InsertLayerBefore(project_, index);
    else if (command == "delete" && index < project_.layers.size())
        DeleteLayer(project_, index);
}

void Session::Choose(std::string_view what, int value) {
    Project& p = project_;
    const std::optional<int> choice = value < 0 ? std::nullopt : std::optional<int>(value);
    if (what == "RECENT_SOIL_LAYER")
        p.recentSoilLayer = choice;
    else if (what == "NEGATIVE_FRICTION")
        p.negativeFriction = choice;
    else if (what == "GROUND_WATER")
        p.groundWater = choice;
    else if (what == "PILE_GROUP")
        p.pileGroup = choice;
    else if (what == "PILE_NO_IN_FOUNDATION")
        p.pileNoInFoundation = choice;
    else if (what == "PILE_INTERPOLATION_LEVEL")
        p.interpolationLevel = choice;
    else if (what == "RESULTS_SCOPE" && (value == 1 || value == 2))
        ScopeOptionClicked(p, value);
    else if (what == "RESULTS_SCOPE")
        p.resultsScope = choice;
    else if (what == "RESULTS_MIN_NT_REQUIRED")
        RequiredCapacityClicked(p, 1, value > 0);
    else if (what == "RESULTS_MIN_NW_REQUIRED")
        RequiredCapacityClicked(p, 2, value > 0);
    else if (what == "RESULTS_LOAD_CAPACITY_ANALYSIS")
        p.loadCapacityAnalysis = value > 0;
    else if (what == "PILE_TYPE")
        ChoosePileType(p, value < 0 ? 0 : value);
    else if (what == "PILE_TECHNOLOGY")
        p.pileTechnology = value < 0 ? 0 : value;
    else if (what == "SECTION")
        ChooseStandardSection(p, value, separator_);
    else if (what == "PILE_WITH_EXPANDED_BASE")
        p.expandedBase.withExpandedBase = choice;
}

void Session::SetExpandedBaseText(std::string_view text) {
    project_.expandedBase.baseText = std::string(text);
}

std::string Session::Calculate() {
    CalculationTrace trace;
    CalculationOutcome outcome;
    try {
        outcome = tervana::Calculate(project_, separator_, &trace);
    } catch (const ConversionError& e) {
        outcome.messages = {e.what()};
    }
    lastAttempt_ = outcome;
    layersOfAttempt_ = project_.layers;
    if (outcome.ran) {
        // A refused run leaves the previous results on view.
        outcome_ = std::move(outcome);
        trace_ = std::move(trace);
        projectOfRun_ = project_;
    }
    JsonWriter j;
    j.BeginObject();
    j.Bool("ran", lastAttempt_.ran);
    j.Raw("messages", Messages(lastAttempt_.messages));
    j.EndObject();
    return j.Text();
}

std::string Session::CalculationJson() const {
    std::ostringstream out;
    cli::WriteCalculationJson(out, lastAttempt_, layersOfAttempt_);
    return out.str();
}

Session::Listed Session::ListedRow(int row) const {
    Listed found;
    if (!outcome_)
        return found;
    const std::vector<OutputRow>& all = outcome_->result.output;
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
    j.String("crossSection", CrossSectionSvg(CrossSectionOf(project_.layers, separator_, true)));
    if (!outcome_) {
        j.Bool("results", false);
        j.EndObject();
        return j.Text();
    }
    const CalculationResult& r = outcome_->result;
    j.Bool("results", true);
    j.Bool("group", r.context.group);
    j.Bool("analysis", r.analysis);
    const LengthRange listed = ListedLengthRange(r);
    j.Integer("from", listed.from.value_or(0));
    j.Integer("to", listed.to.value_or(0));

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
                                       : FormatNumber(kPrecision, *v, separator_));
        }
        const ResultRowColours colours = RowColoursOf(o);
        j.String("text", Colour(colours.text));
        j.Raw("background",
              colours.background ? cli::JsonString(Colour(*colours.background)) : "null");
        j.EndObject();
    }
    j.EndArray();

    const Listed chosen = ListedRow(row);
    if (const OutputRow* current = chosen.row) {
        j.Integer("current", chosen.listed);
        const LengthVerdict verdict = MakeLengthVerdict(*current, separator_);
        j.String("verdict", verdict.text);
        j.String("verdictColour", Colour(static_cast<std::uint32_t>(verdict.colour)));
        j.String("uwaga", current->Uwaga.value_or(""));
        j.String("uwaga2", current->Uwaga2.value_or(""));
        j.String("unexplored", UnexploredSoilNote(*current, separator_).value_or(""));
        j.String("negative", NegativeCapacityNote(*current).value_or(""));
        j.String("uwaga3", current->Uwaga3.value_or(""));
        j.String("uwaga3Colour", Colour(static_cast<std::uint32_t>(GroupLineColour(*current))));
        const ChartInput charts = ChartInputOf(projectOfRun_, r, separator_, kPrecision);
        j.String("compression", ChartSvg(ChartKind::Compression, charts, *current));
        j.String("tension", ChartSvg(ChartKind::Tension, charts, *current));
    }
    // The normative parameters the run took, as the grid of the page "Obliczenia" shows them.
    j.BeginArray("normative");
    for (const InputRow& layer : projectOfRun_.layers) {
        j.BeginObject();
        WriteLayerField(j, layer, "Nr", separator_);
        WriteLayerField(j, layer, "Nazwa", separator_);
        for (const char* name : kNormativeColumns)
            WriteLayerField(j, layer, name, separator_);
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();
    return j.Text();
}

std::string Session::SheetJson(int row) const {
    const Listed listed = ListedRow(row);
    if (!listed.row)
        return "null";
    const SheetIdentity identity = IdentifySheetBytes(
        fileName_, fileName_.empty() ? std::nullopt : std::optional<std::string_view>(fileBytes_),
        projectOfRun_, separator_, std::chrono::system_clock::now());
    const std::vector<SheetLine> lines =
        BuildCalculationSheet(projectOfRun_, outcome_->result, trace_,
                              listed.index, separator_, identity);
    static const char* const kKinds[] = {"title", "heading", "subheading", "text", "formula"};
    JsonWriter j;
    j.BeginObject();
    j.BeginArray("lines");
    for (const SheetLine& line : lines) {
        j.BeginObject();
        j.String("kind", kKinds[static_cast<int>(line.kind)]);
        j.String("text", line.text);
        j.String("reference", line.reference);
        j.EndObject();
    }
    j.EndArray();
    j.String("text", CalculationSheetText(lines));
    j.EndObject();
    return j.Text();
}

std::string Session::ResultsText(std::string_view from, std::string_view to, bool foundation) {
    JsonWriter j;
    j.BeginObject();
    if (!outcome_) {
        j.Bool("ok", false);
        j.Raw("messages", "[]");
        j.EndObject();
        return j.Text();
    }
    const CalculationResult& r = outcome_->result;
    std::vector<std::string> refused;
    try {
        LengthRange range;
        if (!from.empty())
            range.from = FieldToInteger(from);
        if (!to.empty())
            range.to = FieldToInteger(to);
        refused = ValidateLengthRange(r, range);
        if (refused.empty()) {
            ResultsTextOptions options;
            options.from = *range.from;
            options.to = *range.to;
            options.substituteFoundation = r.context.group && foundation;
            options.precision = kPrecision;
            options.separator = separator_;
            bytesOut = ResultsTextFile(project_, r, options);
        }
    } catch (const ConversionError& e) {
        refused = {e.what()};
    }
    j.Bool("ok", refused.empty());
    j.Raw("messages", Messages(refused));
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
