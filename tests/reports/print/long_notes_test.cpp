// A note as long as its field takes, with a word longer than a line, goes on over the pages of
// the report's verification part and of the calculation sheet: every line of it stays inside
// the right edge and above the band at the foot, and no character is lost. The pages as SVG
// hold no control character that XML cannot carry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/ec7_run.h"
#include "engine/typed_text.h"
#include "reports/pages/page_svg.h"
#include "reports/pages/report_pages.h"
#include "reports/pages/sheet_pages.h"
#include "reports/sheet/calculation_sheet.h"
#include "tests/example_calculation.h"

namespace tervana {
namespace {

constexpr int kWords = 2000;
constexpr int kLongWordLetters = 4000;
constexpr double kRightEdge = 19.5, kFooterTop = 27.7;

// 2,000 numbered words, then one word of 4,000 letters "ż": 26,007 characters.
std::string LongNote() {
    std::string note;
    for (int i = 0; i < kWords; ++i)
        note += "słowo" + std::to_string(10000 + i) + " ";
    for (int i = 0; i < kLongWordLetters; ++i)
        note += "ż";
    return note;
}

struct NoteOnPages {
    std::map<std::string, int> words;  // each numbered word and how often it was laid out
    int longWordLetters = 0;
    int pages = 0;  // pages that hold a part of the note
};

// The pieces of the note among the pages' texts, each checked to stand inside the page.
NoteOnPages NoteIn(const std::vector<PrintedPage>& pages) {
    NoteOnPages found;
    for (const PrintedPage& page : pages) {
        bool holds = false;
        for (const PageItem& item : page.items) {
            const auto* t = std::get_if<PageText>(&item);
            if (!t)
                continue;
            // A line of the long word alone, or one with a numbered word.
            std::string rest = t->text;
            for (std::size_t at; (at = rest.find("ż")) != std::string::npos;)
                rest.erase(at, std::string("ż").size());
            const bool piece = t->text.find("słowo1") != std::string::npos ||
                               (rest.find_first_not_of(" .") == std::string::npos &&
                                !t->text.empty());
            if (!piece)
                continue;
            holds = true;
            EXPECT_LE(t->box.y2, kFooterTop) << t->text.substr(0, 40);
            EXPECT_LE(t->box.x1 + t->width, kRightEdge + 1e-9) << t->text.substr(0, 40);
            for (std::size_t at = t->text.find("słowo"); at != std::string::npos;
                 at = t->text.find("słowo", at + 1))
                ++found.words[t->text.substr(at, std::string("słowo").size() + 5)];
            for (std::size_t at = t->text.find("ż"); at != std::string::npos;
                 at = t->text.find("ż", at + 1))
                ++found.longWordLetters;
        }
        found.pages += holds;
    }
    return found;
}

void ExpectWhole(const NoteOnPages& found) {
    EXPECT_EQ(found.words.size(), static_cast<std::size_t>(kWords));
    for (const auto& [word, count] : found.words)
        EXPECT_EQ(count, 1) << word;
    EXPECT_EQ(found.longWordLetters, kLongWordLetters);
    EXPECT_GT(found.pages, 2);
}

struct Verified {
    testing::Calculated calculated;
    Ec7Verification ec7;
};

Verified WithNote(const std::string& note, const std::string& annex = {}) {
    Verified v{testing::CalculateExample("pal-wiercony-namul.pal", ','), {}};
    v.calculated.project.ec7.enabled = true;
    v.calculated.project.ec7.designCompression = 900_d;
    v.calculated.project.ec7.modelFactorNote = note;
    v.calculated.project.ec7.annexNote = annex;
    v.ec7 = *VerifyCalculatedProject(v.calculated.project, v.calculated.result, ',');
    return v;
}

TEST(LongNotes, GoOnOverTheReportsPagesWithNothingLost) {
    const std::string note = LongNote();
    ASSERT_LE(TextChars(note), kMaxTypedTextChars);
    const Verified v = WithNote(note);
    PrintSelection selection;
    selection.text = true;
    ReportStyle style;
    style.separator = ',';
    style.ec7 = &v.ec7;
    ExpectWhole(NoteIn(LayOutReport(v.calculated.project, v.calculated.result, selection, style).pages));
}

TEST(LongNotes, GoOnOverTheSheetsPagesWithNothingLost) {
    const Verified v = WithNote(LongNote());
    CalculationTrace trace;
    const CalculationResult traced = RunCalculation(v.calculated.project, ',', &trace);
    const auto row = LastListedRow(traced);
    ASSERT_TRUE(row);
    const SheetIdentity id{"pal-wiercony-namul.pal", std::string(64, 'a'), false,
                           "2026-12-14 09:26"};
    ExpectWhole(NoteIn(LayOutCalculationSheet(
        BuildCalculationSheet(v.calculated.project, traced, trace, *row, ',', id, &v.ec7))));
}

// The national annex or project note heads every page of the verification, from the page of
// its heading to the last, and no page before it; a note longer than the line is cut to it
// with " …", inside the page. Without a note no page has such a line.
void ExpectHeadedFromHeading(const std::vector<PrintedPage>& pages, const std::string& annex) {
    const std::string head = "Weryfikacja wg PN-EN 1997-1 – Załącznik krajowy lub uwaga projektu: ";
    bool inPart = false;
    int headed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PageText* note = nullptr;
        for (const PageItem& item : pages[p].items)
            if (const auto* t = std::get_if<PageText>(&item)) {
                if (t->text.rfind(head, 0) == 0)
                    note = t;
                else if (t->text.size() >= 27 &&
                         t->text.compare(t->text.size() - 27, 27, "Weryfikacja wg PN-EN 1997-1") == 0)
                    inPart = true;
            }
        EXPECT_EQ(note != nullptr, inPart && !annex.empty()) << "page " << p + 1;
        if (!note)
            continue;
        ++headed;
        EXPECT_LE(note->box.x1 + note->width, kRightEdge + 1e-9);
        if (note->text != head + annex) {
            ASSERT_GE(note->text.size(), head.size() + 4);
            EXPECT_EQ(note->text.substr(note->text.size() - 4), " …");
            const std::string shown = note->text.substr(head.size(), note->text.size() - head.size() - 4);
            EXPECT_EQ(annex.rfind(shown, 0), 0u) << shown;
        }
    }
    EXPECT_TRUE(inPart);
    if (!annex.empty())
        EXPECT_GT(headed, 1);
}

TEST(LongNotes, TheAnnexNoteHeadsEveryPageOfTheVerification) {
    std::string longAnnex;
    while (TextChars(longAnnex) < 400)
        longAnnex += "załącznik krajowy NA ";
    for (const std::string& annex : {std::string(), std::string("NA do PN-EN 1997-1"), longAnnex}) {
        SCOPED_TRACE(annex.substr(0, 20));
        const Verified v = WithNote(LongNote(), annex);
        PrintSelection selection;
        selection.text = true;
        ReportStyle style;
        style.separator = ',';
        style.ec7 = &v.ec7;
        ExpectHeadedFromHeading(
            LayOutReport(v.calculated.project, v.calculated.result, selection, style).pages, annex);

        CalculationTrace trace;
        const CalculationResult traced = RunCalculation(v.calculated.project, ',', &trace);
        const auto row = LastListedRow(traced);
        ASSERT_TRUE(row);
        const SheetIdentity id{"pal-wiercony-namul.pal", std::string(64, 'a'), false,
                               "2026-12-14 09:26"};
        const std::vector<SheetLine> sheet =
            BuildCalculationSheet(v.calculated.project, traced, trace, *row, ',', id, &v.ec7);
        ExpectHeadedFromHeading(LayOutCalculationSheet(sheet), annex);
        // The text form, without pages, says it once in the section.
        const std::string text = CalculationSheetText(sheet);
        EXPECT_EQ(text.find("Weryfikacja wg PN-EN 1997-1 – "), std::string::npos);
        EXPECT_EQ(text.find("Załącznik krajowy lub uwaga projektu: " + annex) != std::string::npos,
                  !annex.empty());
    }
}

// A title or note holding control characters (an escape sequence among them): the pages as
// SVG keep the letters around them and carry none of them, or no reader could open them.
TEST(LongNotes, ControlCharactersNeverReachTheSvgOfAPage) {
    Verified v = WithNote("pale\x01 pr\xc3\xb3" "bne\x1b[31m czerwone\ttab");
    v.calculated.project.fileTitle = "Tytu\xc5\x82\x07 z dzwonkiem\x1b]0;x\x07";
    PrintSelection selection;
    selection.text = true;
    ReportStyle style;
    style.ec7 = &v.ec7;
    std::string svg;
    for (const PrintedPage& page :
         LayOutReport(v.calculated.project, v.calculated.result, selection, style).pages)
        svg += PageSvg(page);
    for (char c : svg)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
    EXPECT_NE(svg.find("pale próbne[31m czerwone tab"), std::string::npos);
    EXPECT_NE(svg.find("Tytuł z dzwonkiem]0;x"), std::string::npos);
}

}  // namespace
}  // namespace tervana
