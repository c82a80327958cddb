/*
 * Counts UTF-8 characters by their lead bytes, cuts a text at a character boundary once it passes
 * kMaxTypedTextChars, and builds the too-long message with both counts grouped by thousands.
 */
#include "engine/typed_text.h"

namespace tervana {

namespace {

// A byte of the form 10xxxxxx continues a character; every other byte starts one.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// 32767 as "32 767": the thousands apart, as the program's texts write counts.
std::string Grouped(std::size_t n) {
    std::string digits = std::to_string(n);
    // Inserts from the right, so earlier positions stay valid: "32767" gets a space at index 2,
    // giving "32 767".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

}  // namespace

std::size_t TextChars(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        n += StartsCharacter(c) ? 1 : 0;
    return n;
}

std::string CutToTypedLimit(std::string_view utf8) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Stops at the first byte of the 32768th character, so the kept prefix ends on a boundary.
        if (StartsCharacter(utf8[i]) && ++chars > kMaxTypedTextChars)
            return std::string(utf8.substr(0, i));
    }
    return std::string(utf8);
}

std::string TextTooLongMessage(std::string_view field, std::size_t chars) {
    return "Tekst pola „" + std::string(field) + "” jest zbyt długi (" + Grouped(chars) +
           " znaków; najwyżej " + Grouped(kMaxTypedTextChars) + ").";
}

}  // namespace tervana
