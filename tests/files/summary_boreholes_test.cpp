// "Zestawienie projektów" as one pile in several boreholes: only projects of the same pile are
// verified together.
#include "files/summary_boreholes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/disk.h"

namespace tervana {
namespace {

// Reads an example project as raw bytes from the examples folder whose path is fixed when the
// tests are built, so each case starts from the unchanged file.
std::string Example(const char* name) {
    return ReadFileBytes(std::filesystem::path(TERVANA_EXAMPLES_DIR) / name);
}

// The example with `key` given `value` (the line "key=" and its old value replaced).
std::string WithKey(std::string bytes, const std::string& key, const std::string& value) {
    // The search includes the preceding "\n", so the key matches only at a line start and never as
    // the tail of a longer key such as "X_PILE_GROUP_NO".
    const std::size_t at = bytes.find("\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    // The old value runs up to the next '\r', which relies on the example files ending lines with
    // CR LF; replacing from at + 1 keeps the "\n" in place. For "\nK=1\r\n" the replaced span is
    // "K=1".
    const std::size_t end = bytes.find('\r', at + 1);
    bytes.replace(at + 1, end - at - 1, key + "=" + value);
    return bytes;
}

// Every row must carry EC7 resistances, since the same-pile check compares them; on failure the
// row's message is printed with the file name.
SummaryRow Summarized(const char* file, const std::string& bytes) {
    SummaryRow row = SummarizeProjectBytes(file, bytes, NewProjectAtStartup(0.9, false), ',', true);
    EXPECT_TRUE(row.ec7Resistances.has_value()) << file << ": " << row.message;
    return row;
}

// Two projects that differ in one thing the resistance of the pile depends on are refused,
// by that thing; two boreholes of one pile (a layer's ID/IL apart) are taken.
TEST(SummaryBoreholes, RefusesPilesThatDifferInAnyItemOfTheirResistanceNamingIt) {
    struct Case {
        const char* example;
        const char* key;
        const char* value;
        // A null item means the changed project must still count as the same pile and be accepted.
        const char* item;  // nullptr: the same pile
    };
    const Case cases[] = {
        {"prefabrykowany-poszerzony-nasyp.pal", "LAYER1_IDIL", "0.45", nullptr},
        {"prefabrykowany-poszerzony-nasyp.pal", "PILE_EXPANDED_DIAMETER", "0.80",
         "zastępcza średnica podstawy pala: 0,677 i 0,903"},
        {"prefabrykowany-poszerzony-nasyp.pal", "PILE_WITH_EXPANDED_BASE", "0",
         "poszerzona podstawa: tak i nie"},
        {"prefabrykowany-poszerzony-nasyp.pal", "PILE_HEAD_IN_FOUNDATION", "0.30",
         "długość pala w zwieńczeniu: 0,100 i 0,300"},
        {"prefabrykowany-poszerzony-nasyp.pal", "PILE_NO_IN_FOUNDATION", "1",
         "współczynnik m: 0,900 i 0,700"},
        {"grupa-cfa-torf.pal", "PILE_GROUP_NO", "4", "liczba pali w grupie: 9 i 4"},
        {"grupa-cfa-torf.pal", "PILE_GROUP_DISTANCE", "2.00",
         "rozstaw osiowy pali: 1,800 i 2,000"},
        {"grupa-cfa-torf.pal", "PILE_GROUP_LENGTH", "4.00", "długość grupy pali: 3,600 i 4,000"},
        {"grupa-cfa-torf.pal", "PILE_GROUP_WIDTH", "4.00", "szerokość grupy pali: 3,600 i 4,000"},
        {"pal-uzytkownika-poszerzony.pal", "PILE_USER_CIRCUMFERENCE", "1.80",
         "obwód trzonu pala: 1,570 i 1,800"},
        {"pal-uzytkownika-poszerzony.pal", "PILE_USER_BASE_AREA", "0.40",
         "zastępcza średnica podstawy pala: 0,798 i 0,714"},
        {"pal-uzytkownika-poszerzony.pal", "PILE_USER_CROSS_SECTION", "1",
         "przekrój pala użytkownika: 2 i 1"},
        {"pal-uzytkownika-poszerzony.pal", "PILE_USER_Sp_COHESIVE_SOLID", "0.90",
         "współczynnik Sp pala użytkownika (grupa gruntów 5): 1,00 i 0,90"},
    };
    for (const Case& c : cases) {
        // Each failure is tagged with the example and key, because one loop runs every case.
        SCOPED_TRACE(std::string(c.example) + " " + c.key);
        const std::string bytes = Example(c.example);
        // The original project is a.pal and the changed one is b.pal, the order in which the
        // expected message names them.
        const std::vector<SummaryRow> rows = {
            Summarized("a.pal", bytes), Summarized("b.pal", WithKey(bytes, c.key, c.value))};
        const std::optional<std::string> problem = Ec7SamePileProblem(rows);
        if (!c.item) {
            EXPECT_EQ(problem, std::nullopt);
            continue;
        }
        // ASSERT ends the test here, because the comparison below dereferences the problem.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(*problem, std::string("Projekty nie dotyczą tego samego pala: a.pal i b.pal "
                                        "różnią się (") +
                                c.item +
                                "); nośność jednego pala musi w nich zależeć tylko od podłoża.");
        // The full borehole verification must refuse the same rows too, not only the standalone
        // check.
        EXPECT_TRUE(VerifyBoreholes(rows).refusal.has_value());
    }
}

}  // namespace
}  // namespace tervana
