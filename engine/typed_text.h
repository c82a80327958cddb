// The longest free text a field of the program takes (the title, the user pile's name, the
// note on γRd), and what stays of a longer one. Each edition's field stops at the same length,
// and a project file holds such a text with its key on one line the reader takes back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tervana {

// Characters, not bytes: Windows-1250 writes each character the fields take as one byte (the
// ones it lacks as "?"), so the file's line stays far below the reader's limit of 64 kB.
inline constexpr std::size_t kMaxTypedTextChars = 32767;

// The characters of a UTF-8 text (a byte that starts no character is not counted).
std::size_t TextChars(std::string_view utf8);

// The text cut to kMaxTypedTextChars characters, at a character's boundary, as a field with
// that limit keeps a longer paste.
std::string CutToTypedLimit(std::string_view utf8);

// "Tekst pola „Uzasadnienie γRd” jest zbyt długi (66 300 znaków; najwyżej 32 767)." for the
// field of that caption.
std::string TextTooLongMessage(std::string_view field, std::size_t chars);

}  // namespace tervana
