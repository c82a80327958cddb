// The encoding of the text results file: Windows-1250, as the files exchanged with Windows
// users are, or UTF-8, which a Linux editor shows without garbling the Polish letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tervana {

enum class TextEncoding { Windows1250, Utf8 };

// "windows-1250" or "utf-8": the value of the setting TXT_ENCODING and of `--encoding`.
const char* TextEncodingName(TextEncoding encoding);
// Reads those names without regard to case, and "cp1250" and "utf8" too; nullopt otherwise.
std::optional<TextEncoding> ParseTextEncoding(std::string_view name);

// UTF-8 text in the encoding: for Windows-1250 a character the code page lacks becomes "?".
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

// The text of a file the program reads, as UTF-8. The program's own files are Windows-1250,
// but an editor may have saved one again in UTF-8: a file that starts with the byte-order
// mark of UTF-8, or whose bytes are well-formed UTF-8 and hold a character beyond ASCII, is
// read as UTF-8 (the mark dropped); any other file as Windows-1250.
struct FileText {
    std::string text;
    bool readAsUtf8 = false;  // the file was UTF-8 (and will be written in Windows-1250)
};
FileText FileTextToUtf8(std::string_view bytes);
// The same decision without the conversion: the bytes to take as UTF-8 (the mark dropped),
// or nullopt for a file of Windows-1250.
std::optional<std::string_view> Utf8FileText(std::string_view bytes);

}  // namespace tervana
