// The summary printed as one landscape table in the report's frame.
#include "reports/print/table_pdf.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/reports/print/print_fixture.h"

namespace tervana {
namespace {

using testing::PdfPage;
using testing::PdfPages;
using testing::PdfText;
using testing::TempPdf;

ReportTable Rows(int count) {
    ReportTable t;
    t.columns = {{"Plik", 3}, {"Lc [m]", 1.2, true}, {"Ocena", 6}};
    for (int i = 1; i <= count; ++i)
        t.rows.push_back(
            {{CellOfText("projekt-" + std::to_string(i) + ".pal"), CellOfNumber(i + 0.5, 2, ','),
              CellOfText(i % 2 ? "POPRAWNA DŁUGOŚĆ PALA" : "NIEPOPRAWNA DŁUGOŚĆ PALA")},
             i % 2 == 0});
    return t;
}

// The PDF helpers read from a path, so the bytes go to a temp file first; the caller must remove
// it.
std::string Written(const QByteArray& bytes, const std::string& name) {
    const std::string file = TempPdf(name);
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
    return file;
}

TEST(TablePdf, IsALandscapeTableWithItsHeaderOnEveryPage) {
    const std::string file = Written(TablePdf(Rows(60), " - ZESTAWIENIE PROJEKTÓW",
                                              "ZESTAWIENIE PROJEKTÓW - liczba projektów: 60.",
                                              "14.12.2026"),
                                     "summary");
    // Sixty rows must spill past one page, or the per-page header checks below would prove
    // nothing.
    const int pages = PdfPages(file);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(file, page, page);
        // The title argument is printed after the program name, so the header and the column
        // caption must repeat on every page.
        EXPECT_NE(text.find("TERVANA MOLVIK - ZESTAWIENIE PROJEKTÓW"), std::string::npos) << page;
        EXPECT_NE(text.find("liczba projektów: 60."), std::string::npos) << page;
        EXPECT_NE(text.find("Ocena"), std::string::npos) << page;
        // The page counter uses the total from PdfPages, for example "Strona 2 z 3".
        const std::string of = "Strona " + std::to_string(page) + " z " + std::to_string(pages);
        EXPECT_NE(text.find(of), std::string::npos) << page;
        EXPECT_NE(text.find("14.12.2026"), std::string::npos) << page;
    }
    const std::string all = PdfText(file);
    for (const char* cell : {"projekt-1.pal", "1,50", "projekt-60.pal", "60,50"})
        EXPECT_NE(all.find(cell), std::string::npos) << cell;
    const QImage first = PdfPage(file, 1);
    EXPECT_GT(first.width(), first.height());  // landscape
    // A failing row is painted red somewhere on the page.
    bool red = false;
    // Scanning stops at the first strongly red pixel; the loose thresholds allow for anti-aliased
    // edges.
    for (int y = 0; y < first.height() && !red; ++y)
        for (int x = 0; x < first.width() && !red; ++x) {
            const QColor c = first.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(red);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tervana
