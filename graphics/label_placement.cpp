#include "graphics/label_placement.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "graphics/picture_scale.h"

namespace tervana {

namespace {

constexpr int kPad = 3;       // air between two texts side by side
constexpr int kFrameAir = 2;  // air between a value and the picture's side

// The advance widths of the 11-pixel picture font, in hundredths of a pixel. Characters a
// picture does not use get the width of the widest letters.
struct Advance {
    std::u32string_view characters;
    int hundredths;
};
constexpr Advance kAdvances[] = {
    {U"0123456789bdghnpquń", 698},
    {U" ,.", 348},
    {U"'", 302},
    {U"ijl", 305},
    {U"ł", 312},
    {U"IJ", 323},
    {U"/:;", 370},
    {U"f", 386},
    {U"-", 397},
    {U"()[]", 428},
    {U"t", 431},
    {U"!", 441},
    {U"r", 452},
    {U"\"", 505},
    {U"„”", 569},
    {U"sś", 572},
    {U"zźż", 577},
    {U"cć", 605},
    {U"LŁ", 617},
    {U"F", 631},
    {U"k", 636},
    {U"vxyγ", 650},
    {U"P", 662},
    {U"oóTY", 672},
    {U"aą", 673},
    {U"eę", 677},
    {U"EĘ", 694},
    {U"SŚ", 697},
    {U"K", 720},
    {U"AĄV", 752},
    {U"BXZŹŻ", 753},
    {U"R", 764},
    {U"CĆ", 767},
    {U"U", 805},
    {U"NŃ", 822},
    {U"H", 827},
    {U"D", 847},
    {U"G", 852},
    {U"OQÓ", 866},
    {U"w", 898},
    {U"<=>÷", 920},
    {U"M", 948},
    {U"m", 1070},
    {U"W", 1088},
};
constexpr int kWidestAdvance = 1100;

int AdvanceHundredths(char32_t c) {
    for (const Advance& a : kAdvances)
        if (a.characters.find(c) != std::u32string_view::npos)
            return a.hundredths;
    return kWidestAdvance;
}

// The next character of UTF-8 text from `at`; a byte that starts no character stands for
// itself.
char32_t NextCharacter(const std::string& s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at++);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 0; k < more && at < s.size() && (byte(at) & 0xC0) == 0x80; ++k)
        c = (c << 6) | (byte(at++) & 0x3F);
    return c;
}

}  // namespace

int TextWidth(const std::string& utf8) {
    int hundredths = 0;
    for (std::size_t at = 0; at < utf8.size();)
        hundredths += AdvanceHundredths(NextCharacter(utf8, at));
    return (hundredths + 99) / 100;
}

PixelRect TextBox(const PictureText& text) {
    return {text.x, text.y, TextWidth(text.text), kTextHeight};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.left < b.left + b.width + kPad && b.left < a.left + a.width + kPad &&
           a.top < b.top + b.height && b.top < a.top + a.height;
}

namespace {

constexpr int kStrip = 16;  // rows of pixels in a strip of the picture
constexpr int kStrips = kPictureHeight / kStrip + 1;

// The strips a box reaches; whatever lies above or below the picture counts to its edge.
std::pair<int, int> StripsOf(const PixelRect& box) {
    const auto strip = [](int y) { return std::clamp(y, 0, kPictureHeight) / kStrip; };
    return {strip(box.top), strip(box.top + std::max(box.height, 1) - 1)};
}

}  // namespace

void Occupied::Add(const PixelRect& box) {
    if (strips_.empty())
        strips_.resize(kStrips);
    const auto [first, last] = StripsOf(box);
    for (int s = first; s <= last; ++s)
        strips_[static_cast<std::size_t>(s)].push_back(static_cast<int>(boxes_.size()));
    boxes_.push_back(box);
}

bool Occupied::Hits(const PixelRect& box) const {
    if (strips_.empty())
        return false;
    const auto [first, last] = StripsOf(box);
    for (int s = first; s <= last; ++s)
        for (const int i : strips_[static_cast<std::size_t>(s)])
            if (Overlaps(box, boxes_[static_cast<std::size_t>(i)]))
                return true;
    return false;
}

bool InsidePicture(const PixelRect& box) {
    return box.left >= 0 && box.top >= 0 && box.left + box.width <= kPictureWidth &&
           box.top + box.height <= kPictureHeight;
}

PixelRect LineBox(int left, int right, int y) {
    return {left, y, right - left, 1};
}

