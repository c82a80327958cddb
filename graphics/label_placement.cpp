#include "graphics/label_placement.h"

#include "graphics/picture_scale.h"

namespace tervana {

namespace {

constexpr int kNarrowWidth = 4;
constexpr int kWideWidth = 7;
constexpr int kPad = 3;  // air between two texts side by side

bool IsNarrow(char c) {
    return c == ',' || c == '.' || c == ' ' || c == '-' || c == '[' || c == ']';
}

}  // namespace

int TextWidth(const std::string& utf8) {
    int width = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte of a UTF-8 character already counted
        width += IsNarrow(static_cast<char>(c)) ? kNarrowWidth : kWideWidth;
    }
    return width;
}

PixelRect TextBox(const PictureText& text) {
    return {text.x, text.y, TextWidth(text.text), kTextHeight};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.left < b.left + b.width + kPad && b.left < a.left + a.width + kPad &&
           a.top < b.top + b.height && b.top < a.top + a.height;
}

bool OverlapsAny(const PixelRect& box, const std::vector<PixelRect>& taken) {
    for (const PixelRect& t : taken)
        if (Overlaps(box, t))
            return true;
    return false;
}

bool InsidePicture(const PixelRect& box) {
    return box.left >= 0 && box.top >= 0 && box.left + box.width <= kPictureWidth &&
           box.top + box.height <= kPictureHeight;
}

PictureText PlaceValueLabel(PixelPoint p, const std::string& text, bool below,
                            std::vector<PixelRect>& taken) {
    const int w = TextWidth(text);
    const int above = p.y - 14, under = p.y + 1;
    const int first = below ? under : above, second = below ? above : under;
    const PictureText places[] = {{p.x + 5, first, text},
                                  {p.x + 5, second, text},
                                  {p.x - 5 - w, first, text},
                                  {p.x - 5 - w, second, text}};
    for (const PictureText& place : places) {
        const PixelRect box = TextBox(place);
        if (box.left >= 2 && box.left + box.width <= kPictureWidth - 2 &&
            !OverlapsAny(box, taken)) {
            taken.push_back(box);
            return place;
        }
    }
    taken.push_back(TextBox(places[0]));
    return places[0];
}

}  // namespace tervana
