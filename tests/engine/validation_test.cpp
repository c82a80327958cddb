/*
 * Drives ValidateInput and CheckBeforeCalculation through table-driven cases. An Input fixture
 * builds a project that passes; each Case applies one change and lists, in order, the exact
 * messages expected, which Check compares after putting the separator in place of '#'. Every
 * parameterised test runs once with '.' and once with ','. Changes that touch values the normative
 * refresh derives call Refresh, that is EnterCalculationPage, after editing. Further tests cover
 * conversion errors, physical limits, values the file rounds to refused ones, and the refusal
 * window's title.
 */
#include "engine/validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/written_values.h"

using namespace tervana;

namespace {

// Texts below write the decimal separator as '#'; each test runs with '.' and with ','.
std::string WithSeparator(std::string text, char separator) {
    // Only '#' is replaced, so a text without it, such as "12" or "1e5", passes unchanged whatever
    // the separator.
    for (char& c : text)
        if (c == '#')
            c = separator;
    return text;
}

// Every other InputRow field keeps its default; Gm is set to 0.9, the same value the fresh-project
// tests pass to NewProjectAtStartup.
InputRow Layer(const char* name, double bottom, double idil) {
    InputRow r;
    r.Nazwa = name;
    r.H = bottom;
    r.IDIL = idil;
    r.Gm = 0.9;
    return r;
}

// A project the validation accepts: three layers down to 12.00 m, a single driven 0.40 m
// precast pile, water at 3.50 m, the whole profile computed.
struct Input {
    Project p;
    char separator;

    // Numbers typed as text go through Set, so each run sees them with its own separator while the
    // same literals serve both.
    explicit Input(char s) : separator(s) {
        p.layers = {Layer("Piasek drobny", 2.0, 0.5), Layer("Glina", 6.0, 0.3),
                    Layer("Piasek średni", 12.0, 0.6)};
        // The rows were assigned as a whole rather than appended, so RenumberLayers runs before
        // anything reads their numbers.
        RenumberLayers(p);
        p.recentSoilLayer = 0;
        p.negativeFriction = 0;
        p.groundWater = 1;
        // Water at 3.50 m lies inside the 12.00 m profile; cases below move it to 12.00 and 12.01
        // to find the edge.
        Set(p.groundWaterZ, "3#50");
        p.pileGroup = 0;
        p.pileNoInFoundation = 1;
        p.pileType = kPrecastPileType;
        p.pileTechnology = 1;
        Set(p.pileDiameter, "0#40");
        p.expandedBase.withExpandedBase = 0;
        // A head level of 1.10 with 0.10 in the cap gives the longest length 12.00 − 1.10 + 0.10 =
        // 11.00 m, quoted in the range message further down.
        Set(p.pileHeadZ, "1#10");
        Set(p.pileHeadInFoundation, "0#10");
        p.interpolationLevel = 1;
        p.resultsScope = 1;
        // Refresh runs last, so the normative values are derived from the finished layers and pile
        // settings.
        Refresh();
    }
    void Set(std::string& field, const char* text) { field = WithSeparator(text, separator); }
    // Entering "Obliczenia": layer_count and the normative values, overrides kept.
    void Refresh() { EnterCalculationPage(p, separator); }
    // The standard diameter is cleared; the case "user pile without diameter" expects no message,
    // so that check does not apply to a user pile.
    void UserPile() {
        p.pileType = kUserPileType;
        p.pileDiameter.clear();
        p.userPile.crossSection = 2;
        Set(p.userPile.diameter, "0#50");
        Set(p.userPile.circumference, "1#571");
        Set(p.userPile.baseArea, "0#196");
        p.userPile.shaftVariable = 0;
        p.userPile.frictionReduction = true;
        // Every coefficient at 1.0 lies inside the 0 to 2 range checked later; the cases then
        // spoil single entries by index.
        for (std::string& c : p.userPile.coefficients)
            Set(c, "1#0");
    }
    // All four group fields are filled with valid values, and pileNoInFoundation changes to 3
    // along with the group choice.
    void Group() {
        p.pileGroup = 1;
        Set(p.pileGroupDistance, "1#20");
        Set(p.pileGroupLength, "3#0");
        Set(p.pileGroupWidth, "2#4");
        p.pileGroupNo = "6";
        p.pileNoInFoundation = 3;
    }
};

struct Case {
    const char* what;
    std::function<void(Input&)> change;
    std::vector<std::string> messages;  // exact texts, '#' for the separator
};

// Each call builds a fresh Input, so no case sees another's change; the expected texts pass
// through WithSeparator, so one list serves both separators.
void Check(const Case& c, char separator) {
    SCOPED_TRACE(std::string(c.what) + " with '" + separator + "'");
    Input in(separator);
    c.change(in);
    std::vector<std::string> expected;
    for (const std::string& m : c.messages)
        expected.push_back(WithSeparator(m, separator));
    // Comparing whole vectors also checks order and count: an extra, missing or reordered message
    // fails.
    EXPECT_EQ(ValidateInput(in.p, separator), expected);
}

// In these cases this line follows the numbered layer messages whenever a layer check fails, and
// it comes before messages about other fields.
const char* kBadProfile = "Błędne parametry podłoża gruntowego.";
const char* kPileType = "Określ rodzaj pala.";

}  // namespace

class Validation : public ::testing::TestWithParam<char> {};
INSTANTIATE_TEST_SUITE_P(BothSeparators, Validation, ::testing::Values('.', ','));

// A fresh project fails each required choice once, in the form's order; the three gaps of its one
// blank layer come first, 15 messages in all, a count checked again further down.
TEST_P(Validation, NewProjectListsEverythingMissingInOrder) {
    const Project p = NewProjectAtStartup(0.9, true);
    const std::vector<std::string> expected = {
        "Warstwa gruntu nr 1: określ nazwę gruntu.",
        "Warstwa gruntu nr 1: określ rzędną spągu warstwy Z.",
        "Warstwa gruntu nr 1: określ stopień zagęszczenia/plastyczności gruntu ID/IL.",
        "Błędne parametry podłoża gruntowego.",
        "Określ występowanie świeżego nasypu gruntowego.",
        "Określ występowanie tarcia negatywnego gruntu.",
        "Określ występowanie wody gruntowej.",
        "Określ rodzaj pala.",
        "Określ średnicę pala/długość boku pala.",
        "Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali).",
        "Określ na ilu palach oparty jest fundament palowy.",
        "Określ rzędną spodu zwieńczenia pala.",
        "Określ długość pala w zwieńczeniu.",
        "Określ sposób wyznaczania poziomu interpolacji oporów q i t.",
        "Określ zakres obliczeń nośności pala.",
    };
    EXPECT_EQ(ValidateInput(p, GetParam()), expected);
}

