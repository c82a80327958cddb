// The outline and the links added to a finished PDF, read back by tools of their own: qpdf
// checks the file's structure (cross-references, objects), poppler's pdftohtml lists the
// outline with the pages it leads to and the links with their targets.
#include "tools/pdf_links.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/cli/cli_runner.h"

namespace tervana::manual {
namespace {

namespace fs = std::filesystem;

// A small PDF as a plain writer makes it: three A4 pages with one line of text each; the first
// page's annotations in an array object of their own, the second without any, the third's
// written in the page.
std::string ThreePages() {
    std::map<int, std::string> objects = {
        {1, "<< /Type /Catalog /Pages 2 0 R >>"},
        {2, "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /MediaBox [0 0 595 842] >>"},
        {3, "<< /Type /Page /Parent 2 0 R /Contents 6 0 R /Resources 9 0 R /Annots 10 0 R >>"},
        {4, "<< /Type /Page /Parent 2 0 R /Contents 7 0 R /Resources 9 0 R >>"},
        {5, "<< /Type /Page /Parent 2 0 R /Contents 8 0 R /Resources 9 0 R /Annots [ ] >>"},
        {9, "<< /Font << /F1 11 0 R >> >>"},
        {10, "[ ]"},
        {11, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"},
    };
    // Text lines 142, 342 and 542 points below the top of their pages.
    const std::pair<int, const char*> texts[] = {
        {6, "BT /F1 12 Tf 72 700 Td (Spis tresci) Tj ET"},
        {7, "BT /F1 12 Tf 72 500 Td (Rozdzial pierwszy) Tj ET"},
        {8, "BT /F1 12 Tf 72 300 Td (Rozdzial drugi) Tj ET"},
    };
    for (const auto& [number, text] : texts)
        objects[number] = "<< /Length " + std::to_string(std::string(text).size()) +
                          " >>\nstream\n" + text + "\nendstream";
    std::string pdf = "%PDF-1.4\n";
    std::map<int, std::size_t> offsets;
    for (const auto& [number, body] : objects) {
        offsets[number] = pdf.size();
        pdf += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 12\n0000000000 65535 f \n";
    for (int number = 1; number < 12; ++number) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets[number]);
        pdf += line;
    }
    return pdf + "trailer\n<< /Size 12 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
}

struct Written {
    fs::path path =
        fs::temp_directory_path() / ("tervana-links-" + std::to_string(::getpid()) + ".pdf");
    explicit Written(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    ~Written() { fs::remove(path); }
};

TEST(PdfLinks, TheOutlineAndTheLinksLeadToTheirPagesAndTheFileStaysSound) {
    if (testing::RunShell("command -v qpdf && command -v pdftohtml").status != 0)
        GTEST_SKIP() << "qpdf or poppler-utils not installed";
    const std::string original = ThreePages();
    const std::vector<PdfOutlineItem> outline = {
        {"Spis treści", {0, 100}, {}},
        {"1. Rozdział pierwszy", {1, 330}, {{"1.1. Żwir i pospółka", {1, 340}, {}}}},
        {"2. Rozdział drugi", {2, 530}, {}},
    };
    // Around each line of text: the contents lead to both chapters, each chapter back.
    const std::vector<PdfLink> links = {
        {0, 70, 125, 300, 22, {1, 330}},
        {1, 70, 325, 300, 22, {0, 100}},
        {2, 70, 525, 300, 22, {0, 100}},
    };
    const std::string updated = WithOutlineAndLinks(original, outline, links);
    // An incremental update: what the writer wrote stays byte for byte.
    EXPECT_EQ(updated.substr(0, original.size()), original);

    const Written file(updated);
    const auto check = testing::RunShell("qpdf --check '" + file.path.string() + "'");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos)
        << check.out;

    const std::string xml =
        testing::RunShell("pdftohtml -xml -i -stdout '" + file.path.string() + "'").out;
    for (const char* expected :
         {"<item page=\"1\">Spis treści</item>\n<item page=\"2\">1. Rozdział pierwszy</item>\n"
          "<outline>\n<item page=\"2\">1.1. Żwir i pospółka</item>\n</outline>\n"
          "<item page=\"3\">2. Rozdział drugi</item>",
          "#2\">Spis tresci</a>", "#1\">Rozdzial pierwszy</a>", "#1\">Rozdzial drugi</a>"})
        EXPECT_NE(xml.find(expected), std::string::npos) << expected << "\n" << xml;
    EXPECT_NE(updated.find("/PageMode /UseOutlines"), std::string::npos);
}

TEST(PdfLinks, AFileItCannotReadOrAPageThatIsNotThereIsRefused) {
    const std::string pdf = ThreePages();
    EXPECT_THROW(WithOutlineAndLinks(pdf, {{"Rozdział", {3, 0}, {}}}, {}), PdfFormatError);
    EXPECT_THROW(WithOutlineAndLinks(pdf, {}, {{-1, 0, 0, 10, 10, {0, 0}}}), PdfFormatError);
    // A cross-reference stream (a later PDF version) instead of a table.
    std::string streamed = pdf;
    const std::size_t xref = streamed.rfind("xref\n0 12");
    streamed.replace(xref, 4, "12 0");
    EXPECT_THROW(WithOutlineAndLinks(streamed, {}, {}), PdfFormatError);
    EXPECT_THROW(WithOutlineAndLinks("%PDF-1.4\n", {}, {}), PdfFormatError);
}

}  // namespace
}  // namespace tervana::manual
