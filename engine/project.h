// The project: everything the user enters for one calculation, as typed. Scalar inputs keep
// the field's text (empty = not given) and radio choices are optional (none chosen is a
// state), so that nothing the user left empty is mistaken for a zero.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ec7_settings.h"
#include "engine/table.h"

namespace tervana {

// One soil layer: a row of the Input table. Empty fields stay empty (std::nullopt).
struct InputRow {
    std::optional<int> Nr;
    std::optional<std::string> Nazwa;
    std::optional<double> H;      // bottom depth [m ppt]
    std::optional<double> IDIL;   // ID (non-cohesive) or IL (cohesive, organic)
    std::optional<double> Gm;     // material factor for q and t
    std::optional<double> Gamma;  // [kN/m3]
    std::optional<double> Gamma_p;
    std::optional<double> Q;  // [kPa]
    std::optional<double> T;
    std::optional<double> Tn;
    std::optional<double> Sp;
    std::optional<double> Ss;
    std::optional<double> Sw;
    std::optional<int> WystepujeTn;
    std::optional<int> ZmianaGamma, ZmianaGamma_p, ZmianaQ, ZmianaT, ZmianaTn, ZmianaSp, ZmianaSs,
        ZmianaSw;

    static const std::vector<FieldDef<InputRow>>& Fields();
    bool operator==(const InputRow&) const = default;
};

// The expanded-base dialog "Parametry podstawy pala".
struct ExpandedBase {
    std::optional<int> withExpandedBase = 0;  // PILE_WITH_EXPANDED_BASE: 0 without, 1 with
    std::string shaftText;                    // "Średnica trzonu pala" (copy of the diameter)
    std::string baseText;                     // PILE_EXPANDED_DIAMETER
    bool operator==(const ExpandedBase&) const = default;
};

// Order of the eighteen user-pile technology coefficients, as in the dialog's table and
// the file keys: each soil group has Sp, Ss, Sw.
enum UserCoefficientGroup {
    kDenseFineSiltySand = 0,
    kLooseFineSiltySand = 1,
    kDenseOtherSand = 2,
    kLooseOtherSand = 3,
    kCohesiveSolid = 4,
    kCohesivePlastic = 5,
};
inline constexpr int UserCoefficientIndex(UserCoefficientGroup g, int spSsSw) {
    return static_cast<int>(g) * 3 + spSsSw;
}

// The dialog "Parametry pala użytkownika".
struct UserPile {
    std::string name;                 // PILE_USER_NAME
    std::optional<int> crossSection;  // PILE_USER_CROSS_SECTION: 2 round, 1 square, 4 composite
    std::string diameter;             // PILE_USER_DIAMETER: shaft diameter or side [m]
    std::string circumference;        // PILE_USER_CIRCUMFERENCE [m]
    std::string baseArea;             // PILE_USER_BASE_AREA [m2]
    std::optional<int> shaftVariable = 0;      // PILE_USER_SHAFT_VARIABLE: 0 constant, 1 variable
    bool frictionReduction = true;             // PILE_USER_FRICTION_REDUCTION
    std::string frictionReductionLength;       // PILE_USER_FRICTION_REDUCTION_LENGTH [m]
    std::array<std::string, 18> coefficients;  // see UserCoefficientGroup
    bool operator==(const UserPile&) const = default;
};

struct Project {
    std::vector<InputRow> layers;  // the Input table, in order of Nr

    std::string fileTitle;    // FILE_TITLE, Edit11
    std::string groundLevel;  // GROUND_LEVEL, Edit17 [m npm]

    std::optional<int> recentSoilLayer;   // RECENT_SOIL_LAYER: 0 none (RadioButton5), 1 layers (6)
    std::string recentSoilLayerNo;        // RECENT_SOIL_LAYER_NO, Edit6
    std::optional<int> negativeFriction;  // NEGATIVE_FRICTION: 0 (RadioButton9), 1 (10)
    std::string negativeFrictionNo;       // NEGATIVE_FRICTION_NO, Edit9
    std::optional<int> groundWater;       // GROUND_WATER: 0 (RadioButton20), 1 (21)
    std::string groundWaterZ;             // GROUND_WATER_Z, Edit16 [m ppt]