TEST_P(Validation, SoilLayers) {
    // Bottoms are compared after rounding to two decimals: 2.003 shows as 2.00, equal to the layer
    // above, and is refused, while 2.01 passes.
    const Case cases[] = {
        {"accepted", [](Input&) {}, {}},
        // Each fault names its layer and field.
        {"name empty",
         [](Input& in) { in.p.layers[1].Nazwa = ""; },
         {"Warstwa gruntu nr 2: określ nazwę gruntu.", kBadProfile}},
        {"bottom 0",
         [](Input& in) { in.p.layers[0].H = 0.0; },
         {"Warstwa gruntu nr 1: błędna rzędna spągu warstwy Z=0#00 m ppt. Rzędna spągu musi "
          "być większa od zera.",
          kBadProfile}},
        {"bottoms equal after rounding",
         [](Input& in) { in.p.layers[1].H = 2.003; },
         {"Warstwa gruntu nr 2: błędna rzędna spągu warstwy Z=2#00 m ppt. Rzędna spągu musi "
          "być większa od rzędnej spągu warstwy nr 1 (Z=2#00 m ppt).",
          kBadProfile}},
        {"bottoms 2.00 and 2.01", [](Input& in) { in.p.layers[1].H = 2.01; }, {}},
        {"bottom above the previous",
         [](Input& in) { in.p.layers[2].H = 5.0; },
         {"Warstwa gruntu nr 3: błędna rzędna spągu warstwy Z=5#00 m ppt. Rzędna spągu musi "
          "być większa od rzędnej spągu warstwy nr 2 (Z=6#00 m ppt).",
          kBadProfile}},
        // A layer without a bottom is compared with nothing; the next with the one above it.
        {"bottom empty, then one above the last given",
         [](Input& in) {
             // With layer 2's bottom unset, layer 3 is compared with layer 1 at 2.00 m; its 1.50 m
             // also leaves the water at 3.50 m below the profile, which adds the water message
             // after the profile line.
             in.p.layers[1].H.reset();
             in.p.layers[2].H = 1.5;
         },
         {"Warstwa gruntu nr 2: określ rzędną spągu warstwy Z.",
          "Warstwa gruntu nr 3: błędna rzędna spągu warstwy Z=1#50 m ppt. Rzędna spągu musi "
          "być większa od rzędnej spągu warstwy nr 1 (Z=2#00 m ppt).",
          kBadProfile, "Błędna rzędna ustabilizowanego zwierciadła wody gruntowej."}},
        {"ID/IL empty and no name",
         [](Input& in) {
             // Two gaps in different layers come in layer order, each with its own number, before
             // the single profile line.
             in.p.layers[0].IDIL.reset();
             in.p.layers[2].Nazwa.reset();
         },
         {"Warstwa gruntu nr 1: określ stopień zagęszczenia/plastyczności gruntu ID/IL.",
          "Warstwa gruntu nr 3: określ nazwę gruntu.", kBadProfile}},
        {"γ of 0 typed",
         [](Input& in) {
             // The flag marks γ as typed, so the refresh, which keeps overrides, leaves the 0 in
             // place for the check to see.
             in.p.layers[1].Gamma = 0.0;
             in.p.layers[1].ZmianaGamma = 1;
             in.Refresh();
         },
         {"Warstwa gruntu nr 2: błędny ciężar objętościowy γ. Ciężar objętościowy musi być "
          "większy od zera.",
          kBadProfile}},
        // γ' divides in the run: 0 or less is refused like γ.
        {"γ' of 0 typed",
         [](Input& in) {
             in.p.layers[1].Gamma_p = 0.0;
             in.p.layers[1].ZmianaGamma_p = 1;
             in.Refresh();
         },
         {"Warstwa gruntu nr 2: błędny ciężar objętościowy γ'. Ciężar objętościowy musi być "
          "większy od zera.",
          kBadProfile}},
        {"γ' below 0 from a file",
         [](Input& in) { in.p.layers[2].Gamma_p = -9.5; },
         {"Warstwa gruntu nr 3: błędny ciężar objętościowy γ'. Ciężar objętościowy musi być "
          "większy od zera.",
          kBadProfile}},
        {"equal ID, different q",
         [](Input& in) {
             // Layer 2 becomes the same soil and ID as layer 1, but with a typed q; neighbours
             // with equal ID and unequal q or t are refused, while the next case, with equal
             // values, passes.
             in.p.layers[1] = Layer("Piasek drobny", 6.0, 0.5);
             in.p.layers[1].Q = 2500;
             in.p.layers[1].ZmianaQ = 1;
             in.Refresh();
         },
         {"Warstwy gruntu nr 1 i 2 posiadają jednakowy stopień zagęszczenia ID=0#50 natomiast "
          "różne opory q i t. Należy zróżnicować ID dla sąsiednich warstw gruntu.",
          kBadProfile}},
        {"equal ID, same q and t",
         [](Input& in) {
             in.p.layers[1] = Layer("Piasek drobny", 6.0, 0.5);
             in.Refresh();
         },
         {}},
        {"equal IL after rounding, different t",
         [](Input& in) {
             // 0.304 shows as 0.30, the same IL as layer 2 after rounding, so the typed t makes
             // the pair differ and the pair is refused.
             in.p.layers[2] = Layer("Glina", 12.0, 0.304);
             in.p.layers[2].T = 30;
             in.p.layers[2].ZmianaT = 1;
             in.Refresh();
         },
         {"Warstwy gruntu nr 2 i 3 posiadają jednakowy stopień plastyczności IL=0#30 natomiast "
          "różne opory q i t. Należy zróżnicować IL dla sąsiednich warstw gruntu.",
          kBadProfile}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

TEST_P(Validation, LastLayerMustBear) {
    // The last layer bears at IL 0.75 for Glina and at ID 0.20 for sand; IL 0.80 and ID 0.19 do
    // not, nor do the organic soils at the values tried.
    const char* notBearing = "Ostatnia zdefiniowana warstwa gruntu musi być warstwą nośną.";
    struct Last {
        const char* soil;
        double idil;
        bool bears;
    };
    const Last lasts[] = {
        {"Glina", 0.80, false}, {"Glina", 0.75, true},          {"Namuł", -0.2, false},
        {"Torf", 0.1, false},   {"Piasek średni", 0.19, false}, {"Piasek średni", 0.20, true},
    };
    for (const Last& l : lasts) {
        Check({l.soil,
               [&](Input& in) {
                   // Replacing the last row and refreshing brings in the table values of the new
                   // soil before the check runs.
                   in.p.layers[2] = Layer(l.soil, 12.0, l.idil);
                   in.Refresh();
               },
               l.bears ? std::vector<std::string>{} : std::vector<std::string>{notBearing}},
              GetParam());
    }
}

TEST_P(Validation, FillFrictionAndWater) {
    // The fill and friction counts must stay below the number of layers, three here; the water
    // level may equal the profile bottom of 12.00 m but may not lie below it.
    const Case cases[] = {
        {"fill not chosen",
         [](Input& in) { in.p.recentSoilLayer.reset(); },
         {"Określ występowanie świeżego nasypu gruntowego."}},
        {"fill count empty",
         [](Input& in) { in.p.recentSoilLayer = 1; },
         {"Określ liczbę warstw gruntu stanowiących świeży nasyp gruntowy."}},
        {"fill over every layer",
         [](Input& in) {
             // Three fill layers in a three-layer profile are refused; two, in the next case,
             // pass.
             in.p.recentSoilLayer = 1;
             in.p.recentSoilLayerNo = "3";
         },
         {"Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy (liczba warstw musi "
          "być mniejsza od 3)."}},
        {"fill over two layers",
         [](Input& in) {
             in.p.recentSoilLayer = 1;
             in.p.recentSoilLayerNo = "2";
         },
         {}},
        {"friction not chosen",
         [](Input& in) { in.p.negativeFriction.reset(); },
         {"Określ występowanie tarcia negatywnego gruntu."}},
        {"friction count empty",
         [](Input& in) { in.p.negativeFriction = 1; },
         {"Określ liczbę warstw gruntu objętych tarciem negatywnym."}},
        {"friction over four layers",
         [](Input& in) {
             // The refresh runs with the out-of-range count in place; the message still names 3,
             // the number of layers.
             in.p.negativeFriction = 1;
             in.p.negativeFrictionNo = "4";
             in.Refresh();
         },
         {"Błędna liczba warstw gruntu objętych tarciem negatywnym (liczba warstw musi być "
          "mniejsza od 3)."}},
        {"water not chosen",
         [](Input& in) { in.p.groundWater.reset(); },
         {"Określ występowanie wody gruntowej."}},
        {"water level empty",
         [](Input& in) { in.p.groundWaterZ.clear(); },
         {"Określ rzędną ustabilizowanego zwierciadła wody gruntowej."}},
        {"water at the profile bottom", [](Input& in) { in.Set(in.p.groundWaterZ, "12#00"); }, {}},
        {"water below the profile",
         [](Input& in) { in.Set(in.p.groundWaterZ, "12#01"); },
         {"Błędna rzędna ustabilizowanego zwierciadła wody gruntowej."}},
        {"no water", [](Input& in) { in.p.groundWater = 0; }, {}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

// A file with LAYERS_NO=0 opens without a layer: the list says the profile is missing, and the
// counts of fill and friction layers are not compared with a profile of no layers.
TEST_P(Validation, AProfileWithoutALayerIsSaidToHaveNone) {
    Input in(GetParam());
    in.p.layers.clear();
    in.p.recentSoilLayer = 1;
    in.p.recentSoilLayerNo = "1";
    in.p.negativeFriction = 1;
    in.p.negativeFrictionNo = "1";
    in.Refresh();
    const std::vector<std::string> messages = ValidateInput(in.p, GetParam());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(),
              "Profil gruntu nie zawiera żadnej warstwy. Określ co najmniej jedną warstwę gruntu.");
    // With no layer at all, only the empty-profile message speaks for the profile: no count
    // message compares fill or friction with zero layers.
    for (const std::string& m : messages)
        EXPECT_EQ(m.find("liczba warstw musi być"), std::string::npos) << m;
}

TEST_P(Validation, PileTypeSizeAndGroup) {
    // A diameter of 0 and a negative one read from a file share this message.
    const char* notPositive =
        "Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala musi być "
        "większa od zera.";
    // Type codes 0, 4 and 16 all give the type message; a CFA pile passes with technology 0, while
    // the fixture's precast pile needs a technology.
    const Case cases[] = {
        {"no pile type", [](Input& in) { in.p.pileType = 0; }, {kPileType}},
        {"diameter empty",
         [](Input& in) { in.p.pileDiameter.clear(); },
         {"Określ średnicę pala/długość boku pala."}},
        {"diameter 0", [](Input& in) { in.Set(in.p.pileDiameter, "0#00"); }, {notPositive}},
        {"diameter below 0 from a file",
         [](Input& in) { in.Set(in.p.pileDiameter, "-0#40"); },
         {notPositive}},
        {"entry -", [](Input& in) { in.p.pileType = 4; }, {kPileType}},
        {"code beyond the list", [](Input& in) { in.p.pileType = 16; }, {kPileType}},
        {"user pile without diameter", [](Input& in) { in.UserPile(); }, {}},
        {"CFA", [](Input& in) { in.p.pileType = kCfaPileType, in.p.pileTechnology = 0; }, {}},
        {"technology not chosen",
         [](Input& in) { in.p.pileTechnology = 0; },
         {"Określ technologię wykonania pala."}},
        {"single or group not chosen",
         [](Input& in) { in.p.pileGroup.reset(); },
         {"Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali)."}},
        {"group", [](Input& in) { in.Group(); }, {}},
        {"group fields empty",
         [](Input& in) {
             in.Group();
             in.p.pileGroupDistance.clear();
             in.p.pileGroupLength.clear();
             in.p.pileGroupWidth.clear();
             in.p.pileGroupNo.clear();
         },
         {"Określ rozstaw osiowy pali w grupie.", "Określ długość prostokątnej grupy pali.",
          "Określ szerokość prostokątnej grupy pali.", "Określ liczbę pali w grupie."}},
        {"no piles in the group",
         [](Input& in) {
             // A count of 0 piles gives the same message as an empty count.
             in.Group();
             in.p.pileGroupNo = "0";
         },
         {"Określ liczbę pali w grupie."}},
        // A group length or width of 0 makes the substitute foundation divide by zero.
        {"group length 0 and width below 0",
         [](Input& in) {
             in.Group();
             in.Set(in.p.pileGroupLength, "0#0");
             in.Set(in.p.pileGroupWidth, "-2#4");
         },
         {"Błędna długość prostokątnej grupy pali. Długość grupy pali musi być większa od zera.",
          "Błędna szerokość prostokątnej grupy pali. Szerokość grupy pali musi być większa od "
          "zera."}},
        {"group length 0 before an empty count",
         [](Input& in) {
             // The length check does not stop the count check; both messages come in one list, the
             // length first.
             in.Group();
             in.p.pileGroupLength = "0";
             in.p.pileGroupNo.clear();
         },
         {"Błędna długość prostokątnej grupy pali. Długość grupy pali musi być większa od zera.",
          "Określ liczbę pali w grupie."}},
        {"support not chosen",
         [](Input& in) { in.p.pileNoInFoundation.reset(); },
         {"Określ na ilu palach oparty jest fundament palowy."}},
        {"hidden m=1.0 option",
         [](Input& in) { in.p.pileNoInFoundation = 4; },
         {"Określ na ilu palach oparty jest fundament palowy."}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

TEST_P(Validation, PileHeadInterpolationAndScope) {
    // The longest length: 12.00 − 1.10 + 0.10 = 11.00 m.
    const char* outside =
        "Błędny przedział długości pala - wykracza poza określone podłoże gruntowe. Największa "
        "długość pala, przy której podstawa pala leży w podłożu gruntowym, wynosi 11 m.";
    // A head at the profile bottom is refused because the pile base would lie outside the soil;
    // 11.99 still passes.
    const Case cases[] = {
        {"head level empty",
         [](Input& in) { in.p.pileHeadZ.clear(); },
         {"Określ rzędną spodu zwieńczenia pala."}},
        {"length in cap empty",
         [](Input& in) { in.p.pileHeadInFoundation.clear(); },
         {"Określ długość pala w zwieńczeniu."}},
        {"head at the profile bottom",
         [](Input& in) { in.Set(in.p.pileHeadZ, "12#00"); },
         {"Błędna wartość rzędnej spodu zwieńczenia pala - rzędna podstawy pala wykracza poza "
          "określone podłoże gruntowe."}},
        {"head just above the bottom", [](Input& in) { in.Set(in.p.pileHeadZ, "11#99"); }, {}},
        {"head a lone separator, with a range",
         [](Input& in) {
             // A lone separator here is reported as a bad head level, while the same text in
             // pileHeadInFoundation throws ConversionError further down.
             in.Set(in.p.pileHeadZ, "#");
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "3";
             in.p.lengthRangeEnd = "5";
         },
         {"Błędna wartość rzędnej spodu zwieńczenia pala."}},
        {"interpolation not chosen",
         [](Input& in) { in.p.interpolationLevel.reset(); },
         {"Określ sposób wyznaczania poziomu interpolacji oporów q i t."}},
        {"assumed level empty",
         [](Input& in) { in.p.interpolationLevel = 3; },
         {"Określ poziom interpolacji oporów t i q."}},
        {"scope not chosen",
         [](Input& in) { in.p.resultsScope.reset(); },
         {"Określ zakres obliczeń nośności pala."}},
        {"range end empty",
         [](Input& in) {
             // Scope 2 reads the length range; an end left empty is reported as missing.
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "3";
         },
         {"Określ przedział długości pala dla wykonania obliczeń nośności."}},
        {"range below the profile",
         [](Input& in) {
             // End 12 with head 1.10 and 0.10 in the cap puts the base at 12 + 1.10 − 0.10 = 13.00
             // m, below the 12.00 m profile.
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "5";
             in.p.lengthRangeEnd = "12";
         },
         {outside}},
        // 11 + 1.10 − 0.10 ends exactly at the bottom 12.00; binary fractions must not refuse it.
        {"range ending at the profile bottom",
         [](Input& in) {
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "5";
             in.p.lengthRangeEnd = "11";
         },
         {}},
        {"range reversed",
         [](Input& in) {
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "10";
             in.p.lengthRangeEnd = "8";
         },
         {"Błędny przedział długości pala - wartość początkowa większa od wartości końcowej."}},
        {"range reversed and outside",
         [](Input& in) {
             // Begin 14 is both beyond the profile and above the end; both messages come, the
             // outside one first.
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "14";
             in.p.lengthRangeEnd = "8";
         },
         {outside,
          "Błędny przedział długości pala - wartość początkowa większa od wartości końcowej."}},
        {"required capacities empty",
         [](Input& in) {
             // Scope 3 asks for a required value only for each ticked box; with no box ticked
             // nothing is asked.
             in.p.resultsScope = 3;
             in.p.minNtRequired = true;
             in.p.minNwRequired = true;
         },
         {"Określ wymaganą minimalną nośność pala na wciskanie.",
          "Określ wymaganą minimalną nośność pala na wyciąganie."}},
        {"required capacity given",
         [](Input& in) {
             in.p.resultsScope = 3;
             in.p.minNwRequired = true;
             in.Set(in.p.minNwRequiredValue, "450#5");
         },
         {}},
        {"required capacity, no box checked", [](Input& in) { in.p.resultsScope = 3; }, {}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

TEST_P(Validation, ExpandedBase) {
    // The expanded-base checks follow withExpandedBase: unset is missing, 1 asks for a size larger
    // than the pile's 0.40 m.
    const Case cases[] = {
        {"base kind not chosen",
         [](Input& in) { in.p.expandedBase.withExpandedBase.reset(); },
         {"Określ rodzaj podstawy pala - poszerzona podstawa/bez poszerzenia."}},
        {"base size empty",
         [](Input& in) { in.p.expandedBase.withExpandedBase = 1; },
         {"Określ poszerzoną średnicę podstawy pala."}},
        {"base as wide as the pile",
         [](Input& in) {
             // A base as wide as the pile is refused; a negative size from a file gets the same
             // message, with the pile's 0.40 m as the bound.
             in.p.expandedBase.withExpandedBase = 1;
             in.Set(in.p.expandedBase.baseText, "0#40");
         },
         {"Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala musi być większa "
          "od 0#40m."}},
        {"base below 0 from a file",
         [](Input& in) {
             in.p.expandedBase.withExpandedBase = 1;
             in.Set(in.p.expandedBase.baseText, "-0#80");
         },
         {"Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala musi być większa "
          "od 0#40m."}},
        {"base wider",
         [](Input& in) {
             in.p.expandedBase.withExpandedBase = 1;
             in.Set(in.p.expandedBase.baseText, "0#60");
         },
         {}},
        // The size is checked with everything else, not only once the rest is mended.
        {"base size empty after another refusal",
         [](Input& in) {
             // The missing water choice does not hide the base check: both messages come in one
             // list, water first.
             in.p.expandedBase.withExpandedBase = 1;
             in.p.groundWater.reset();
         },
         {"Określ występowanie wody gruntowej.", "Określ poszerzoną średnicę podstawy pala."}},
        {"base too small after another refusal",
         [](Input& in) {
             in.p.expandedBase.withExpandedBase = 1;
             in.Set(in.p.expandedBase.baseText, "0#30");
             in.p.groundWater.reset();
         },
         {"Określ występowanie wody gruntowej.",
          "Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala musi być większa "
          "od 0#40m."}},
        {"base given, pile size not",
         [](Input& in) {
             // Without a pile diameter the base is not compared with it, so only the missing
             // diameter is reported.
             in.p.expandedBase.withExpandedBase = 1;
             in.Set(in.p.expandedBase.baseText, "0#60");
             in.p.pileDiameter.clear();
         },
         {"Określ średnicę pala/długość boku pala."}},
        {"user pile has no expanded base",
         [](Input& in) {
             // A user pile needs no expanded-base choice at all.
             in.UserPile();
             in.p.expandedBase.withExpandedBase.reset();
         },
         {}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

TEST_P(Validation, UserPile) {
    const char* shaftNotPositive =
        "Błędna średnica trzonu pala użytkownika. Średnica musi być większa od zera.";
    // The shaft message wording follows crossSection: 2 as round, 1 as square and 4 as composite,
    // per the case names, with the round wording when no shape is chosen.
    const Case cases[] = {
        {"shape not chosen",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.crossSection.reset();
         },
         {"Określ kształt przekroju poprzecznego pala użytkownika."}},
        {"round shaft empty",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.diameter.clear();
         },
         {"Określ średnicę trzonu pala użytkownika."}},
        {"square shaft empty",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.crossSection = 1;
             in.p.userPile.diameter.clear();
         },
         {"Określ szerokość boku trzonu pala użytkownika."}},
        {"composite shaft empty",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.crossSection = 4;
             in.p.userPile.diameter.clear();
         },
         {"Określ średnicę zastępczą trzonu pala użytkownika."}},
        {"no shape, shaft empty",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.crossSection.reset();
             in.p.userPile.diameter.clear();
         },
         {"Określ kształt przekroju poprzecznego pala użytkownika.",
          "Określ średnicę trzonu pala użytkownika."}},
        {"shaft 0",
         [](Input& in) {
             // A shaft typed as "0" and a negative one from a file share one message.
             in.UserPile();
             in.p.userPile.diameter = "0";
         },
         {shaftNotPositive}},
        {"shaft below 0 from a file",
         [](Input& in) {
             in.UserPile();
             in.Set(in.p.userPile.diameter, "-0#5");
         },
         {shaftNotPositive}},
        {"perimeter and base empty",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.circumference.clear();
             in.p.userPile.baseArea.clear();
         },
         {"Określ obwód przekroju trzonu pala użytkownika.",
          "Określ pole podstawy pala użytkownika."}},
        // The base area divides in the run.
        {"base area 0",
         [](Input& in) {
             in.UserPile();
             in.Set(in.p.userPile.baseArea, "0#000");
         },
         {"Błędne pole podstawy pala użytkownika. Pole podstawy musi być większe od zera."}},
        {"section not chosen",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.shaftVariable.reset();
         },
         {"Określ parametry przekroju poprzecznego pala użytkownika - przekrój stały/zmienny."}},
        {"reduction length empty",
         [](Input& in) {
             in.UserPile();
             // shaftVariable 1 with frictionReduction on requires the reduction length; with the
             // reduction off, nothing more is needed.
             in.p.userPile.shaftVariable = 1;
         },
         {"Określ długość odcinka redukcji oporów na pobocznicy pala z poszerzoną podstawą."}},
        {"no reduction",
         [](Input& in) {
             in.UserPile();
             in.p.userPile.shaftVariable = 1;
             in.p.userPile.frictionReduction = false;
         },
         {}},
        {"two coefficients empty",
         [](Input& in) {
             // Two empty coefficients give a single message, not one per entry.
             in.UserPile();
             in.p.userPile.coefficients[0].clear();
             in.p.userPile.coefficients[17].clear();
             in.Refresh();
         },
         {"Określ współczynniki technologiczne pala użytkownika."}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

TEST_P(Validation, TextThatIsNoNumberStopsWithAConversionError) {
    const char separator = GetParam();
    // The other separator makes "0.4" unreadable under ',' and "0,4" unreadable under '.'.
    const char other = separator == '.' ? ',' : '.';
    for (auto change : std::vector<std::function<void(Input&)>>{
             [](Input& in) { in.Set(in.p.groundWaterZ, "3##5"); },
             [&](Input& in) { in.p.pileDiameter = std::string("0") + other + "4"; },
             [](Input& in) { in.Set(in.p.pileHeadInFoundation, "#"); },
         }) {
        Input in(separator);
        // A valid length range is set, so the range fields are read too but cannot be the cause of
        // the throw.
        in.p.resultsScope = 2;
        in.p.lengthRangeBegin = "3";
        in.p.lengthRangeEnd = "5";
        change(in);
        // Malformed numbers end the validation with an exception instead of adding a message.
        EXPECT_THROW(ValidateInput(in.p, separator), ConversionError);
    }
}

// ID and IL beyond the standard's tables are refused, naming the layer: an ID of 7.5 gave a
// sand q = t = 0 and its length was still graded correct. ID runs from 0 to 1; IL of a
// cohesive soil up to 1 (its column "IL < 0" has no lower end); each limit itself passes.
TEST_P(Validation, IndicesBeyondTheStandardsTablesAreRefusedNamingTheLayer) {
    // The value is shown with two decimals and '#' for the separator, as 7.5 becomes "7#50".
    const auto id = [](const char* number, const char* name, const char* value) {
        return std::string("Błędna wartość stopnia zagęszczenia ID warstwy gruntu nr ") + number +
               " (" + name + "): " + value +
               ". Tablice normy obejmują grunty niespoiste o ID od 0#00 do 1#00.";
    };
    const auto il = [](const char* number, const char* name, const char* value) {
        return std::string("Błędna wartość stopnia plastyczności IL warstwy gruntu nr ") + number +
               " (" + name + "): " + value +
               ". Tablice normy obejmują grunty spoiste o IL nie większym niż 1#00.";
    };
    // ID 0 and 1 and IL 1 pass at their limits; IL -2 passes since the IL range has no lower end.
    const Case cases[] = {
        {"ID 0 and 1, IL 1",
         [](Input& in) {
             in.p.layers[0].IDIL = 0.0;
             in.p.layers[2].IDIL = 1.0;
             in.p.layers[1].IDIL = 1.0;
         },
         {}},
        {"IL -2 (hard clay)", [](Input& in) { in.p.layers[1].IDIL = -2.0; }, {}},
        {"ID 7.5",
         [](Input& in) { in.p.layers[2].IDIL = 7.5; },
         {id("3", "Piasek średni", "7#50")}},
        {"ID 1.01 and -0.01",
         [](Input& in) {
             // Both out-of-range layers are named in one list, in layer order.
             in.p.layers[0].IDIL = -0.01;
             in.p.layers[2].IDIL = 1.01;
         },
         {id("1", "Piasek drobny", "-0#01"), id("3", "Piasek średni", "1#01")}},
        {"IL 1.01", [](Input& in) { in.p.layers[1].IDIL = 1.01; }, {il("2", "Glina", "1#01")}},
        {"IL 12", [](Input& in) { in.p.layers[1].IDIL = 12.0; }, {il("2", "Glina", "12#00")}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

// Values beyond physical sense are refused before the run, which would otherwise compute a
// 100 km profile for minutes; each limit itself passes.
TEST_P(Validation, LimitsOfPhysicalSense) {
    const char* tooDeep =
        "Błędna głębokość podłoża gruntowego. Spąg warstwy gruntu nie może leżeć głębiej niż "
        "1000 m ppt.";
    const auto tooLarge = [](const char* what, const char* text, const char* limit = "10000 m") {
        return std::string("Błędna wartość ") + what + " (" + text +
               "). Wartość bezwzględna nie może przekraczać " + limit + ".";
    };
    // 1000 m is the deepest bottom accepted; 1000.01 and 100 km are refused with one message that
    // names no layer.
    const Case cases[] = {
        {"profile 1000 m deep", [](Input& in) { in.p.layers.back().H = 1000.0; }, {}},
        {"profile 100 km deep", [](Input& in) { in.p.layers.back().H = 100000.0; }, {tooDeep}},
        {"profile 1000.01 m deep", [](Input& in) { in.p.layers.back().H = 1000.01; }, {tooDeep}},
        {"IL of mud and clay at the limits",
         [](Input& in) {
             // Mud at 10 and clay at -10 pass; this range of -10 to 10 is checked for soils that
             // the ID and IL table limits above do not cover, such as this mud.
             in.p.layers[0] = Layer("Namuł", 2.0, 10.0);
             in.Refresh();
             in.p.layers[1].IDIL = -10.0;
         },
         {}},
        {"IL of mud and clay beyond the limits",
         [](Input& in) {
             in.p.layers[0] = Layer("Namuł", 2.0, 10.5);
             in.Refresh();
             in.p.layers[1].IDIL = -11.0;
         },
         {"Błędna wartość ID/IL warstwy gruntu nr 1 (Namuł): 10#50. Wartość ID/IL musi leżeć "
          "w przedziale od -10 do 10.",
          "Błędna wartość ID/IL warstwy gruntu nr 2 (Glina): -11#00. Wartość ID/IL musi leżeć "
          "w przedziale od -10 do 10."}},
        {"levels at 10000 m, a pile 10 m wide",
         [](Input& in) {
             // A ground level of -10000 m is at the limit and passes, as does a pile 10 m wide,
             // the widest accepted.
             in.Set(in.p.groundLevel, "-10000#00");
             in.Set(in.p.pileDiameter, "10");
         },
         {}},
        {"a pile 9999.99 m wide",
         [](Input& in) { in.Set(in.p.pileDiameter, "9999#99"); },
         {tooLarge("średnicy pala/długości boku pala", "9999#99", "10 m")}},
        {"an expanded base beyond 10 m only when it is chosen",
         [](Input& in) {
             // The base size counts only when withExpandedBase is 1; the next case leaves the same
             // text in the field unchosen and passes.
             in.Set(in.p.expandedBase.baseText, "10#5");
             in.p.expandedBase.withExpandedBase = 1;
         },
         {tooLarge("poszerzonej średnicy podstawy pala", "10#5", "10 m")}},
        {"an expanded base left in the hidden field",
         [](Input& in) { in.Set(in.p.expandedBase.baseText, "10#5"); },
         {}},
        {"ground level, water, head and interpolation beyond 10000 m",
         [](Input& in) {
             // Four fields over 10000 m each give their own message, in form order; "1e5" is read
             // as a number rather than refused as text.
             in.Set(in.p.groundLevel, "10000#01");
             in.Set(in.p.groundWaterZ, "-20000");
             in.Set(in.p.pileHeadInFoundation, "1e5");
             in.p.interpolationLevel = 3;
             in.Set(in.p.interpolationLevelZ, "-12000");
         },
         {tooLarge("rzędnej terenu", "10000#01"),
          tooLarge("rzędnej ustabilizowanego zwierciadła wody gruntowej", "-20000"),
          tooLarge("długości pala w zwieńczeniu", "1e5"),
          tooLarge("poziomu interpolacji oporów q i t", "-12000")}},
        {"group sizes beyond 10000 m and 10001 piles",
         [](Input& in) {
             // Distance and length exceed 10000 m and the count exceeds 10000 piles; the width
             // stays valid, so three messages.
             in.Group();
             in.Set(in.p.pileGroupDistance, "12000");
             in.Set(in.p.pileGroupLength, "10001");
             in.p.pileGroupNo = "10001";
         },
         {tooLarge("rozstawu osiowego pali w grupie", "12000"),
          tooLarge("długości prostokątnej grupy pali", "10001"),
          "Błędna liczba pali w grupie. Liczba pali w grupie nie może przekraczać 10000."}},
        {"10000 piles", [](Input& in) { in.Group(), in.p.pileGroupNo = "10000"; }, {}},
        {"a pile count too large for any integer",
         [](Input& in) { in.Group(), in.p.pileGroupNo = "99999999999999999999"; },
         {"Błędna liczba pali w grupie. Liczba pali w grupie nie może przekraczać 10000."}},
        {"group sizes of a single pile are not used",
         [](Input& in) { in.Set(in.p.pileGroupDistance, "99999"); },
         {}},
        {"length range beyond 10000 m",
         [](Input& in) {
             // Only the range begin is beyond the limit; end 5 is fine.
             in.p.resultsScope = 2;
             in.p.lengthRangeBegin = "-20000";
             in.p.lengthRangeEnd = "5";
         },
         {tooLarge("początku przedziału długości pala", "-20000")}},
        {"user pile sizes",
         [](Input& in) {
             // The user pile's diameter is bound to 10 m and its circumference to 40 m, while the
             // reduction length uses the 10000 m default.
             in.UserPile();
             in.Set(in.p.userPile.diameter, "20000");
             in.Set(in.p.userPile.circumference, "-1e6");
             in.p.userPile.shaftVariable = 1;
             in.Set(in.p.userPile.frictionReductionLength, "12345");
         },
         {tooLarge("średnicy trzonu pala użytkownika", "20000", "10 m"),
          tooLarge("obwodu przekroju trzonu pala użytkownika", "-1e6", "40 m"),
          tooLarge("długości odcinka redukcji oporów na pobocznicy pala", "12345")}},
        {"user pile sizes at their limits",
         [](Input& in) {
             // Diameter 10, circumference 40 and base area 100 are each exactly at their limits
             // and pass.
             in.UserPile();
             in.Set(in.p.userPile.diameter, "10");
             in.Set(in.p.userPile.circumference, "40");
             in.Set(in.p.userPile.baseArea, "100");
         },
         {}},
        {"user pile sizes beyond the pile limits",
         [](Input& in) {
             in.UserPile();
             in.Set(in.p.userPile.diameter, "10#01");
             in.Set(in.p.userPile.circumference, "40#5");
             in.Set(in.p.userPile.baseArea, "1e15");
         },
         {tooLarge("średnicy trzonu pala użytkownika", "10#01", "10 m"),
          tooLarge("obwodu przekroju trzonu pala użytkownika", "40#5", "40 m"),
          tooLarge("pola podstawy pala użytkownika", "1e15", "100 m2")}},
        {"sizes of a user pile that is not chosen",
         [](Input& in) {
             // User pile fields are not checked while the fixture's precast type is chosen,
             // however far out they are.
             in.Set(in.p.userPile.diameter, "20");
             in.Set(in.p.userPile.baseArea, "1e15");
             in.Set(in.p.userPile.coefficients[0], "99");
         },
         {}},
        {"a fresh fill count too large for any integer",
         [](Input& in) {
             // A fill count beyond any integer is refused as too many layers, with the profile's
             // limit of 3, rather than throwing.
             in.p.recentSoilLayer = 1;
             in.p.recentSoilLayerNo = "99999999999";
         },
         {"Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy (liczba warstw musi "
          "być mniejsza od 3)."}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

// Soil parameters and coefficients that no soil and no technology can give made forces of
// astronomic size (a q of 99999999999 kPa, a material factor of 2^63); each is refused with
// its layer, and each limit itself passes.
TEST_P(Validation, SoilParametersAndCoefficientsWithinPhysicalSense) {
    // The range text is passed in whole, since each quantity has its own bounds and unit.
    const auto outside = [](const char* what, int layer, const char* value, const char* range) {
        return std::string("Błędna wartość ") + what + " warstwy gruntu nr " +
               std::to_string(layer) + " (" + value + "). Wartość musi leżeć w przedziale od " +
               range + ".";
    };
    const auto userCoefficient = [](const char* name, const char* group, const char* text) {
        return std::string("Błędna wartość współczynnika technologicznego ") + name +
               " pala użytkownika w kolumnie „" + group + "” (" + text +
               "). Wartość musi leżeć w przedziale od 0 do 2.";
    };
    const Case cases[] = {
        {"every value at its limit",
         [](Input& in) {
             // Each value sits exactly on a bound: Gm 0.1 and 2, γ 50, γ' 0.1, q 100000, t and tn
             // 1000, coefficients 0 and 2; all pass.
             InputRow& a = in.p.layers[0];
             a.Gm = 0.1, a.Gamma = 50.0, a.Gamma_p = 0.1, a.Q = 100000.0, a.T = 1000.0;
             a.Tn = 1000.0, a.Sp = 0.0, a.Ss = 2.0, a.Sw = 0.0;
             in.p.layers[1].Gm = 2.0;
             in.p.layers[1].Tn = 0.0;
         },
         {}},
        {"values of the issue and just beyond each limit",
         [](Input& in) {
             InputRow& a = in.p.layers[0];
             // Layer 1 collects four refusals and layer 2 seven; the list keeps layer order, then
             // field order within a layer.
             a.Gm = 9223372036854775808.0;
             a.Q = 99999999999.0;
             a.T = 1000.01;
             a.Tn = -1.0;
             InputRow& b = in.p.layers[1];
             b.Gm = 0.09, b.Gamma = 50.1, b.Gamma_p = 51.0, b.Q = 100000.01;
             b.Sp = 2.1, b.Ss = -0.1, b.Sw = 2.01;
         },
         {outside("współczynnika materiałowego γm", 1, "9223372036854775808#00", "0#1 do 2"),
          outside("jednostkowego oporu gruntu pod podstawą pala q", 1, "99999999999#00",
                  "0 do 100000 kPa"),
          outside("jednostkowego oporu gruntu na pobocznicy pala t", 1, "1000#01", "0 do 1000 kPa"),
          outside("jednostkowego tarcia negatywnego gruntu tn", 1, "-1#00", "0 do 1000 kPa"),
          outside("współczynnika materiałowego γm", 2, "0#09", "0#1 do 2"),
          outside("ciężaru objętościowego γ", 2, "50#10", "0 do 50 kN/m3"),
          outside("ciężaru objętościowego γ'", 2, "51#00", "0 do 50 kN/m3"),
          outside("jednostkowego oporu gruntu pod podstawą pala q", 2, "100000#01",
                  "0 do 100000 kPa"),
          outside("współczynnika technologicznego Sp", 2, "2#10", "0 do 2"),
          outside("współczynnika technologicznego Ss", 2, "-0#10", "0 do 2"),
          outside("współczynnika technologicznego Sw", 2, "2#01", "0 do 2")}},
        {"user pile coefficients, each named by its column",
         [](Input& in) {
             // Entry 0 gives the Sp message for its column and entry 17 the Sw message for its
             // column; entry 8 at exactly 2 passes.
             in.UserPile();
             in.Set(in.p.userPile.coefficients[0], "2#5");
             in.Set(in.p.userPile.coefficients[17], "9223372036854775808");
             in.Set(in.p.userPile.coefficients[8], "2");
             in.Refresh();
         },
         {userCoefficient("Sp", "piaski drobne i piaski pylaste, ID > 0.67", "2#5"),
          userCoefficient("Sw", "grunty spoiste, IL = 0 ÷ 0.75", "9223372036854775808")}},
        {"a user pile's coefficient typed into the grid",
         [](Input& in) {
             in.UserPile();
             in.Refresh();
             // Set after the refresh and flagged as typed, the Ss on a grid row is checked as
             // layer 3's own value even with a user pile.
             in.p.layers[2].Ss = 3.0;
             in.p.layers[2].ZmianaSs = 1;
         },
         {outside("współczynnika technologicznego Ss", 3, "3#00", "0 do 2")}},
    };
    for (const Case& c : cases)
        Check(c, GetParam());
}

// NOTE: the button's check stopped at the completeness check's one or two lines ("Nie
// określono występowania tarcia negatywnego gruntu.", "Nie określono rodzaju i/lub technologii
// wykonania pala."), and the rest came only after those were mended.
// Each number at the smallest value the checks took before the file rounds it away: the file
// would hold a value they refuse, so they refuse it now, as that value. Rounded up, it stays.
TEST_P(Validation, ANumberTheFileRoundsToARefusedValueIsRefusedAsItWouldBeHeld) {
    const char sep = GetParam();
    const Case cases[] = {
        {"a layer's bottom of 0.004 m", [](Input& in) { in.p.layers[0].H = 0.004; },
         {"Warstwa gruntu nr 1: błędna rzędna spągu warstwy Z=0#00 m ppt. Rzędna spągu musi być "
          "większa od zera.",
          kBadProfile}},
        {"a pile of 0.004 m", [](Input& in) { in.Set(in.p.pileDiameter, "0#004"); }, {}},
        {"a group length of 0.004 m",
         [](Input& in) {
             in.Group();
             in.Set(in.p.pileGroupLength, "0#004");
         },
         {}},
        {"a user pile of 0.004 m",
         [](Input& in) {
             in.UserPile();
             in.Set(in.p.userPile.diameter, "0#004");
         },
         {}},
        {"a user pile's base of 0.004 m2",
         [](Input& in) {
             in.UserPile();
             in.Set(in.p.userPile.baseArea, "0#004");
         },
         {}},
    };
    // Every case must be refused both as entered and as AsWritten gives it back, with identical
    // lists; the exact text is checked only where messages are listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in(sep);
        c.change(in);
        const Project written = AsWritten(in.p, sep);
        const std::vector<std::string> refused = ValidateInput(in.p, sep);
        EXPECT_FALSE(refused.empty());
        EXPECT_EQ(refused, ValidateInput(written, sep));
        if (!c.messages.empty())
            Check(c, sep);
    }
    // Rounded up, the value is one the checks take, before and after the file.
    Input up(sep);
    // 0.005 rounds to a value the checks take, so the same project passes both as entered and as
    // written.
    up.p.layers[0].H = 0.005;
    up.Set(up.p.pileDiameter, "0#005");
    EXPECT_TRUE(ValidateInput(up.p, sep).empty());
    EXPECT_TRUE(ValidateInput(AsWritten(up.p, sep), sep).empty());
}

TEST_P(Validation, TheCalculationButtonListsEveryProblemAtOnce) {
    Project fresh = NewProjectAtStartup(0.9, true);
    // The button's list equals ValidateInput's on a fresh project: all 15 messages at once.
    const std::vector<std::string> all = MessageTexts(CheckBeforeCalculation(fresh, GetParam()));
    EXPECT_EQ(all, ValidateInput(NewProjectAtStartup(0.9, true), GetParam()));
    EXPECT_EQ(all.size(), 15u);

    // Unit weights come from the normative refresh, which the missing friction stopped:
    // the layer's own gaps are named, not γ.
    Input in(GetParam());
    in.p.negativeFriction.reset();
    // Technology 0 on the fixture's precast pile adds its own message, last in the expected list.
    in.p.pileTechnology = 0;
    for (InputRow& r : in.p.layers)
        r.Gamma.reset(), r.Gamma_p.reset();
    in.p.layers[1].IDIL.reset();
    EXPECT_EQ(MessageTexts(CheckBeforeCalculation(in.p, GetParam())),
              (std::vector<std::string>{
                  "Warstwa gruntu nr 2: określ stopień zagęszczenia/plastyczności gruntu ID/IL.",
                  kBadProfile, "Określ występowanie tarcia negatywnego gruntu.",
                  "Określ technologię wykonania pala."}));
}

// The window that lists them is titled for what it holds.
TEST(RefusalKind, TitlesTheListForMissingWrongOrBoth) {
    // Codes set the kind of refusal: a choice not made counts as missing, a bad level as wrong,
    // and BadSoilProfile changes neither kind.
    const Message missing{MessageCode::GroundWaterNotChosen, {}};
    const Message wrong{MessageCode::GroundWaterLevelBad, {}};
    const Message closing{MessageCode::BadSoilProfile, {}};
    EXPECT_EQ(RefusalKindOf({missing, closing}), RefusalKind::Missing);
    EXPECT_EQ(RefusalKindOf({wrong, closing}), RefusalKind::Wrong);
    EXPECT_EQ(RefusalKindOf({missing, wrong}), RefusalKind::MissingAndWrong);
    EXPECT_STREQ(RefusalTitle(RefusalKind::Missing), "Niepełne dane");
    EXPECT_STREQ(RefusalTitle(RefusalKind::Wrong), "Błędne dane");
    // The caption is asked for the Wrong kind only; the other kinds are checked by title alone.
    EXPECT_STREQ(RefusalCaption(RefusalKind::Wrong), "Należy poprawić następujące dane:");
    EXPECT_STREQ(RefusalTitle(RefusalKind::MissingAndWrong), "Niepełne i błędne dane");
}
