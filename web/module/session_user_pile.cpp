// "Parametry pala użytkownika" on the session's project: every entry belongs to the project's
// user pile at once, as in the desktop's dialog; its buttons are the desktop's functions.
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/typed_text.h"
#include "files/user_pile.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"

namespace tervana::web {

namespace {

// An empty text means no choice; any other text goes through atoi, so "2" gives 2 and a
// non-numeric text gives 0.
std::optional<int> Choice(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    return std::atoi(std::string(text).c_str());
}

}  // namespace

std::string Session::UserPileJson() const {
    const UserPile& u = project_.userPile;
    JsonWriter j;
    j.BeginObject();
    j.String("name", u.name);
    j.Choice("crossSection", u.crossSection);
    // The diameter's caption follows the chosen cross-section.
    j.String("caption", UserPileDiameterCaption(u.crossSection));
    j.String("diameter", u.diameter);
    j.String("circumference", u.circumference);
    j.String("baseArea", u.baseArea);
    j.Choice("shaftVariable", u.shaftVariable);
    j.Bool("frictionReduction", u.frictionReduction);
    j.String("frictionReductionLength", u.frictionReductionLength);
    j.BeginArray("coefficients");
    for (const std::string& c : u.coefficients)
        j.String({}, c);
    j.EndArray();
    // Why a bored technology leaves the user's coefficients unused; empty when they are used.
    j.String("coefficientsNotUsed",
             UserCoefficientsNotUsed(project_.pileType, project_.pileTechnology).value_or(""));
    j.EndObject();
    return j.Text();
}

void Session::SetUserPileField(std::string_view field, std::string_view text) {
    UserPile& u = project_.userPile;
    // The entries are stored as the page's text, not converted. Only the name is cut to the typed
    // limit.
    const std::string value(text);
    if (field == "name")
        u.name = CutToTypedLimit(value);
    else if (field == "crossSection")
        u.crossSection = Choice(text);
    else if (field == "diameter")
        u.diameter = value;
    else if (field == "circumference")
        u.circumference = value;
    else if (field == "baseArea")
        u.baseArea = value;
    else if (field == "shaftVariable") {
        // Only the user's choice of the variable section ticks the reduction box.
        u.shaftVariable = Choice(text);
        if (u.shaftVariable == 1)
            u.frictionReduction = true;
    } else if (field == "frictionReduction")
        u.frictionReduction = text == "1";
    else if (field == "frictionReductionLength")
        u.frictionReductionLength = value;
    else if (field.size() > 1 && field[0] == 'c') {
        // A field named c followed by a number addresses a coefficient: "c3" sets coefficients[3].
        // An index outside the list is ignored.
        const int i = std::atoi(std::string(field.substr(1)).c_str());
        if (i >= 0 && i < static_cast<int>(u.coefficients.size()))
            u.coefficients[static_cast<std::size_t>(i)] = value;
    }
    // Every call, even one with an unknown field name, is recorded in the user pile's undo group.
    Edited(kUserPileGroup);
}

std::string Session::UserPileCommand(std::string_view command) {
    UserPile& u = project_.userPile;
    JsonWriter j;
    j.BeginObject();
    try {
        if (command == "compute") {
            // The perimeter and base area are replaced only when ComputePerimeterAndArea gives a
            // result; otherwise both keep their text.
            if (const auto computed = ComputePerimeterAndArea(u.crossSection, u.diameter, separator_)) {
                u.circumference = computed->perimeter;
                u.baseArea = computed->baseArea;
            }
        } else if (command == "reduction") {
            // The proposal is only reported to the page; the user pile's reduction length is not
            // changed here.
            const ReductionProposal p = ProposeReductionLength(u.baseArea, separator_);
            j.Bool("question", p.question);
            j.String("text", p.text);
            j.String("length", p.length);
        } else if (command == "saveDefaults") {
            // The coefficients go to the settings file, and its new bytes are put in bytesOut with
            // settingsChanged set, for the page to store.
            SaveDefaultCoefficients(SettingsFileOfPage(), u.coefficients, separator_);
            bytesOut = SettingsBytes();
            j.Bool("settingsChanged", true);
        } else if (command == "loadDefaults") {
            if (const auto information =
                    LoadDefaultCoefficients(SettingsFileOfPage(), u.coefficients, separator_))
                j.String("information", *information);
        } else if (command == "save") {
            // Saving copies only the diameter text into the project's pile diameter.
            project_.pileDiameter = u.diameter;
        }
    } catch (const std::runtime_error& e) {  // ConversionError or FileError
        j.Bool("ok", false);
        j.String("message", e.what());
        j.EndObject();
        return j.Text();
    }
    // Every command that ends without an exception is recorded here, including an unknown one or a
    // reduction proposal that changed nothing.
    Edited(kUserPileGroup);
    j.Bool("ok", true);
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
