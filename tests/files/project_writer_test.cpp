/*
 * Checks ProjectToIni and WriteProject against the project file format: the exact order of keys,
 * how numbers, flags and empty values are written, which keys depend on the pile type or on a
 * group, and which result rows go out. ProjectToIni turns a Project and its result rows into an
 * IniDocument that the tests query by section and key. WriteProject also turns it into file bytes
 * and reports lossyKeys. Several tests read those bytes back with ReadProject, so that a saved
 * file is shown to open again. Others expect a FileError or a ConversionError for values the
 * writer refuses.
 */
#include "files/project_writer.h"

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/typed_text.h"
#include "files/file_error.h"
#include "files/project_reader.h"
#include "tests/files/project_fixture.h"

namespace tervana {
namespace {

using testing::FullProject;
using testing::KeysOf;

// Takes the key list by value and returns it with every name turned into "SECTION/KEY", so one
// section's keys can be written once without the prefix.
std::vector<std::string> Prefixed(const char* section, std::vector<std::string> keys) {
    for (auto& k : keys)
        k = std::string(section) + "/" + k;
    return keys;
}

// The left list is taken by value and extended, so a chain of + builds one list in the order the
// sections are written without changing any named vector.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A fresh project has one layer, so only LAYER1 keys are expected. pileGroup = 1 adds the group
// result keys (Ntgr, Nwgr, NtFz, NwFz), and the single row adds the RESULTS_…1 keys. EC7 keys are
// not in this list; the free-text test below turns ec7 on before it checks them.
TEST(ProjectWriter, WritesEveryFixedKeyInTheOrderOfTheFormat) {
    Project p = NewProjectAtStartup(0.9, false);
    p.pileGroup = 1;
    OutputRow row;
    row.Z = 5.0;
    const std::vector<OutputRow> results = {row};
    const auto expected =
        Prefixed("MAIN", {"PROGRAM_NAME", "PROGRAM_VERSION", "FILE_TITLE", "GROUND_LEVEL"}) +
        Prefixed("GROUND", {"LAYERS_NO",
                            "LAYER1_KEY",
                            "LAYER1_Z",
                            "LAYER1_IDIL",
                            "LAYER1_GAM",
                            "LAYER1_GAM_P",
                            "LAYER1_FAC_Q_T",
                            "LAYER1_Q",
                            "LAYER1_T",
                            "LAYER1_Tn",
                            "LAYER1_Sp",
                            "LAYER1_Ss",
                            "LAYER1_Sw",
                            "LAYER1_Q_USER",
                            "LAYER1_T_USER",
                            "LAYER1_Tn_USER",
                            "LAYER1_GAM_USER",
                            "LAYER1_GAM_P_USER",
                            "LAYER1_Sp_USER",
                            "LAYER1_Ss_USER",
                            "LAYER1_Sw_USER",
                            "RECENT_SOIL_LAYER",
                            "RECENT_SOIL_LAYER_NO",
                            "NEGATIVE_FRICTION",
                            "NEGATIVE_FRICTION_NO",
                            "GROUND_WATER",
                            "GROUND_WATER_Z"}) +
        Prefixed("PILE", {"PILE_TYPE",
                          "PILE_TECHNOLOGY",
                          "PILE_DIAMETER",
                          "PILE_WITH_EXPANDED_BASE",
                          "PILE_EXPANDED_DIAMETER",
                          "PILE_HEAD_Z",
                          "PILE_HEAD_IN_FOUNDATION",
                          "PILE_CROSS_SECTION",
                          "PILE_USER_NAME",
                          "PILE_USER_CIRCUMFERENCE",
                          "PILE_USER_BASE_AREA",
                          "PILE_USER_DIAMETER",
                          "PILE_USER_CROSS_SECTION",
                          "PILE_USER_SHAFT_VARIABLE",
                          "PILE_USER_FRICTION_REDUCTION",
                          "PILE_USER_FRICTION_REDUCTION_LENGTH",
                          "PILE_USER_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND",
                          "PILE_USER_Ss_NONCOHESIVE_DENSE_FINE_SILTY_SAND",
                          "PILE_USER_Sw_NONCOHESIVE_DENSE_FINE_SILTY_SAND",
                          "PILE_USER_Sp_NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
                          "PILE_USER_Ss_NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
                          "PILE_USER_Sw_NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
                          "PILE_USER_Sp_NONCOHESIVE_DENSE_OTHER_SAND",
                          "PILE_USER_Ss_NONCOHESIVE_DENSE_OTHER_SAND",
                          "PILE_USER_Sw_NONCOHESIVE_DENSE_OTHER_SAND",
                          "PILE_USER_Sp_NONCOHESIVE_LOOSE_OTHER_SAND",
                          "PILE_USER_Ss_NONCOHESIVE_LOOSE_OTHER_SAND",
                          "PILE_USER_Sw_NONCOHESIVE_LOOSE_OTHER_SAND",
                          "PILE_USER_Sp_COHESIVE_SOLID",
                          "PILE_USER_Ss_COHESIVE_SOLID",
                          "PILE_USER_Sw_COHESIVE_SOLID",
                          "PILE_USER_Sp_COHESIVE_PLASTIC",
                          "PILE_USER_Ss_COHESIVE_PLASTIC",
                          "PILE_USER_Sw_COHESIVE_PLASTIC",
                          "PILE_GROUP",
                          "PILE_GROUP_DISTANCE",
                          "PILE_GROUP_LENGTH",
                          "PILE_GROUP_WIDTH",
                          "PILE_GROUP_NO",
                          "PILE_NO_IN_FOUNDATION",
                          "PILE_INTERPOLATION_LEVEL",
                          "PILE_INTERPOLATION_LEVEL_Z"}) +
        Prefixed("RESULTS", {"RESULTS_SCOPE",
                             "RESULTS_LENGTH_RANGE_BEGIN",
                             "RESULTS_LENGTH_RANGE_END",
                             "RESULTS_MIN_NT_REQUIRED",
                             "RESULTS_MIN_NW_REQUIRED",
                             "RESULTS_MIN_NT_REQUIRED_VALUE",
                             "RESULTS_MIN_NW_REQUIRED_VALUE",
                             "RESULTS_LOAD_CAPACITY_ANALYSIS",
                             "RESULTS_Z1",
                             "RESULTS_Lc1",
                             "RESULTS_Lg1",
                             "RESULTS_Np1",
                             "RESULTS_Ns1",
                             "RESULTS_Tn1",
                             "RESULTS_Nt1",
                             "RESULTS_Nw1",
                             "RESULTS_Ntgr1",
                             "RESULTS_Nwgr1",
                             "RESULTS_NtFz1",
                             "RESULTS_NwFz1"});
    // The comparison is of whole ordered lists, so a key written in another place fails the test
    // even if every key is present.
    EXPECT_EQ(KeysOf(ProjectToIni(p, results, '.')), expected);
}

// The file text must not depend on the separator the window uses. FullProject(sep) is built for
// each separator, and the same strings are expected from both. Numbers get two decimals and a
// point, flags and codes stay plain integers, and a field left empty stays empty.
TEST(ProjectWriter, WritesNumbersWithTwoDecimalsAndAPointWhateverTheSeparator) {
    for (char sep : {'.', ','}) {
        const IniDocument d = ProjectToIni(FullProject(sep), {}, sep);
        struct Case {
            const char *section, *key, *value;
        } cases[] = {
            {"MAIN", "PROGRAM_NAME", "tervana"},
            {"MAIN", "PROGRAM_VERSION", "3.0"},
            {"MAIN", "FILE_TITLE", "Hala magazynowa – pale łąka"},
            {"MAIN", "GROUND_LEVEL", "140.50"},
            {"GROUND", "LAYERS_NO", "2"},
            {"GROUND", "LAYER1_KEY", "8"},
            {"GROUND", "LAYER2_KEY", "25"},
            {"GROUND", "LAYER1_Z", "2.50"},
            {"GROUND", "LAYER1_Q", "1650.25"},
            {"GROUND", "LAYER1_Tn", "0.00"},
            {"GROUND", "LAYER2_IDIL", "-0.10"},
            {"GROUND", "LAYER2_GAM", ""},
            {"GROUND", "LAYER2_FAC_Q_T", "0.90"},
            {"GROUND", "LAYER1_Q_USER", "1"},
            {"GROUND", "LAYER1_T_USER", "0"},
            {"GROUND", "LAYER1_Tn_USER", ""},
            {"GROUND", "RECENT_SOIL_LAYER", "1"},
            {"GROUND", "RECENT_SOIL_LAYER_NO", "1"},
            {"GROUND", "NEGATIVE_FRICTION", "0"},
            {"GROUND", "NEGATIVE_FRICTION_NO", ""},
            {"GROUND", "GROUND_WATER_Z", "3.20"},
            {"PILE", "PILE_TYPE", "1"},
            {"PILE", "PILE_TECHNOLOGY", "8"},
            {"PILE", "PILE_DIAMETER", "0.50"},
            {"PILE", "PILE_WITH_EXPANDED_BASE", "1"},
            {"PILE", "PILE_EXPANDED_DIAMETER", "0.80"},
            {"PILE", "PILE_CROSS_SECTION", ""},
            {"PILE", "PILE_USER_NAME", "Rura stalowa"},
            {"PILE", "PILE_USER_CIRCUMFERENCE", "1.57"},
            {"PILE", "PILE_USER_CROSS_SECTION", "2"},
            {"PILE", "PILE_USER_SHAFT_VARIABLE", "1"},
            {"PILE", "PILE_USER_FRICTION_REDUCTION", "0"},
            {"PILE", "PILE_USER_FRICTION_REDUCTION_LENGTH", "1.60"},
            {"PILE", "PILE_USER_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND", "1.10"},
            {"PILE", "PILE_USER_Sw_COHESIVE_PLASTIC", "0.90"},
            {"PILE", "PILE_GROUP", "1"},
            {"PILE", "PILE_GROUP_DISTANCE", "1.80"},
            {"PILE", "PILE_GROUP_NO", "9"},
            {"PILE", "PILE_NO_IN_FOUNDATION", "3"},
            {"PILE", "PILE_INTERPOLATION_LEVEL_Z", "0.50"},
            {"RESULTS", "RESULTS_SCOPE", "3"},
            {"RESULTS", "RESULTS_LENGTH_RANGE_BEGIN", ""},
            {"RESULTS", "RESULTS_MIN_NT_REQUIRED", "1"},
            {"RESULTS", "RESULTS_MIN_NW_REQUIRED", "0"},
            {"RESULTS", "RESULTS_MIN_NT_REQUIRED_VALUE", "1800.00"},
            {"RESULTS", "RESULTS_MIN_NW_REQUIRED_VALUE", ""},
            {"RESULTS", "RESULTS_LOAD_CAPACITY_ANALYSIS", "1"},
        };
        // Runs once for each separator; the streamed key and separator show which combination
        // failed.
        for (const auto& c : cases)
            EXPECT_EQ(d.Get(c.section, c.key), c.value) << c.key << " separator " << sep;
        // No result rows were passed, so no RESULTS_ row key exists at all, not even an empty one.
        EXPECT_EQ(d.Find("RESULTS", "RESULTS_Z1"), nullptr);
    }
}

// The "missing" default separates a key written with an empty value from a key not written: every
// key checked here must exist, and some must be empty.
TEST(ProjectWriter, WritesAFreshProjectWithEmptyValuesAndNoNameAsSoilCodeOne) {
    const IniDocument d = ProjectToIni(NewProjectAtStartup(0.9, false), {}, ',');
    for (const char* key : {"GROUND_LEVEL", "FILE_TITLE"})
        EXPECT_EQ(d.Get("MAIN", key, "missing"), "") << key;
    // A layer with no soil chosen is written with soil code 1, not as an empty value.
    EXPECT_EQ(d.Get("GROUND", "LAYER1_KEY"), "1");
    EXPECT_EQ(d.Get("GROUND", "LAYER1_Z", "missing"), "");
    // "0.90" here matches the 0.9 passed to NewProjectAtStartup.
    EXPECT_EQ(d.Get("GROUND", "LAYER1_FAC_Q_T"), "0.90");
    EXPECT_EQ(d.Get("GROUND", "RECENT_SOIL_LAYER", "missing"), "");
    EXPECT_EQ(d.Get("PILE", "PILE_TYPE"), "0");
    EXPECT_EQ(d.Get("PILE", "PILE_TECHNOLOGY"), "0");
    EXPECT_EQ(d.Get("PILE", "PILE_WITH_EXPANDED_BASE"), "0");
    EXPECT_EQ(d.Get("PILE", "PILE_USER_SHAFT_VARIABLE"), "0");
    EXPECT_EQ(d.Get("PILE", "PILE_USER_FRICTION_REDUCTION"), "1");
    EXPECT_EQ(d.Get("RESULTS", "RESULTS_MIN_NT_REQUIRED"), "0");
    EXPECT_EQ(d.Get("RESULTS", "RESULTS_LOAD_CAPACITY_ANALYSIS"), "0");
}

// Only the listed types are checked: types 0 and 1 write an empty cross-section, type 2 writes 1,
// and types 3, 5 and 11 write 2.
TEST(ProjectWriter, DerivesTheCrossSectionFromThePileType) {
    const std::pair<int, const char*> cases[] = {{0, ""},  {1, ""},  {2, "1"},
                                                 {3, "2"}, {5, "2"}, {11, "2"}};
    // The type is streamed with the failure so the failing case is known.
    for (auto [type, expected] : cases) {
        Project p = NewProjectAtStartup(0.9, false);
        p.pileType = type;
        EXPECT_EQ(ProjectToIni(p, {}, '.').Get("PILE", "PILE_CROSS_SECTION"), expected) << type;
    }
}

// The hidden row is skipped and the numbering has no gap: b becomes row 2 and no row 3 exists. A
// field left empty is written as 0.00 (Ns2), and 512.345 is expected as "512.35".
TEST(ProjectWriter, WritesTheShownResultRowsAndTheGroupKeysOnlyForAGroup) {
    OutputRow a, hidden, b;
    a.Z = 4.0, a.Lc = 3.1, a.L = 3.0, a.Np = 512.345, a.Nt = 700.0, a.Ntgr = 650.0;
    hidden.Z = 5.0, hidden.visible = false;
    b.Z = 6.0, b.Tn = -12.5;  // every other field empty
    const std::vector<OutputRow> rows = {a, hidden, b};
    // The same rows are written once without a group and once with one. Only the group keys may
    // differ between the two runs.
    for (int group : {0, 1}) {
        Project p = NewProjectAtStartup(0.9, false);
        p.pileGroup = group;
        const IniDocument d = ProjectToIni(p, rows, ',');
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Z1"), "4.00");
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Lc1"), "3.10");
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Lg1"), "3.00");
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Np1"), "512.35");
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Z2"), "6.00");
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Tn2"), "-12.50");
        EXPECT_EQ(d.Get("RESULTS", "RESULTS_Ns2"), "0.00");
        EXPECT_EQ(d.Find("RESULTS", "RESULTS_Z3"), nullptr);
        // Group keys appear for every written row when pileGroup is 1 (checked on rows 1 and 2),
        // and for none when it is 0.
        EXPECT_EQ(d.Find("RESULTS", "RESULTS_Ntgr1") != nullptr, group == 1);
        EXPECT_EQ(d.Find("RESULTS", "RESULTS_NwFz2") != nullptr, group == 1);
        if (group == 1) {
            EXPECT_EQ(d.Get("RESULTS", "RESULTS_Ntgr1"), "650.00");
        }
    }
}

// The title holds Polish letters, so the bytes show that text is encoded for the file and not left
// in the program's own form. The expected start gives the exact bytes.
TEST(ProjectWriter, WritesWindows1250BytesWithCrLf) {
    Project p = NewProjectAtStartup(0.9, false);
    p.fileTitle = "Żwir łąka";
    const IniBytes out = WriteProject(p, {}, '.');
    const std::string start =
        "[MAIN]\r\nPROGRAM_NAME=tervana\r\nPROGRAM_VERSION=3.0\r\nFILE_TITLE=\xAFwir "
        "\xB3\xB9ka\r\n";
    EXPECT_EQ(out.bytes.substr(0, start.size()), start);
    // "[MAIN]\r\n" puts '[' at 0, ']' at 5 and '\r' at 6, so the first '\n' must be at index 7; a
    // bare LF line ending would put it at 6.
    EXPECT_EQ(out.bytes.find('\n', 0), 7u);
    // No "\n\n" means no blank line with bare LF endings; a blank line with CRLF endings would not
    // match this search.
    EXPECT_EQ(out.bytes.find("\n\n"), std::string::npos);
    // Every character of the title has a byte in the file encoding, so no key is reported as
    // written with a lost character.
    EXPECT_TRUE(out.lossyKeys.empty());
}

// What the reader would refuse is never written: a file saved once must open again.
TEST(ProjectWriter, RefusesMoreLayersThanTheReaderTakesWithTheReadersMessage) {
    // The project is first filled to exactly kMaxLayers layers, the most the reader accepts, and
    // that file must read back with the same count.
    Project p = NewProjectAtStartup(0.9, false);
    // The cast keeps the comparison between two unsigned sizes.
    while (p.layers.size() < static_cast<std::size_t>(kMaxLayers))
        AppendLayer(p);
    const IniBytes most = WriteProject(p, {}, '.');
    EXPECT_EQ(ReadProject(most.bytes, NewProjectAtStartup(0.9, false), '.').project.layers.size(),
              static_cast<std::size_t>(kMaxLayers));
    // One layer past the limit must throw before any bytes are returned, with the same text the
    // reader would give for that count.
    AppendLayer(p);
    try {
        WriteProject(p, {}, '.');
        ADD_FAILURE() << "written";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), TooManyLayersMessage("1001"));
    }
}

