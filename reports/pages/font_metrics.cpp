#include "reports/pages/font_metrics.h"

#include <algorithm>

namespace tervana {

namespace {

const FaceMetrics& Face(const PageFont& font) {
    return font.bold ? kBoldFace : kRegularFace;
}

// Centimetres of one font unit at the font's size.
double UnitCm(const PageFont& font) {
    return font.points / 72.0 * 2.54 / Face(font).unitsPerEm;
}

// The next code point of UTF-8 text; a broken sequence counts as one replacement character.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80)
        return c;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = c & (0x3F >> more);
    for (; more > 0 && i < s.size(); --more)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

int Advance(const FaceMetrics& face, char32_t c) {
    const auto it = std::lower_bound(face.advances.begin(), face.advances.end(), c,
                                     [](const auto& a, char32_t key) { return a.first < key; });
    if (it != face.advances.end() && it->first == c)
        return it->second;
    // A letter outside the table: the width of "n", the face's middle width.
    return Advance(face, U'n');
}

// Moves the head of `line` that fits in `width` to `lines` while the line is wider than that:
// a word longer than a line is cut between two characters, so that no text runs off the page.
void BreakWideLine(const PageFont& font, double width, std::string& line,
                   std::vector<std::string>& lines) {
    const FaceMetrics& face = Face(font);
    const double unit = UnitCm(font);
    while (line.size() > 1 && TextWidth(font, line) > width) {
        long units = 0;
        std::size_t cut = 0;
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t at = i;
            units += Advance(face, NextCodePoint(line, i));
            if (static_cast<double>(units) * unit > width) {
                cut = at;
                break;
            }
        }
        if (cut == 0)  // not even one character fits: it stands alone
            cut = [&] {
                std::size_t i = 0;
                NextCodePoint(line, i);
                return i;
            }();
        if (cut >= line.size())
            break;
        lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
    }
}

}  // namespace

double TextWidth(const PageFont& font, std::string_view utf8) {
    const FaceMetrics& face = Face(font);
    long units = 0;
    for (std::size_t i = 0; i < utf8.size();)
        units += Advance(face, NextCodePoint(utf8, i));
    return static_cast<double>(units) * UnitCm(font);
}

double LineSpacing(const PageFont& font) {
    const FaceMetrics& face = Face(font);
    return (face.ascender + face.descender + face.lineGap) * UnitCm(font);
}

double Ascent(const PageFont& font) {
    return Face(font).ascender * UnitCm(font);
}

std::vector<std::string> WrapLines(const PageFont& font, double width, std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            std::size_t blank = paragraph.find(' ', i);
            if (blank == std::string_view::npos)
                blank = paragraph.size();
            const std::string_view word = paragraph.substr(i, blank - i);
            const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (!line.empty() && TextWidth(font, joined) > width) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = joined;
            }
            BreakWideLine(font, width, line, lines);
            i = blank + 1;
        }
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::string FirstLineOf(const PageFont& font, double width, std::string_view text) {
    const std::vector<std::string> lines = WrapLines(font, width, text);
    if (lines.size() == 1)
        return lines.front();
    return WrapLines(font, width - TextWidth(font, " …"), text).front() + " …";
}

}  // namespace tervana