namespace {

// The search of PlaceFree; `fits` says whether a box may stand where it is.
template <typename Fits>
std::optional<PictureText> FirstFree(std::initializer_list<PictureText> places, int reach,
                                     Occupied& taken, Fits fits) {
    for (int shift = 0; shift <= reach; ++shift)
        for (const PictureText& place : places)
            for (const int dy : {-shift, shift}) {
                PictureText moved = place;
                moved.y += dy;
                const PixelRect box = TextBox(moved);
                if (fits(box) && !taken.Hits(box)) {
                    taken.Add(box);
                    return moved;
                }
                if (shift == 0)
                    break;
            }
    return std::nullopt;
}

}  // namespace

std::optional<PictureText> PlaceFree(std::initializer_list<PictureText> places, int reach,
                                     Occupied& taken) {
    return FirstFree(places, reach, taken, InsidePicture);
}

PictureText PlaceKept(std::initializer_list<PictureText> places, int reach, Occupied& taken) {
    // NOTE: a caption stands where it was designed even where its box, measured generously,
    // reaches a pixel past the picture's side; only the top and bottom bound its moves.
    const auto withinHeight = [](const PixelRect& box) {
        return box.top >= 0 && box.top + box.height <= kPictureHeight;
    };
    if (std::optional<PictureText> free = FirstFree(places, reach, taken, withinHeight))
        return *free;
    taken.Add(TextBox(*places.begin()));
    return *places.begin();
}

bool CrossesBox(const PixelLine& line, const PixelRect& box) {
    // Liang–Barsky clipping of the segment to the box, in exact integer fractions.
    const long long x0 = line.from.x, y0 = line.from.y;
    const long long dx = line.to.x - x0, dy = line.to.y - y0;
    const long long left = box.left, right = box.left + box.width - 1;
    const long long top = box.top, bottom = box.top + box.height - 1;
    // t runs 0..1 along the segment; kept as num/den with den > 0.
    long long enterNum = 0, enterDen = 1, leaveNum = 1, leaveDen = 1;
    const auto clip = [&](long long p, long long q) {  // p·t <= q
        if (p == 0)
            return q >= 0;
        if (p < 0) {  // entering: t >= q/p
            const long long num = -q, den = -p;
            if (num * enterDen > enterNum * den)
                enterNum = num, enterDen = den;
        } else {  // leaving: t <= q/p
            if (q * leaveDen < leaveNum * p)
                leaveNum = q, leaveDen = p;
        }
        return enterNum * leaveDen <= leaveNum * enterDen;
    };
    return clip(-dx, x0 - left) && clip(dx, right - x0) && clip(-dy, y0 - top) &&
           clip(dy, bottom - y0);
}

std::optional<PictureText> PlaceValueLabel(PixelPoint p, const std::string& text, LabelSide side,
                                           Occupied& taken, const std::vector<PixelLine>& lines) {
    constexpr int kReach = kTextHeight / 2;
    const int w = TextWidth(text);
    const int above = p.y - 14, under = p.y + 1;
    // NOTE: the curve ran through labels of the points before it ("43,3" on the printed
    // chart); a place it crosses is not free. A label of a fixed side keeps to it: both
    // values of a boundary stood above its line, against the legend.
    // A value keeps a pixel or two off the picture's sides, where the frame of the printed
    // chart runs.
    const auto fits = [&](const PixelRect& box) {
        if (box.left < kFrameAir || box.top < kFrameAir ||
            box.left + box.width > kPictureWidth - kFrameAir ||
            box.top + box.height > kPictureHeight - kFrameAir)
            return false;
        if (side == LabelSide::Above && box.top + box.height > p.y)
            return false;
        if (side == LabelSide::Below && box.top <= p.y)
            return false;
        for (const PixelLine& l : lines)
            if (CrossesBox(l, box))
                return false;
        return true;
    };
    if (side == LabelSide::Above)
        return FirstFree({{p.x + 5, above, text}, {p.x - 5 - w, above, text}}, kReach, taken, fits);
    if (side == LabelSide::Below)
        return FirstFree({{p.x + 5, under, text}, {p.x - 5 - w, under, text}}, kReach, taken, fits);
    return FirstFree({{p.x + 5, above, text},
                      {p.x + 5, under, text},
                      {p.x - 5 - w, above, text},
                      {p.x - 5 - w, under, text}},
                     kReach, taken, fits);
}

}  // namespace tervana
