/*
 * Tests the import of a text record file into a new project. Rgm holds each section of a valid
 * file as its own string; Text joins them in the order the importer reads them, and each test
 * replaces one section to probe a case. Import runs ImportRgm over the shared start-up project
 * kFresh and keeps only the project. ErrorOf turns a thrown FileError into its message, so tests
 * can search it for the line number and the offending text.
 */
#include "files/rgm_import.h"

#include <gtest/gtest.h>

#include "files/file_error.h"
#include "files/project_reader.h"

namespace tervana {
namespace {

// The start-up state under every import; its factor 1.0 is the Gm that a layer record without its
// own factor receives.
const Project kFresh = NewProjectAtStartup(1.0, false);

struct Rgm {
    std::string title = "Hala magazynowa \x96 import";  // Windows-1250 dash
    // The first line is the layer count and each following line is one layer. The second and third
    // records carry a sixth number that becomes Gm; the first has none. The value 21.004 reads
    // back as 21.0 after rounding.
    std::string layers =
        "3\n"
        "1 8 2.50 0.45 17.50\n"
        "2 13 6.00 0.30 21.004 1.1\n"
        "3 7 12.00 0.60 18.50 0.95\n";
    std::string fill = "2 1\n";
    std::string section = "30\n";
    std::string head = "1.20\n0.10\n";
    std::string friction = "2 2\n1 12.5\n0 8.0\n";
    std::string support = "3\n3 1.50\n";
    std::string group = "2 1.80 3.60 3.60 9\n";
    std::string range = "1 5 11\n";
    std::string required = "1 1 1800.0 0 0\n";
    std::string whole = "0\n";

