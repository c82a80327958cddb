// What names a calculation sheet and how its text form is laid out: the project file by its
// name and the digest of its bytes, a word when the calculated inputs are not what the file
// holds, the typed levels of its data as the run read them, and the margin column in one place
// whatever the length of a line.
#include "reports/sheet/calculation_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>

#include "files/disk.h"
#include "files/sha256.h"
#include "tests/example_calculation.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

TEST(SheetIdentity, NamesTheFileByItsDigestAndSaysWhenTheInputsAreNotItsOwn) {
    testing::TempFolder dir;
    const std::filesystem::path file = dir / "hala.pal";
    std::filesystem::copy_file(std::string(TERVANA_EXAMPLES_DIR) + "/pal-prefabrykowany-40.pal",
                               file);
    const auto c = testing::CalculateExample("pal-prefabrykowany-40.pal");
    const auto now = std::chrono::system_clock::now();

    const SheetIdentity saved = IdentifySheet(file, c.project, '.', now);
    EXPECT_EQ(saved.fileName, "hala.pal");
    EXPECT_EQ(saved.sha256, Sha256Hex(ReadFileBytes(file)));
    EXPECT_FALSE(saved.changedSinceSaved);
    EXPECT_TRUE(
        std::regex_match(saved.madeAt, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}")));

    Project edited = c.project;
    edited.pileHeadZ = "1.60";
    EXPECT_TRUE(IdentifySheet(file, edited, '.', now).changedSinceSaved);

    const SheetIdentity never = IdentifySheet({}, c.project, '.', now);
    EXPECT_TRUE(never.fileName.empty());
    EXPECT_TRUE(never.sha256.empty());

    std::filesystem::remove(file);  // gone since: the sheet cannot be tied to it
    const SheetIdentity gone = IdentifySheet(file, c.project, '.', now);
    EXPECT_EQ(gone.fileName, "hala.pal");
    EXPECT_TRUE(gone.sha256.empty());
    EXPECT_TRUE(gone.changedSinceSaved);
}

// A file that stored its normative values as 0 holds the inputs the run took from the tables:
// nothing the user typed differs. A value typed in place of the tables' one still counts.
TEST(SheetIdentity, NormativeValuesRefreshedFromTheTablesAreNoChange) {
    testing::TempFolder dir;
    const std::filesystem::path file = dir / "zera.pal";
    const std::string original =
        ReadFileBytes(std::string(TERVANA_EXAMPLES_DIR) + "/pal-prefabrykowany-40.pal");
    const std::string zeros = std::regex_replace(
        original, std::regex("(LAYER[0-9]+_(Q|T|Tn|GAM|GAM_P|Sp|Ss|Sw))=[0-9.]+"), "$1=0.00");
    ASSERT_NE(zeros, original);
    WriteFileAtomically(file, zeros);
    const auto c = testing::CalculateExample("pal-prefabrykowany-40.pal");
    const auto now = std::chrono::system_clock::now();
    EXPECT_FALSE(IdentifySheet(file, c.project, '.', now).changedSinceSaved);

    Project own = c.project;
    own.layers[0].Q = 1000.0;
    own.layers[0].ZmianaQ = 1;
    EXPECT_TRUE(IdentifySheet(file, own, '.', now).changedSinceSaved);
}

TEST(SheetIdentity, TheSheetSaysWhatNamesIt) {
    const auto c = testing::CalculateExample("pal-prefabrykowany-40.pal");
    CalculationTrace trace;
    const CalculationResult traced = RunCalculation(c.project, '.', &trace);
    const auto row = LastListedRow(traced);
    ASSERT_TRUE(row);
    SheetIdentity id{"hala.pal", std::string(64, 'a'), true, "2025-03-14 09:26"};
    const std::string text =
        CalculationSheetText(BuildCalculationSheet(c.project, traced, trace, *row, '.', id));
    for (const char* line : {"Plik projektu: hala.pal\n", "SHA-256 pliku: aaaa",
                             "Uwaga: dane projektu zmieniono po zapisie pliku",
                             "Data i godzina sporządzenia arkusza: 2025-03-14 09:26\n",
                             "Program: Tervana Molvik 3.0\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    id = {};
    const std::string unsaved =
        CalculationSheetText(BuildCalculationSheet(c.project, traced, trace, *row, '.', id));
    EXPECT_NE(unsaved.find("Plik projektu: projekt nie został zapisany w pliku"),
              std::string::npos);
    EXPECT_EQ(unsaved.find("SHA-256"), std::string::npos);
}

// With the decimal comma only the sheet's numbers take it: the program's version, the file's
// name and the user's title stay as they are written ("3,0" and "hala-2,1.pal" were printed).
TEST(SheetIdentity, KeepsTheVersionTheFileNameAndTheTitleAsWrittenWithTheDecimalComma) {
    auto c = testing::CalculateExample("pal-prefabrykowany-40.pal", ',');
    c.project.fileTitle = "Hala 2.5 - oś 3.1";
    CalculationTrace trace;
    const CalculationResult traced = RunCalculation(c.project, ',', &trace);
    const auto row = LastListedRow(traced);
    ASSERT_TRUE(row);
    const SheetIdentity id{"hala-2.1.pal", "", false, "2025-03-14 09:26"};
    const std::vector<SheetLine> lines =
        BuildCalculationSheet(c.project, traced, trace, *row, ',', id);
    const std::string text = CalculationSheetText(lines);
    for (const char* line : {"Plik projektu: hala-2.1.pal\n", "Program: Tervana Molvik 3.0\n",
                             "Tytuł obliczeń: Hala 2.5 - oś 3.1\n", "Lc = 14,00 m"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const auto header = std::find_if(lines.begin(), lines.end(), [](const SheetLine& l) {
        return l.kind == SheetLine::Kind::PageHeader;
    });
    ASSERT_NE(header, lines.end());
    EXPECT_EQ(header->text, "hala-2.1.pal, Lc = 14,00 m");
}

std::size_t Width(const std::string& s) {
    std::size_t n = 0;
    for (char ch : s)
        n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

// The ground level and the user pile's lu are texts no stage computes with: each is printed
// as the run read it, and one that is no number (a sign still being typed, in a field the
// constant shaft leaves unused) leaves its line out rather than failing the sheet.
TEST(CalculationSheetData, PrintsTheGroundLevelAndLuAsTheRunReadThem) {
    struct Case {
        const char* ground;
        const char* lu;
        const char* groundLine;  // nullptr: no such line
        const char* luLine;
    } cases[] = {
        {"140.5", "1.6", "Poziom terenu: 140.50 m npm", "pala użytkownika lu: 1.60 m"},
        {"-", "-", nullptr, nullptr},
        {"", "", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        auto c = testing::CalculateExample("pal-uzytkownika-poszerzony.pal");
        c.project.groundLevel = k.ground;
        c.project.userPile.shaftVariable = 0;
        c.project.userPile.frictionReductionLength = k.lu;
        CalculationTrace trace;
        const CalculationOutcome run = Calculate(c.project, '.', &trace);
        ASSERT_TRUE(run.ran) << k.lu;
        std::string text;
        for (const SheetLine& line :
             BuildCalculationSheet(c.project, run.result, trace, 0, '.', SheetIdentity{}))
            text += line.text + "\n";
        const auto has = [&](const char* line) { return text.find(line) != std::string::npos; };
        EXPECT_EQ(has("Poziom terenu:"), k.groundLine != nullptr) << k.ground;
        EXPECT_EQ(has(" lu: "), k.luLine != nullptr) << k.lu;
        if (k.groundLine) {
            EXPECT_TRUE(has(k.groundLine)) << text;
        }
        if (k.luLine) {
            EXPECT_TRUE(has(k.luLine)) << text;
        }
    }
}

TEST(CalculationSheetText, KeepsTheMarginColumnInOnePlace) {
    const std::vector<SheetLine> lines = {
        {SheetLine::Kind::Title, "Arkusz", {}},
        {SheetLine::Kind::PageHeader, "hala.pal, Lc = 6.00 m", {}},
        {SheetLine::Kind::Heading, "1. Opór", {}},
        {SheetLine::Kind::Formula, "qr = 1·2 = 2 kPa", "PN-83/B-02482, p. 2.2.4"},
        {SheetLine::Kind::Formula, "Ns = Σ Ns,i = " + std::string(120, '1') + " = 1 kN",
         "PN-83/B-02482, p. 2.2.1.a"},
        {SheetLine::Kind::Text, "ąęółśżźćń", "PN-83/B-02482, tabl. 1"},
        {SheetLine::Kind::Signatures, "Opracował:|Sprawdził:", {}},
    };
    const std::string text = CalculationSheetText(lines);
    EXPECT_EQ(text.find("hala.pal"), std::string::npos);  // the page header is the PDF's
    std::istringstream in(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    int margins = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t bar = rows[i].find("│");
        if (bar == std::string::npos)
            continue;
        ++margins;
        EXPECT_EQ(Width(rows[i].substr(0, bar)), 100u) << rows[i];
        // A line too long for the column has its reference on the line below it.
        if (rows[i].find_first_not_of(' ') == bar)
            EXPECT_NE(rows[i - 1].find(std::string(120, '1')), std::string::npos);
    }
    EXPECT_EQ(margins, 3);
    EXPECT_NE(text.find("Opracował: ....."), std::string::npos);
    EXPECT_NE(text.find("Sprawdził: ....."), std::string::npos);
}

}  // namespace
}  // namespace tervana
