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

}  // namespace tervana
