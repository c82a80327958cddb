// Calculated projects for the printed-report tests and the tools that read a written PDF
// back: its text as pdftotext lays it out and its pages as images from pdftoppm.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "reports/length_range.h"
#include "reports/print/printed_report.h"
#include "tests/deep_profile.h"
#include "tests/example_calculation.h"

namespace tervana::testing {

// A group of 3 × 3 CFA piles in `layers` layers of 1.5 m, with water, negative friction in
// the top two layers and the normative analysis on: a long report.
inline Calculated DeepGroup(int layers) {
    Project p = DeepProfile(layers);
    CalculationOutcome outcome = Calculate(p, '.');
    EXPECT_TRUE(outcome.ran);
    return {p, std::move(outcome.result)};
}

// Every part ticked, over the whole listed range, the charts at the longest length.
inline PrintSelection EverythingOf(const CalculationResult& result) {
    const LengthRange listed = ListedLengthRange(result);
    PrintSelection s;
    s.text = s.substituteFoundation = s.charts = s.pileValues = s.foundationValues = true;
    s.from = listed.from;
    s.to = listed.to;
    s.chartLength = listed.to;
    return s;
}

inline std::string TempPdf(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("tervana_print_" + name + ".pdf")).string();
}

inline std::string Run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    pclose(pipe);
    return out;
}

// The text of pages first … last (all when 0) as `pdftotext -layout` reads it.
inline std::string PdfText(const std::string& pdf, int first = 0, int last = 0) {
    std::string range;
    if (first > 0)
        range = " -f " + std::to_string(first) + " -l " + std::to_string(last);
    return Run("pdftotext -layout" + range + " '" + pdf + "' - 2>/dev/null");
}

inline int PdfPages(const std::string& pdf) {
    const std::string info = Run("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// Page `page` rendered at `dpi` dots per inch.
inline QImage PdfPage(const std::string& pdf, int page, int dpi = 50) {
    const std::string stem = pdf + ".page";
    Run("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + std::to_string(page) +
        " -l " + std::to_string(page) + " '" + pdf + "' '" + stem + "' 2>/dev/null");
    QImage image(QString::fromStdString(stem + ".png"));
    std::filesystem::remove(stem + ".png");
    return image;
}

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace tervana::testing