    std::string Text() const {
        return title + "\n" + layers + fill + section + head + friction + support + group + range +
               required + whole;
    }
};

Project Import(const std::string& text, char sep = '.') {
    return ImportRgm(text, kFresh, sep).project;
}

// Returns "no error" when nothing is thrown, so that find fails and the EXPECT_NE prints that
// text; any other exception type passes through.
std::string ErrorOf(const std::string& text) {
    try {
        Import(text);
    } catch (const FileError& e) {
        return e.what();
    }
    return "no error";
}

TEST(RgmImport, ReadsEveryItemIntoANewProject) {
    // The same file, written with dots, is imported under both separators. Only the fields kept as
    // text take the project's separator, so f rewrites the dots in those expected strings.
    for (char sep : {'.', ','}) {
        const auto f = [sep](std::string s) {
            std::replace(s.begin(), s.end(), '.', sep);
            return s;
        };
        const OpenedProject opened = ImportRgm(Rgm{}.Text(), kFresh, sep);
        const Project& p = opened.project;
        EXPECT_EQ(p.fileTitle, "Hala magazynowa – import");
        ASSERT_EQ(p.layers.size(), 3u);
        EXPECT_EQ(p.layers[0].Nr, 1);
        EXPECT_EQ(p.layers[0].Nazwa, "Piasek drobny");
        EXPECT_EQ(p.layers[0].H, 2.5);
        EXPECT_EQ(p.layers[0].IDIL, 0.45);
        EXPECT_EQ(p.layers[0].Gamma, 17.5);
        EXPECT_EQ(p.layers[0].Gm, 1.0);  // no factor in the record: the settings' default
        EXPECT_EQ(p.layers[1].Nazwa, "Glina piaszczysta");
        EXPECT_EQ(p.layers[1].Gamma, 21.0);  // rounded to two decimals
        EXPECT_EQ(p.layers[1].Gm, 1.1);
        EXPECT_EQ(p.layers[2].Gm, 0.95);
        for (const InputRow& row : p.layers)
            EXPECT_EQ(row.ZmianaGamma, 1);
        EXPECT_EQ(p.recentSoilLayer, 1);
        EXPECT_EQ(p.recentSoilLayerNo, "1");
        // Standard section 30 fills the diameter text with 0.30; section 35, in the test on zeros,
        // leaves it empty.
        EXPECT_EQ(p.pileDiameter, f("0.30"));
        EXPECT_EQ(p.standardSection, 30);
        EXPECT_EQ(p.pileHeadZ, f("1.20"));
        EXPECT_EQ(p.pileHeadInFoundation, f("0.10"));
        // From friction "2 2". The second number, kept as text, is how many flag-and-value lines
        // follow. Flag 1 on the first line sets Tn to 12.5 on layer 0.
        EXPECT_EQ(p.negativeFriction, 1);
        EXPECT_EQ(p.negativeFrictionNo, "2");
        EXPECT_EQ(p.layers[0].Tn, 12.5);
        EXPECT_EQ(p.layers[0].ZmianaTn, 1);
        EXPECT_EQ(p.layers[1].Tn, std::nullopt);  // flag 0 keeps the normative value
        EXPECT_EQ(p.layers[1].ZmianaTn, std::nullopt);
        EXPECT_EQ(p.pileNoInFoundation, 3);
        EXPECT_EQ(p.interpolationLevel, 3);
        EXPECT_EQ(p.interpolationLevelZ, f("1.50"));
        EXPECT_EQ(p.pileGroup, 1);
        EXPECT_EQ(p.pileGroupDistance, f("1.80"));
        EXPECT_EQ(p.pileGroupLength, f("3.60"));
        EXPECT_EQ(p.pileGroupWidth, f("3.60"));
        EXPECT_EQ(p.pileGroupNo, "9");
        EXPECT_EQ(p.lengthRangeBegin, "5");
        EXPECT_EQ(p.lengthRangeEnd, "11");
        EXPECT_EQ(p.resultsScope, 3);
        EXPECT_TRUE(p.minNtRequired);
        EXPECT_FALSE(p.minNwRequired);
        EXPECT_EQ(p.minNtRequiredValue, f("1800.00"));
        EXPECT_EQ(p.minNwRequiredValue, "");
        // The state after every import.
        EXPECT_EQ(p.groundWater, 0);
        EXPECT_EQ(p.pileType, 2);
        EXPECT_EQ(p.pileTechnology, 1);
        EXPECT_TRUE(p.loadCapacityAnalysis);
        EXPECT_TRUE(opened.imported);
        EXPECT_TRUE(opened.restoreButtonVisible);
    }
}

// Spaces, a tab and CR before the line end must not carry the read on to the next record.
// Otherwise layer 0 would take that record's "2" as its factor.
TEST(RgmImport, EndsALayerRecordAtItsLineEvenAfterTrailingBlanks) {
    Rgm r;
    r.layers = "2\n1 8 2.50 0.45 17.50   \t\r\n2 13 6.00 0.30 21.00 1.10  \r\n";
    const Project p = Import(r.Text());
    ASSERT_EQ(p.layers.size(), 2u);
    EXPECT_EQ(p.layers[0].Gm, 1.0);
    EXPECT_EQ(p.layers[1].Nazwa, "Glina piaszczysta");
    EXPECT_EQ(p.layers[1].Gm, 1.1);
}

// Required numbers may continue on the next line, but the optional factor may not. Gm stays 1.0,
// although the next line starts with fill's "2".
TEST(RgmImport, TakesANumberFromTheNextLineWhereTheRecordGoesOn) {
    Rgm r;
    r.layers = "1\n1 8\n2.50 0.45\n17.50\n";
    r.group = "2 1.80 3.60\n3.60\n9\n";
    const Project p = Import(r.Text());
    EXPECT_EQ(p.layers[0].Gamma, 17.5);
    EXPECT_EQ(p.layers[0].Gm, 1.0);
    EXPECT_EQ(p.pileGroupNo, "9");
}

TEST(RgmImport, LeavesZerosAndUnknownChoicesOut) {
    Rgm r;
    r.layers = "1\n1 99 2.50 0.45 17.50\n";
    r.fill = "1 0\n";
    r.section = "35\n";
    r.friction = "1 0\n";  // no friction lines follow
    r.support = "4\n7 0\n";
    r.group = "1 0 0 0 0\n";
    r.range = "0 0 0\n";
    r.required = "0 0 0 0 0\n";
    r.whole = "1";
    const Project p = Import(r.Text(), ',');
    EXPECT_EQ(p.layers[0].Nazwa, std::nullopt);
    EXPECT_EQ(p.recentSoilLayer, 0);
    EXPECT_EQ(p.recentSoilLayerNo, "");
    EXPECT_EQ(p.pileDiameter, "");  // section 35 is no standard section
    EXPECT_EQ(p.standardSection, 0);
    EXPECT_EQ(p.pileType, 2);  // still the precast pile, driven
    EXPECT_EQ(p.pileTechnology, 1);
    EXPECT_EQ(p.negativeFriction, 0);
    EXPECT_EQ(p.negativeFrictionNo, "");
    EXPECT_EQ(p.pileNoInFoundation, std::nullopt);
    EXPECT_EQ(p.interpolationLevel, std::nullopt);
    EXPECT_EQ(p.interpolationLevelZ, "0,00");
    EXPECT_EQ(p.pileGroup, 0);
    EXPECT_EQ(p.pileGroupDistance, "");
    EXPECT_EQ(p.pileGroupNo, "");
    EXPECT_EQ(p.lengthRangeBegin, "");
    EXPECT_EQ(p.resultsScope, 1);
}

TEST(RgmImport, TheWholeProfileOptionUnchecksTheRequiredCapacityBoxes) {
    Rgm r;
    r.required = "0 1 1800 1 600\n";
    r.whole = "1\n";
    const Project p = Import(r.Text());
    EXPECT_EQ(p.resultsScope, 1);
    EXPECT_FALSE(p.minNtRequired);
    EXPECT_FALSE(p.minNwRequired);
    EXPECT_EQ(p.minNwRequiredValue, "600.00");
}

TEST(RgmImport, IgnoresNegativeFrictionLinesBeyondTheLastLayer) {
    Rgm r;
    r.layers = "1\n1 8 2.50 0.45 17.50\n";
    r.friction = "2 3\n1 10\n1 20\n1 30\n";
    const Project p = Import(r.Text());
    ASSERT_EQ(p.layers.size(), 1u);
    EXPECT_EQ(p.layers[0].Tn, 10.0);
    EXPECT_EQ(p.negativeFrictionNo, "3");
}

TEST(RgmImport, RefusesAMissingOrMalformedNumberAndNamesTheLine) {
    const std::string full = Rgm{}.Text();
    // Cut the file before each of its numbers in turn: every cut is refused.
    for (std::size_t cut = full.find('\n') + 1; cut < full.size(); ++cut) {
        if (full[cut] == ' ' || full[cut] == '\n' ||
            (cut > 0 && full[cut - 1] != ' ' && full[cut - 1] != '\n'))
            continue;
        EXPECT_NE(ErrorOf(full.substr(0, cut)).find("brakuje liczby"), std::string::npos)
            << "cut at " << cut;
    }
    Rgm r;
    r.head = "1.20\n0,10\n";
    EXPECT_NE(ErrorOf(r.Text()).find("wiersz 9: „0,10”"), std::string::npos) << ErrorOf(r.Text());
    r = Rgm{};
    r.layers = "1.5\n";
    EXPECT_NE(ErrorOf(r.Text()).find("wiersz 2: „1.5”"), std::string::npos) << ErrorOf(r.Text());
    // A count the fields cannot hold is refused where it stands, not when the run reads it.
    const std::pair<std::string Rgm::*, std::string> counts[] = {
        {&Rgm::group, "2 1.80 3.60 3.60 2222222220\n"},
        {&Rgm::fill, "2 -1\n"},
        {&Rgm::friction, "2 4294967297\n1 12.5\n0 8.0\n"},
    };
    // The member pointer swaps one section. 2222222220 is above the signed 32-bit maximum of
    // 2147483647, -1 is a negative count, and 4294967297 is 2^32 + 1, which would read as 1 if cut
    // to 32 bits.
    for (const auto& [item, text] : counts) {
        Rgm c;
        c.*item = text;
        EXPECT_NE(ErrorOf(c.Text()).find("nie jest poprawną liczbą"), std::string::npos)
            << text << ErrorOf(c.Text());
    }
    // The explicit length keeps the NUL, which a C-string literal would end on.
    r.layers = std::string("2\0x\n", 4);  // a NUL byte is shown, not an end of the message
    EXPECT_NE(ErrorOf(r.Text()).find("wiersz 2: „2\\x00x” nie jest poprawną liczbą"),
              std::string::npos)
        << ErrorOf(r.Text());
    EXPECT_NE(ErrorOf("").find("brakuje liczby"), std::string::npos);
}

TEST(RgmImport, RefusesAnAbsurdNumberOfLayers) {
    Rgm r;
    r.layers = "5000000000\n";
    EXPECT_NE(ErrorOf(r.Text()).find("przekracza"), std::string::npos) << ErrorOf(r.Text());
}

TEST(RgmImport, IsWhatOpeningAFileWithoutProgramNameDoes) {
    const OpenedProject viaOpen = ReadProject(Rgm{}.Text(), kFresh, '.');
    EXPECT_TRUE(viaOpen.imported);
    EXPECT_EQ(viaOpen.project.layers.size(), 3u);
}

}  // namespace
}  // namespace tervana
