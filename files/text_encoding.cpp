#include "files/text_encoding.h"

#include <algorithm>
#include <cctype>

#include "files/cp1250.h"

namespace tervana {

const char* TextEncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1250";
}

std::optional<TextEncoding> ParseTextEncoding(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "utf-8" || lower == "utf8")
        return TextEncoding::Utf8;
    if (lower == "windows-1250" || lower == "cp1250")
        return TextEncoding::Windows1250;
    return std::nullopt;
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);
    bool lossy = false;
    return Utf8ToCp1250(utf8, lossy);
}

}  // namespace tervana
