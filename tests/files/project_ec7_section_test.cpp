// The settings of "Weryfikacja wg PN-EN 1997-1" in the project file: written only when they
// are not the defaults, read back exactly, refused with the item named when a value is bad.
#include "files/project_ec7_section.h"

#include <gtest/gtest.h>

#include "files/file_error.h"
#include "files/project_document.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "tests/files/project_fixture.h"

namespace tervana {
namespace {

const Project kStartup = NewProjectAtStartup(0.9, false);

Ec7Settings EverythingSet() {
    Ec7Settings s;
    s.enabled = true;
    s.gammaB = {1.2_d, true};
    s.gammaS = {1.10_d, true};  // the recommended value, claimed by the user
    s.gammaT = {1.15_d, true};
    s.gammaST = {1.25_d, true};
    s.gammaRd = {1.4_d, true};
    s.modelFactorNote = "załącznik krajowy; pale próbne brak";
    s.profileCount = 3;
    s.stiffStructure = true;
    s.xi3 = 1.45_d;
    s.xi4 = 1.175_d;
    s.loads = Ec7Loads::Characteristic;
    s.designCompression = 1250.5_d;
    s.permanentCompression = 800_d;
    s.variableCompression = 215.25_d;
    s.permanentTension = 0_d;
    s.variableTension = 120_d;
    s.gammaG = {1.2_d, true};
    s.gammaQ = {1.3_d, true};
    s.drag = Ec7Drag::InResistance;
    s.annexNote = "PN-EN 1997-1 z załącznikiem krajowym; projekt wykonawczy ";
    return s;
}

TEST(PalEc7Section, AProjectWithoutTheVerificationWritesNoSection) {
    for (char sep : {'.', ','}) {
        const std::string bytes = WriteProject(testing::FullProject(sep), {}, sep).bytes;
        EXPECT_EQ(bytes.find("EC7"), std::string::npos);
    }
}

TEST(PalEc7Section, ReadsBackEverySettingWithEitherSeparator) {
    Ec7Settings onlyAFactor;  // the mode off, but a factor the user's: kept for next time
    onlyAFactor.gammaST = {1.2_d, true};
    for (const Ec7Settings& settings : {EverythingSet(), onlyAFactor})
        for (char sep : {'.', ','}) {
            Project p = testing::FullProject(sep);
            p.ec7 = settings;
            const std::string bytes = WriteProject(p, {}, sep).bytes;
            ASSERT_NE(bytes.find("[EC7]\r\n"), std::string::npos);
            const OpenedProject opened = ReadProject(bytes, kStartup, sep);
            EXPECT_EQ(opened.project.ec7, settings) << "separator " << sep;
            EXPECT_TRUE(opened.missingKeys.empty());
        }
}

// ξ3 and ξ4 are written only when typed, after the stiff structure's flag; a file without
// them takes table A.10, as every file did before they could be typed.
TEST(PalEc7Section, WritesATypedXiOnlyAndReadsItBack) {
    Project p = NewProjectAtStartup(0.9, false);
    p.ec7.enabled = true;
    EXPECT_EQ(WriteProject(p, {}, ',').bytes.find("EC7_XI"), std::string::npos);
    p.ec7.xi4 = 1.1_d;
    const std::string bytes = WriteProject(p, {}, ',').bytes;
    EXPECT_NE(bytes.find("EC7_STIFF_STRUCTURE=0\r\nEC7_XI4=1.1\r\nEC7_LOADS=1\r\n"),
              std::string::npos);
    EXPECT_EQ(bytes.find("EC7_XI3"), std::string::npos);
    const Ec7Settings read = ReadProject(bytes, kStartup, ',').project.ec7;
    EXPECT_FALSE(read.xi3.has_value());
    ASSERT_TRUE(read.xi4.has_value());
    EXPECT_EQ(*read.xi4, 1.1_d);
    EXPECT_EQ(read, p.ec7);
}

// Blanks around a number, a flag or a choice are no part of it, as in the other sections; the
// note keeps its blanks.
TEST(PalEc7Section, ReadsEveryValueWithBlanksAroundItAlike) {
    const std::string file =
        WriteProject(NewProjectAtStartup(0.9, false), {}, '.').bytes +
        "[EC7]\r\nEC7_VERIFICATION= 1 \r\nEC7_GAMMA_B= 1.25 \r\nEC7_GAMMA_B_USER=\t1\r\n"
        "EC7_PROFILES= 2 \r\nEC7_STIFF_STRUCTURE= 1\r\nEC7_XI3= 1,45 \r\nEC7_LOADS=2 \r\n"
        "EC7_GK= 800 \r\nEC7_QK=   \r\nEC7_DRAG=\t2\r\nEC7_MODEL_FACTOR_NOTE= pale próbne \r\n";
    const Ec7Settings read = ReadProject(file, kStartup, '.').project.ec7;
    Ec7Settings expected;
    expected.enabled = true;
    expected.gammaB = {1.25_d, true};
    expected.profileCount = 2;
    expected.stiffStructure = true;
    expected.xi3 = 1.45_d;
    expected.loads = Ec7Loads::Characteristic;
    expected.permanentCompression = 800_d;
    expected.drag = Ec7Drag::InResistance;
    expected.modelFactorNote = " pale próbne ";
    EXPECT_EQ(read, expected);
}

// A factor that differs from the recommended one is the user's even without its flag, as the
// verification names its source: the form's unchanged OK gives back the settings read, and the
// project is not modified by it.
TEST(PalEc7Section, AFactorWithoutItsFlagIsTheUsersWhenItDiffersFromTheRecommended) {
    const std::string file = WriteProject(NewProjectAtStartup(0.9, false), {}, '.').bytes +
                             "[EC7]\r\nEC7_GAMMA_B=1.25\r\nEC7_GAMMA_S=1.10\r\n"
                             "EC7_GAMMA_RD=1.3\r\nEC7_GAMMA_RD_USER=0\r\n";
    const Ec7Settings read = ReadProject(file, kStartup, '.').project.ec7;
    EXPECT_EQ(read.gammaB, (Ec7Factor{1.25_d, true}));
    EXPECT_EQ(read.gammaS, (Ec7Factor{1.10_d, false}));
    EXPECT_EQ(read.gammaRd, (Ec7Factor{1.3_d, true}));
}

TEST(PalEc7Section, StandsAfterTheResultsWithDecimalsAsTyped) {
    Project p = NewProjectAtStartup(0.9, false);
    p.ec7.enabled = true;
    p.ec7.designCompression = 1250.5_d;
    const std::string bytes = WriteProject(p, {}, ',').bytes;
    const std::string expected =
        "RESULTS_LOAD_CAPACITY_ANALYSIS=0\r\n"
        "[EC7]\r\n"
        "EC7_VERIFICATION=1\r\n"
        "EC7_GAMMA_B=1.1\r\nEC7_GAMMA_B_USER=0\r\n"
        "EC7_GAMMA_S=1.1\r\nEC7_GAMMA_S_USER=0\r\n"
        "EC7_GAMMA_T=1.1\r\nEC7_GAMMA_T_USER=0\r\n"
        "EC7_GAMMA_ST=1.15\r\nEC7_GAMMA_ST_USER=0\r\n"
        "EC7_GAMMA_RD=1\r\nEC7_GAMMA_RD_USER=0\r\n"
        "EC7_GAMMA_G=1.35\r\nEC7_GAMMA_G_USER=0\r\n"
        "EC7_GAMMA_Q=1.5\r\nEC7_GAMMA_Q_USER=0\r\n"
        "EC7_MODEL_FACTOR_NOTE=\r\n"
        "EC7_PROFILES=1\r\n"
        "EC7_STIFF_STRUCTURE=0\r\n"
        "EC7_LOADS=1\r\n"
        "EC7_FCD=1250.5\r\nEC7_FTD=\r\nEC7_GK=\r\nEC7_QK=\r\nEC7_GTK=\r\nEC7_QTK=\r\n"
        "EC7_DRAG=1\r\n";
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(bytes.substr(bytes.size() - expected.size()), expected);
}

// The annex or project note is written only when named, after every key a file had before it:
// a project without one, read and written back, keeps its bytes; one with a note gets it back
// as typed, blanks kept, and a note alone (the mode off) is kept for next time.
TEST(PalEc7Section, TheAnnexNoteIsWrittenLastOnlyWhenNamed) {
    Project p = NewProjectAtStartup(0.9, false);
    p.ec7.enabled = true;
    p.ec7.designCompression = 900_d;
    const std::string without = WriteProject(p, {}, ',').bytes;
    EXPECT_EQ(without.find("EC7_ANNEX_NOTE"), std::string::npos);
    const Project readWithout = ReadProject(without, kStartup, ',').project;
    EXPECT_EQ(readWithout.ec7.annexNote, "");
    EXPECT_EQ(WriteProject(readWithout, {}, ',').bytes, without);

    p.ec7.annexNote = " załącznik krajowy NA; uwaga projektu 7/2026 ";
    const std::string with = WriteProject(p, {}, ',').bytes;
    // The file's bytes are those of the project without a note, then the note's line
    // (Windows-1250 holds every letter of it: compared through the reader).
    ASSERT_GT(with.size(), without.size());
    EXPECT_EQ(with.substr(0, without.size()), without);
    EXPECT_EQ(with.substr(without.size(), 16), "EC7_ANNEX_NOTE= ");
    EXPECT_EQ(ReadProject(with, kStartup, ',').project.ec7, p.ec7);
    EXPECT_EQ(WriteProject(ReadProject(with, kStartup, ',').project, {}, ',').bytes, with);

    Project noteOnly = NewProjectAtStartup(0.9, false);
    noteOnly.ec7.annexNote = "NA";
    const std::string kept = WriteProject(noteOnly, {}, '.').bytes;
    EXPECT_NE(kept.find("[EC7]\r\nEC7_VERIFICATION=0\r\n"), std::string::npos);
    EXPECT_EQ(kept.substr(kept.size() - 19), "EC7_ANNEX_NOTE=NA\r\n");
    EXPECT_EQ(ReadProject(kept, kStartup, '.').project.ec7, noteOnly.ec7);
}

TEST(PalEc7Section, AnIncompleteSectionKeepsTheDefaultsAndIsNoCutFile) {
    const std::string file =
        WriteProject(NewProjectAtStartup(0.9, false), {}, '.').bytes +
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_RD=1,3\r\nEC7_FTD=45.5\r\n";
    const OpenedProject opened = ReadProject(file, kStartup, '.');
    Ec7Settings expected;
    expected.enabled = true;
    expected.gammaRd = {1.3_d, true};
    expected.designTension = 45.5_d;
    EXPECT_EQ(opened.project.ec7, expected);
    EXPECT_TRUE(opened.missingKeys.empty());
}

TEST(PalEc7Section, RefusesABadValueNamingTheItem) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"EC7_GAMMA_B=1.1x",
         "Plik zawiera błędną wartość: współczynnik częściowy γb („1.1x” nie jest liczbą)."},
        {"EC7_FCD=1e9999",
         "Plik zawiera błędną wartość: obciążenie obliczeniowe wciskające Fc,d („1e9999” nie "
         "jest liczbą)."},
        {"EC7_PROFILES=0",
         "Plik zawiera błędną wartość: liczba profili badań podłoża n („0” nie jest liczbą "
         "całkowitą od 1 do 1000)."},
        {"EC7_DRAG=3",
         "Plik zawiera błędną wartość: sposób uwzględnienia tarcia negatywnego („3” nie jest "
         "liczbą całkowitą od 1 do 2)."},
        {"EC7_VERIFICATION=tak",
         "Plik zawiera błędną wartość: weryfikacja wg PN-EN 1997-1 („tak” nie jest liczbą "
         "całkowitą od 0 do 1)."},
        // A factor no field could show is refused by name, not shown with 20 digits.
        {"EC7_GAMMA_B=99999999999999999999",
         "Plik zawiera błędną wartość: współczynnik częściowy γb („99999999999999999999” jest "
         "większe od 10)."},
        {"EC7_GAMMA_Q= 10.01",
         "Plik zawiera błędną wartość: współczynnik częściowy γQ („ 10.01” jest większe od 10)."},
        {"EC7_XI3=abc",
         "Plik zawiera błędną wartość: współczynnik korelacyjny ξ3 („abc” nie jest liczbą)."},
        {"EC7_XI4=11",
         "Plik zawiera błędną wartość: współczynnik korelacyjny ξ4 („11” jest większe od 10)."},
        {"EC7_PROFILES= 2x",
         "Plik zawiera błędną wartość: liczba profili badań podłoża n („ 2x” nie jest liczbą "
         "całkowitą od 1 do 1000)."},
    };
    const std::string base = WriteProject(NewProjectAtStartup(0.9, false), {}, '.').bytes;
    for (const auto& c : cases) {
        try {
            ReadProject(base + "[EC7]\r\n" + c.line + "\r\n", kStartup, '.');
            ADD_FAILURE() << c.line;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The section is written only when it is not the defaults: a saved verification that the
// project turned back to the defaults writes no key at all, and is still a change to save.
TEST(PalEc7Section, TurningItBackToTheDefaultsIsAChange) {
    Project on = testing::FullProject(',');
    on.ec7 = EverythingSet();
    const std::string saved = WriteProject(on, {}, ',').bytes;
    EXPECT_FALSE(IsModified(on, {}, saved, kStartup, ','));
    Project off = on;
    off.ec7 = Ec7Settings{};
    EXPECT_TRUE(IsModified(off, {}, saved, kStartup, ','));
    Project changed = on;
    changed.ec7.gammaB.value = 1.3_d;
    EXPECT_TRUE(IsModified(changed, {}, saved, kStartup, ','));
    // A section of defaults typed into a file opens as no verification: nothing to save.
    const std::string plain = WriteProject(off, {}, ',').bytes;
    EXPECT_FALSE(IsModified(off, {}, plain + "[EC7]\r\nEC7_VERIFICATION=0\r\n", kStartup, ','));
}

}  // namespace
}  // namespace tervana
