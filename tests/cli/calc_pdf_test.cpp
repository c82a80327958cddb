// `tervana-cli calc FILE --pdf OUT`: the printed report written without a display, the parts
// chosen by --parts, and the lengths the print window would refuse.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using tervana::testing::ShellRun;

ShellRun Shell(const std::string& command) {
    return tervana::testing::RunShell(command);
}

ShellRun Calc(const std::string& arguments, const std::string& environment = "") {
    const std::string example = (fs::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal").string();
    // No display: the program must not need one.
    return Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " " +
                 std::string(TERVANA_CLI_PATH) + " calc '" + example + "' " + arguments);
}

fs::path Out(const std::string& name) {
    return fs::temp_directory_path() / ("tervana_cli_" + std::to_string(getpid()) + name);
}

// A tervana-cli built without Qt has no PDF to test.
#ifdef TERVANA_CLI_PDF
#define SKIP_WITHOUT_PDF()
#else
#define SKIP_WITHOUT_PDF() GTEST_SKIP() << "tervana-cli is built without Qt"
#endif

TEST(CalcPdf, WritesTheChosenPartsInTheirOrder) {
    SKIP_WITHOUT_PDF();
    const fs::path pdf = Out("parts.pdf");
    const ShellRun r = Calc("--pdf '" + pdf.string() + "' --parts posrednie,tekst --from 2 --to 4");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -").out;
    const auto results = text.find("TERVANA MOLVIK - WYNIKI NOŚNOŚCI");
    const auto values = text.find("TERVANA MOLVIK - PARAMETRY POŚREDNIE NOŚNOŚCI PALA");
    ASSERT_NE(results, std::string::npos);
    ASSERT_NE(values, std::string::npos);
    EXPECT_LT(results, values);
    EXPECT_EQ(text.find("PRZYROST NOŚNOŚCI"), std::string::npos);
    EXPECT_EQ(text.find("FUNDAMENTU ZASTĘPCZEGO"), std::string::npos);
    EXPECT_EQ(text.find("Wyniki nośności fundamentu zastępczego"), std::string::npos)
        << "the substitute foundation's sections only with --fz";
    const std::string textPart = text.substr(results, values - results);
    EXPECT_NE(textPart.find(" 4.00 "), std::string::npos);
    EXPECT_EQ(textPart.find(" 5.00 "), std::string::npos) << "the range ends at 4 m";
    fs::remove(pdf);
}

TEST(CalcPdf, RefusedLengthsPrintTheWindowsLinesAndExit2) {
    SKIP_WITHOUT_PDF();
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"--from 0 --to 5", "Błędny przedział długości pala dla wydruku części tekstowej."},
        {"--from 6 --to 5", "Błędny przedział długości pala dla wydruku części tekstowej."},
        {"--parts wykresy --chart-length 40", "Błędna długość pala dla wydruku części graficznej."},
    };
    for (const auto& c : cases) {
        const fs::path pdf = Out("refused.pdf");
        const ShellRun r = Calc("--pdf '" + pdf.string() + "' " + c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_FALSE(fs::exists(pdf)) << c.arguments;
    }
    // A refused chart length does not matter when the charts are not printed.
    const fs::path pdf = Out("text-only.pdf");
    EXPECT_EQ(Calc("--pdf '" + pdf.string() + "' --parts tekst --chart-length 40").status, 0);
    fs::remove(pdf);
}

// The words of the page holding the legend, from its heading down, as pdftotext -bbox gives
// them: the right end of each [pt].
std::vector<double> LegendWordEnds(const fs::path& pdf) {
    const std::string html = Shell("pdftotext -bbox '" + pdf.string() + "' -").out;
    std::vector<double> ends;
    bool legend = false;
    double headingTop = 0;
    for (std::size_t at = html.find("<"); at != std::string::npos; at = html.find("<", at + 1)) {
        if (html.compare(at, 5, "<page") == 0)
            legend = false;
        if (html.compare(at, 5, "<word") != 0)
            continue;
        const auto number = [&](const char* attribute) {
            const std::size_t a = html.find(attribute, at) + std::strlen(attribute) + 2;
            return std::stod(html.substr(a, html.find('"', a) - a));
        };
        const std::size_t text = html.find('>', at) + 1;
        const std::string word = html.substr(text, html.find('<', text) - text);
        if (word == "OZNACZENIA:") {
            legend = true;
            headingTop = number("yMin");
        }
        if (legend && number("yMin") >= headingTop)
            ends.push_back(number("xMax"));
    }
    return ends;
}

// On a desktop without the condensed face (a fresh system with DejaVu Sans alone) the
// longest definition of the legend, that of trn, ran past the frame and off the sheet; it is
// wrapped within the frame (28.2 cm of the landscape sheet).
TEST(CalcPdf, TheLegendStaysInsideTheFrameInAWideFace) {
    SKIP_WITHOUT_PDF();
    const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
    if (!fs::exists(dejavu / "DejaVuSans.ttf") || !fs::exists(dejavu / "DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    const fs::path fonts = Out("fonts");
    fs::remove_all(fonts);
    fs::create_directories(fonts);
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        fs::create_symlink(dejavu / face, fonts / face);
    std::ofstream(fonts / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string() << "</dir><cachedir>"
        << (fonts / "cache").string() << "</cachedir></fontconfig>\n";
    const fs::path pdf = Out("legend.pdf");
    const ShellRun r = Calc("--pdf '" + pdf.string() + "' --parts posrednie,posrednie-fz",
                            "FONTCONFIG_FILE='" + (fonts / "fonts.conf").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<double> ends = LegendWordEnds(pdf);
    ASSERT_GT(ends.size(), 200u);
    const double frame = 28.2 / 2.54 * 72;
    for (double end : ends)
        EXPECT_LE(end, frame + 1);
    fs::remove(pdf);
    fs::remove_all(fonts);
}

TEST(CalcPdf, WrongArgumentsAreRefused) {
    SKIP_WITHOUT_PDF();
    EXPECT_EQ(Calc("--pdf /tmp/x.pdf --parts tekst,rysunek").status, 2);
    EXPECT_EQ(Calc("--pdf /tmp/x.pdf --chart-length 1,5").status, 2);
    const ShellRun unwritable = Calc("--pdf /nonexistent-folder/x.pdf");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("/nonexistent-folder/x.pdf"), std::string::npos);
}

}  // namespace
