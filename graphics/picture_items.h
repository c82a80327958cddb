// The items a picture is made of, in picture pixels (y downwards), before any painter sees
// them: points, lines and texts placed by their top-left corner. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <string>

namespace tervana {

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelLine {
    PixelPoint from, to;
};

// A text whose top-left corner stands at (x, y).
struct PictureText {
    int x = 0, y = 0;
    std::string text;  // UTF-8
};

// A rectangle of whole pixels: left, top, width, height.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

namespace colours {
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kBandOutline = 0xC38250;
inline constexpr std::uint32_t kAxis = 0xA05A00;
inline constexpr std::uint32_t kCapPileFill = 0x8C8C8C;
inline constexpr std::uint32_t kPileOutline = 0x645A46;
inline constexpr std::uint32_t kMarkerPileFill = 0xD7C3C3;
}  // namespace colours

}  // namespace tervana
