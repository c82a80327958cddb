#include "tools/manual_page.h"

#include <gtest/gtest.h>

namespace tervana::manual {
namespace {

TEST(ManualPage, TheHelpTextIsKeptLineForLineUnderTheNameItsFirstLineGives) {
    const std::string help =
        "Tervana Molvik 3.0 - nośność pali wg PN-83/B-02482\n"
        "\n"
        "Użycie: tervana-cli POLECENIE [ARGUMENTY]\n"
        "Polecenia:\n"
        "  calc PLIK [--json]\n"
        "      oblicza nośność\n"
        "\n";
    const std::string page =
        ManualPage({"tervana-cli", 1, "Tervana Molvik 3.0", {"tervana"}}, help);
    EXPECT_NE(page.find(".TH \"TERVANA\\-CLI\" \"1\" \"\" \"Tervana Molvik 3.0\""),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(".SH NAZWA\ntervana\\-cli \\- nośność pali wg PN\\-83/B\\-02482\n"),
              std::string::npos)
        << page;
    // The first line made the NAME line; the rest keeps its columns, a heading becomes one.
    EXPECT_NE(page.find(".SH OPIS\n.nf\nUżycie: tervana\\-cli POLECENIE [ARGUMENTY]\n"
                        ".SS \"Polecenia\"\n.nf\n  calc PLIK [\\-\\-json]\n      oblicza nośność\n"
                        ".fi\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(".SH \"ZOBACZ TAKŻE\"\n.BR tervana (1)\n"), std::string::npos) << page;
}

TEST(ManualPage, TextThatRoffWouldReadAsARequestOrAnEscapeStaysLiteral) {
    const struct {
        const char* line;
        const char* roff;
    } cases[] = {
        {".pal", "\\&.pal"},
        {"'tekst'", "\\&'tekst'"},
        {"C:\\Projekty", "C:\\eProjekty"},
        {"--from N --to M", "\\-\\-from N \\-\\-to M"},
        {"  .pal w środku", "  .pal w środku"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoffLiteral(c.line), c.roff) << c.line;
}

}  // namespace
}  // namespace tervana::manual