// Every free text the fields take comes back whole from the file; one that would make a line
// the reader refuses (a note sent past the fields' limit) is not written at all.
TEST(ProjectWriter, WritesEveryFreeTextAtTheFieldsLimitAndRefusesALineTheReaderWouldNot) {
    // Each case sets exactly one of the three member pointers, for whichever object holds the
    // text: the Project, its userPile or its ec7 settings.
    struct Case {
        const char* key;
        const char* item;
        std::string Project::*text;
        std::string UserPile::*userText;
        std::string Ec7Settings::*ec7Text;
    };
    const Case cases[] = {
        {"FILE_TITLE", "tytuł obliczeń", &Project::fileTitle, nullptr, nullptr},
        {"PILE_USER_NAME", "nazwa pala użytkownika", nullptr, &UserPile::name, nullptr},
        {"EC7_MODEL_FACTOR_NOTE", "uzasadnienie γRd", nullptr, nullptr,
         &Ec7Settings::modelFactorNote},
        {"EC7_ANNEX_NOTE", "załącznik krajowy lub uwaga projektu", nullptr, nullptr,
         &Ec7Settings::annexNote},
    };
    // The lambda returns a reference, so the same call both sets the field and reads it back from
    // the read project.
    const auto field = [](Project& p, const Case& c) -> std::string& {
        if (c.text)
            return p.*c.text;
        if (c.userText)
            return p.userPile.*c.userText;
        return p.ec7.*c.ec7Text;
    };
    // TextChars counts characters, not bytes, so the loop stops at kMaxTypedTextChars letters even
    // though each letter takes two bytes in the string.
    std::string atLimit;
    while (TextChars(atLimit) < kMaxTypedTextChars)
        atLimit += "ż";  // two bytes here, one in the file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Project p = NewProjectAtStartup(0.9, false);
        // EC7 must be enabled, otherwise the EC7 note keys would not be written or read.
        p.ec7.enabled = true;
        field(p, c) = atLimit;
        const Project fresh = NewProjectAtStartup(0.9, false);
        const IniBytes written = WriteProject(p, {}, ',');
        // The read starts from a fresh project, so a matching field can only have come from the
        // file.
        Project back = ReadProject(written.bytes, fresh, ',').project;
        EXPECT_EQ(field(back, c), atLimit);

        // 66300 single-byte characters is far beyond the field limit. Writing must throw rather
        // than make a line the reader refuses.
        field(p, c) = std::string(66300, 'x');
        try {
            WriteProject(p, {}, ',');
            ADD_FAILURE() << "written";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), ValueTooLongToWriteMessage(c.key));
            // The message must also name the item the user knows, not only the key.
            EXPECT_NE(std::string(e.what()).find(c.item), std::string::npos) << e.what();
        }
    }
}

// A number field that does not parse stops ProjectToIni with a ConversionError, not with an empty
// or partly parsed value.
TEST(ProjectWriter, RefusesANumberFieldThatIsNoNumber) {
    Project p = NewProjectAtStartup(0.9, false);
    p.pileHeadZ = "1,2,3";
    EXPECT_THROW(ProjectToIni(p, {}, ','), ConversionError);
    // The text must use the separator that is passed in: with ',' given, "1.5" is refused like any
    // other bad number.
    p.pileHeadZ = "1.5";  // a point where the window's separator is the comma
    EXPECT_THROW(ProjectToIni(p, {}, ','), ConversionError);
}

}  // namespace
}  // namespace tervana
