#include "tools/manual_page.h"

#include <gtest/gtest.h>

namespace tervana::manual {
namespace {

TEST(ManualPage, TheHelpTextIsKeptLineForLineInTheSectionsItsHeadingsGive) {
    const std::string help =
        "Tervana Molvik 3.0 - nośność pali wg PN-83/B-02482\n"
        "\n"
        "Użycie: tervana-cli POLECENIE [ARGUMENTY]\n"
        "        tervana-cli --help\n"
        "\n"
        "Oblicza projekty bez okna.\n"
        "\n"
        "Polecenia:\n"
        "  calc PLIK [--json]\n"
        "      oblicza nośność\n"
        "\n"
        "Przykłady:\n"
        "  tervana-cli calc p.pal\n"
        "\n";
    const std::string page =
        ManualPage({"tervana-cli", 1, "Tervana Molvik 3.0", {"tervana"}}, help);
    EXPECT_NE(page.find(".TH \"TERVANA\\-CLI\" \"1\" \"\" \"Tervana Molvik 3.0\""),
              std::string::npos)
        << page;
    // The first line made the NAME line, the usage lines the synopsis, the text before the
    // first heading the description; each heading is a section named in capitals (Polish
    // letters too), its lines keep their columns less the help's own indent.
    EXPECT_NE(page.find(".SH NAZWA\ntervana\\-cli \\- nośność pali wg PN\\-83/B\\-02482\n"
                        ".SH SKŁADNIA\n.nf\ntervana\\-cli POLECENIE [ARGUMENTY]\n"
                        "tervana\\-cli \\-\\-help\n.fi\n"
                        ".SH OPIS\n.nf\nOblicza projekty bez okna.\n.fi\n"
                        ".SH \"POLECENIA\"\n.nf\ncalc PLIK [\\-\\-json]\n    oblicza nośność\n.fi\n"
                        ".SH \"PRZYKŁADY\"\n.nf\ntervana\\-cli calc p.pal\n.fi\n"),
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