    std::optional<int> pileGroup;           // PILE_GROUP: 0 single (RadioButton8), 1 group (7)
    std::string pileGroupDistance;          // PILE_GROUP_DISTANCE, Edit1 [m]
    std::string pileGroupLength;            // PILE_GROUP_LENGTH, Edit12 [m]
    std::string pileGroupWidth;             // PILE_GROUP_WIDTH, Edit13 [m]
    std::string pileGroupNo;                // PILE_GROUP_NO, Edit14
    std::optional<int> pileNoInFoundation;  // PILE_NO_IN_FOUNDATION: 1..3, 4 = m=1.0 (hidden)

    int pileType = 0;          // PILE_TYPE: pile-type code 0..15, ComboBox1
    int pileTechnology = 0;    // PILE_TECHNOLOGY: technology code 0..8, ComboBox2
    std::string pileDiameter;  // PILE_DIAMETER, Edit15 [m]
    int standardSection = 0;   // 25, 30, 40 or 0: the chosen standard precast section
    ExpandedBase expandedBase;
    std::string pileHeadZ;             // PILE_HEAD_Z, Edit4 [m ppt]
    std::string pileHeadInFoundation;  // PILE_HEAD_IN_FOUNDATION, Edit5 [m]
    UserPile userPile;

    std::optional<int> interpolationLevel;  // PILE_INTERPOLATION_LEVEL: 1..3
    std::string interpolationLevelZ;        // PILE_INTERPOLATION_LEVEL_Z, Edit10 [m ppt]

    std::optional<int> resultsScope;   // RESULTS_SCOPE: 1 whole profile, 2 range, 3 required
    std::string lengthRangeBegin;      // RESULTS_LENGTH_RANGE_BEGIN, Edit2 [m]
    std::string lengthRangeEnd;        // RESULTS_LENGTH_RANGE_END, Edit3 [m]
    bool minNtRequired = false;        // RESULTS_MIN_NT_REQUIRED, CheckBox1
    std::string minNtRequiredValue;    // RESULTS_MIN_NT_REQUIRED_VALUE, Edit7 [kN]
    bool minNwRequired = false;        // RESULTS_MIN_NW_REQUIRED, CheckBox2
    std::string minNwRequiredValue;    // RESULTS_MIN_NW_REQUIRED_VALUE, Edit8 [kN]
    bool loadCapacityAnalysis = true;  // RESULTS_LOAD_CAPACITY_ANALYSIS, CheckBox3

    // "Weryfikacja wg PN-EN 1997-1": section EC7, written only when it differs from the
    // defaults (off), so that a project without it keeps its bytes.
    Ec7Settings ec7;

    // Kept by the main window besides its fields.
    double wsp_q_t_ = 0.9;  // default material factor of a new layer (setting FAC_Q_T)
    int layer_count = 0;    // Nr of the last layer, taken on entering "Obliczenia"

    bool operator==(const Project&) const = default;
};

// Whether two projects hold the same input: every item the user enters. The values the window
// keeps besides them (the default material factor of the settings, the layer count taken on
// entering "Obliczenia") do not count.
bool SameInput(const Project& a, const Project& b);

// The state of a freshly started program: one blank layer, nothing chosen, the analysis box
// as the setting ANALYSIS says, no expanded base, constant user-pile section.
Project NewProjectAtStartup(double defaultMaterialFactor, bool analysis);

// A cell of a layer written from a text as typed or pasted: "" empties the field, a number
// field takes the text (blanks around it dropped) converted with the separator. Throws
// ConversionError, naming the text, for one that is no number; the field keeps its value.
// Nr and the flags are not written from a text: false, nothing changes.
bool SetLayerText(InputRow& row, std::string_view field, std::string_view text, char separator);

// Layer commands. A new row gets Nr = rows + 1 and Gm = wsp_q_t_; insert and delete renumber.
void AppendLayer(Project& p);
void InsertLayerBefore(Project& p, std::size_t index);  // index 0-based, a = index + 1
bool DeleteLayer(Project& p, std::size_t index);        // the only layer is never deleted
void RenumberLayers(Project& p);

}  // namespace tervana
