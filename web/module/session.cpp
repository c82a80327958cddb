/*
 * Holds the session's constructor and three page commands. ProjectJson gathers the project's field
 * texts, choices, pile lists and layer grid into one JSON object for the page. Choose routes a
 * click, by its project-file key, to the matching project member or rule helper.
 * SetExpandedBaseText stores the expanded base's text. Both edits end in Edited, which records the
 * undo step.
 */
#include "web/module/session.h"

#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"
#include "ui/rules/key_rules.h"
#include "web/module/json_writer.h"
#include "web/module/layer_json.h"

namespace tervana::web {

namespace {

// The columns of the soil-layer grid.
constexpr const char* kLayerColumns[] = {"Nr", "Nazwa", "H", "IDIL", "Gm"};

}  // namespace

Session::Session(char separator) : separator_(separator) {
    NewProject(true);  // a fresh install checks the standard's conditions
}

// Reads only project_, separator_ and whether run_ holds a calculation, so building the JSON
// changes nothing. Choice writes null for an unset optional, e.g. "GROUND_WATER":null.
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
    // The list depends only on the pile type. When it lists nothing (`changes` false), technology
    // and diameter are shown regardless of the list's own visibility flags.
    const TechnologyList list = FillTechnologyList(p.pileType);
    j.BeginObject("pile");
    j.Bool("listed", list.changes);
    j.Bool("technologyVisible", !list.changes || list.technologyVisible);
    j.Bool("diameterVisible", !list.changes || list.diameterVisible);
    j.Bool("userPile", p.pileType == kUserPileType);
    // Absent captions become empty strings, so the page always receives both keys.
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
    // Each layer becomes an object keyed by the five grid columns, each with its shown and edit
    // texts using the session's separator.
    for (const InputRow& row : p.layers) {
        j.BeginObject();
        for (const char* name : kLayerColumns)
            WriteLayerField(j, row, name, separator_);
        j.EndObject();
    }
    j.EndArray();
    // True while run_ is not null, i.e. a calculation value is held.
    j.Bool("hasResults", run_ != nullptr);
    j.EndObject();
    return j.Text();
}

void Session::Choose(std::string_view what, int value) {
    Project& p = project_;
    // A negative value clears the choice: -1 for GROUND_WATER stores nullopt, while 2 stores 2.
    // Keys handled by helpers or stored as plain ints ignore this and clamp or test the raw value
    // instead.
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
    // Reached after every branch, even for an unmatched key, with group 0, so each click is its
    // own undo step.
    Edited();
}

void Session::SetExpandedBaseText(std::string_view text) {
    project_.expandedBase.baseText = std::string(text);
    // Passing kExpandedBaseGroup lets successive texts join one undo step instead of one step per
    // change.
    Edited(kExpandedBaseGroup);
}

}  // namespace tervana::web
