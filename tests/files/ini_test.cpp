/*
 * Checks the Windows-1250 conversion and the INI reader and writer built on it. Conversion must
 * keep every byte and Polish letter through a round trip, and must flag anything the code page
 * cannot hold. ParseIni turns file bytes into an IniDocument of UTF-8 text with case-insensitive
 * lookup, passes over malformed lines, and throws FileError naming the line for an oversized line
 * or file. WriteIni writes with CRLF and reports which keys lost characters.
 */
#include "files/ini.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/cp1250.h"
#include "files/file_error.h"

namespace tervana {
namespace {

TEST(Cp1250, EveryPolishLetterAndEveryByteSurvivesReadingAndWriting) {
    const std::string polish = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ „cytat” – €";
    bool lossy = false;
    const std::string bytes = Utf8ToCp1250(polish, lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(bytes,
              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF "
              "\x84"
              "cytat\x94 \x96 \x80");
    EXPECT_EQ(Cp1250ToUtf8(bytes), polish);

    std::string all;
    // All 256 byte values, the undefined ones included, must come back unchanged and unflagged, so
    // reading maps each byte to something writing can reverse.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all), lossy), all);
    EXPECT_FALSE(lossy);
}

TEST(Cp1250, WritesAQuestionMarkForWhatTheCodePageLacksAndSaysSo) {
    struct Case {
        std::string utf8, bytes;
    } cases[] = {
        {"Ø 0.5 m", "? 0.5 m"},      // Ø is not in Windows-1250
        {"pal \xE2\x82", "pal ??"},  // a cut UTF-8 sequence
        {"a\xC0\xAF"
         "b",
         "a??b"},                     // an overlong encoding
        {"\xF0\x9F\x98\x80!", "?!"},  // outside the basic plane
    };
    // Note the count of question marks: a cut or overlong sequence gives one per byte, while a
    // whole character beyond the basic plane gives one.
    for (const auto& c : cases) {
        bool lossy = false;
        EXPECT_EQ(Utf8ToCp1250(c.utf8, lossy), c.bytes) << c.utf8;
        EXPECT_TRUE(lossy) << c.utf8;
    }
}

TEST(IniReading, ReadsSectionsAndKeysWithLfOrCrLfLines) {
    for (const char* eol : {"\n", "\r\n"}) {
        const std::string e = eol;
        const IniDocument d = ParseIni("[MAIN]" + e + "A=1" + e + "title=Pale \xB3\xB9ka" + e +
                                       "[GROUND]" + e + "A=2" + e + "B=" + e);
        EXPECT_EQ(d.Get("MAIN", "A"), "1");
        EXPECT_EQ(d.Get("MAIN", "title"), "Pale łąka");
        EXPECT_EQ(d.Get("GROUND", "A"), "2");
        // Find tells a present empty value (a pointer to "") from an absent key (nullptr); the
        // ASSERT guards the dereference below.
        ASSERT_NE(d.Find("GROUND", "B"), nullptr);
        EXPECT_EQ(*d.Find("GROUND", "B"), "");
        EXPECT_EQ(d.Find("GROUND", "C"), nullptr);
        EXPECT_EQ(d.Find("PILE", "A"), nullptr);
    }
}

TEST(IniReading, IsForgivingAboutWhatTheWindowsFunctionsForgive) {
    const IniDocument d = ParseIni(
        "ORPHAN=before any section\r\n"
        "  [Main] \r\n"
        "no equals sign here\r\n"
        "=empty key\r\n"
        " Key One =  value with blanks \r\n"
        "key one=second occurrence\r\n"
        "eq=a=b\r\n"
        "[OTHER]\r\n"
        "x=1\r\n"
        "[main]\r\n"
        "late=continues the first MAIN\r\n");
    // The key before any section is dropped; names lose surrounding blanks and match in any case;
    // the value keeps its blanks after the first '='; the first spelling of a key wins; [main]
    // continues MAIN.
    EXPECT_EQ(d.Find("", "ORPHAN"), nullptr);
    EXPECT_EQ(d.Get("MAIN", "KEY ONE"), "  value with blanks ");
    EXPECT_EQ(d.Get("MAIN", "eq"), "a=b");
    EXPECT_EQ(d.Get("MAIN", "late"), "continues the first MAIN");
    ASSERT_EQ(d.Sections().size(), 2u);
    // MAIN and OTHER are the two sections, and MAIN holds Key One, eq and late, since lines
    // without '=' or with an empty key add nothing.
    EXPECT_EQ(d.Sections()[0].entries.size(), 3u);
}

TEST(IniReading, RefusesAFileOrALineBeyondTheLimits) {
    // "FILE_TITLE=" is 11 bytes, so this line is 11 over the limit; the next one, 11 +
    // kMaxLineBytes - 12, is one byte under it.
    const std::string longLine = "[MAIN]\nFILE_TITLE=" + std::string(kMaxLineBytes, 'x') + "\n";
    EXPECT_THROW(ParseIni(longLine), FileError);
    EXPECT_NO_THROW(ParseIni("[MAIN]\nFILE_TITLE=" + std::string(kMaxLineBytes - 12, 'x')));
    EXPECT_THROW(ParseIni(std::string(kMaxFileBytes + 1, '\n')), FileError);
    try {
        // The long line comes after [MAIN] and an empty line, so the message must number it 3.
        ParseIni("[MAIN]\n\n" + std::string(kMaxLineBytes + 1, 'x'));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Wiersz 3"), std::string::npos) << e.what();
    }
}

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const IniSection& s) {
    Entries entries;
    for (const IniEntry& e : s.entries)
        entries.emplace_back(e.key, e.value);
    return entries;
}

TEST(IniReading, ReadsEveryByteOfTheCodePageInNamesKeysAndValues) {
    // Polish letters, a no-break space beside the "=" and the blanks (it is no blank), and
    // the five bytes the code page leaves undefined.
    const IniDocument d = ParseIni(
        "[Grunt \xB3\xB9ka]\r\n"
        "Klucz \xEA\xA0= warto\x9C\xE6 \xA0\r\n"
        "\x81\x83=\x88\x90\x98\n"
        "\xA0[X]=1\r\n"
        "ascii=plain\r\n");
    // The line starting with the no-break byte is a key, not a section, because that byte is no
    // blank, so one section holds all four entries.
    ASSERT_EQ(d.Sections().size(), 1u);
    EXPECT_EQ(d.Sections()[0].name, "Grunt łąka");
    EXPECT_EQ(EntriesOf(d.Sections()[0]), (Entries{
                                              {"Klucz ę\u00A0", " wartość \u00A0"},
                                              {"\u0081\u0083", "\u0088\u0090\u0098"},
                                              {"\u00A0[X]", "1"},
                                              {"ascii", "plain"},
                                          }));
    EXPECT_EQ(d.Get("grunt łąka", "ASCII"), "plain");
    // A single such byte anywhere in the file: the file is read eight bytes a step.
    for (std::size_t at = 0; at <= 17; ++at) {
        // The prefix "[S]\nk=" is six bytes, so the converted byte lands at every offset from 6 to
        // 23.
        const std::string pad(at, 'x');
        EXPECT_EQ(ParseIni("[S]\nk=" + pad + "\xB3").Get("S", "k"), pad + "ł") << at;
    }
}

TEST(IniReading, MeasuresTheLineLimitInTheFilesOwnBytes) {
    // Each of these bytes becomes two in memory: the line is at the limit, not beyond it.
    const std::string atLimit = "A=" + std::string(kMaxLineBytes - 2, '\xB3');
    // "A=" plus kMaxLineBytes - 2 bytes is exactly the limit in file bytes, and it is accepted
    // although it nearly doubles once converted.
    const IniDocument d = ParseIni("[MAIN]\n" + atLimit + "\nB=2\n");
    EXPECT_EQ(d.Get("MAIN", "A").size(), 2 * (kMaxLineBytes - 2));
    EXPECT_EQ(d.Get("MAIN", "B"), "2");
    try {
        // An earlier line holding a converted byte must not shift the count: the line one byte
        // over the limit is still reported as the third.
        ParseIni("[MAIN]\nA=\xB3\n" + atLimit + "x\nB=2\n");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Wiersz 3"), std::string::npos) << e.what();
    }
}

TEST(IniReading, PlacesASectionWhereItsFirstKeyStands) {
    // A section without keys is left out; a repeated one, in any case, goes on with the
    // first, where a key it repeats is ignored.
    const IniDocument d = ParseIni("[A]\n[B]\nx=1\n[a]\ny=2\n[C]\nno key\n[b]\nz=3\nX=4\n");
    // [A] and [C] bring no key and vanish; [a] is the next to bring one after B, so it comes
    // second under its own spelling; [b] adds z to B and drops X=4 as a repeat of x.
    ASSERT_EQ(d.Sections().size(), 2u);
    EXPECT_EQ(d.Sections()[0].name, "B");
    EXPECT_EQ(EntriesOf(d.Sections()[0]), (Entries{{"x", "1"}, {"z", "3"}}));
    EXPECT_EQ(d.Sections()[1].name, "a");
    EXPECT_EQ(EntriesOf(d.Sections()[1]), (Entries{{"y", "2"}}));
}

TEST(IniReading, ALookupFromAnyPositionFindsWhatAPlainLookupFinds) {
    const IniDocument d = ParseIni(
        "[S]\nKey=1\nkey2=2\nKEY3=3\nkey=repeated\nLayer1_Z=4\nLAYER1_z=repeated\n"
        "[T]\nKey=other section\n");
    const std::size_t s = *d.SectionIndex("s");
    const std::vector<std::string> asked = {"Key",      "key",      "KEY2",    "key3", "Layer1_Z",
                                            "layer1_z", "LAYER1_Z", "Missing", "",     "Key=1"};
    for (std::size_t start = 0; start <= 5; ++start)  // past the four keys too
        for (const std::string& key : asked) {
            // The section holds four keys, so starts 0 to 5 include positions past the end;
            // whatever the hint, the answer must match Find.
            std::size_t hint = start;
            EXPECT_EQ(d.FindIn(s, key, hint), d.Find("S", key)) << key << " from " << start;
        }
    // One position carried along, as a reader does: in the file's order, backwards, and
    // back and forth.
    for (const std::vector<std::size_t>& order :
         std::vector<std::vector<std::size_t>>{{0, 2, 3, 4, 7}, {7, 4, 3, 2, 0}, {4, 0, 6, 1, 5}}) {
        // The same hint is passed for each question in turn, as a reader carrying a position
        // would.
        std::size_t hint = 0;
        for (std::size_t i : order)
            EXPECT_EQ(d.FindIn(s, asked[i], hint), d.Find("S", asked[i])) << asked[i];
    }
}

TEST(IniWriting, WritesSectionsAndKeysInOrderWithCrLf) {
    IniDocument d;
    d.Set("MAIN", "B", "2");
    d.Set("GROUND", "X", "");
    d.Set("MAIN", "A", "ł");
    d.Set("main", "b", "3");  // replaces B where it stands
    const IniBytes out = WriteIni(d);
    // Section and key keep their first spellings, and the value is written in the code page.
    EXPECT_EQ(out.bytes, "[MAIN]\r\nB=3\r\nA=\xB3\r\n[GROUND]\r\nX=\r\n");
    EXPECT_TRUE(out.lossyKeys.empty());
}

TEST(IniWriting, ReportsTheKeysWhoseValuesLostCharacters) {
    IniDocument d;
    d.Set("MAIN", "FILE_TITLE", "Pal Ø 0.5\nsecond line");
    d.Set("MAIN", "GROUND_LEVEL", "1.00");
    const IniBytes out = WriteIni(d);
    EXPECT_EQ(out.bytes, "[MAIN]\r\nFILE_TITLE=Pal ? 0.5 second line\r\nGROUND_LEVEL=1.00\r\n");
    EXPECT_EQ(out.lossyKeys, std::vector<std::string>{"FILE_TITLE"});
}

TEST(IniWholeNumber, ReadsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    } cases[] = {
        {"3", 3},
        {" 12 ", 12},
        {"-2", -2},
        {"+4", 4},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999999", 9223372036854775807LL},
    };
    // Surrounding blanks and a sign are accepted; a fraction, trailing text or nothing gives no
    // value; an oversized number clamps to the largest long long.
    for (const auto& c : cases)
        EXPECT_EQ(IniWholeNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tervana

// The characters a text loses in the file, each once, for the message that names them.
TEST(Cp1250, NamesTheCharactersTheCodePageLacksOnce) {
    // Each character is listed once, in the order it first appears; the dash and Polish letters
    // are in the code page.
    EXPECT_EQ(tervana::CharactersOutsideCp1250("Ø600 ≥1200 kN, Ø800 ≥900 kN – żółć"),
              (std::vector<std::string>{"Ø", "≥"}));
    EXPECT_TRUE(tervana::CharactersOutsideCp1250("Hala – łożysko żółwia").empty());
}
