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

bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        unsigned min = 0, cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= s.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// NOTE: Polish text in Windows-1250 is practically never well-formed UTF-8: its letters are
// single bytes from 0x80 up, and a lead byte of UTF-8 would have to be followed by exactly
// the right number of bytes from 0x80 to 0xBF everywhere in the file. Practically: a title
// in capitals, "PÓŁNOC", is the bytes D3 A3, which are well-formed UTF-8 for a Cyrillic
// letter; the file's only other letters being ASCII, it was read as UTF-8 and its title
// saved again as "P?NOC". A file without the mark is therefore UTF-8 only when every letter
// it reads as is one of Windows-1250 (a file of this program that an editor saved again in
// UTF-8 holds no other): that reading loses nothing on the next save, any other would.
// A mark followed by bytes that are no UTF-8 is a damaged file: the rest is read as
// Windows-1250 rather than handed on as text that is not UTF-8.
std::optional<std::string_view> Utf8FileText(std::string_view bytes) {
    const bool marked = bytes.starts_with("\xEF\xBB\xBF");
    if (marked)
        bytes.remove_prefix(3);
    const bool beyondAscii = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!(marked || beyondAscii) || !IsUtf8(bytes))
        return std::nullopt;
    bool lossy = false;
    if (!marked)
        (void)Utf8ToCp1250(bytes, lossy);
    if (lossy)
        return std::nullopt;
    return bytes;
}

FileText FileTextToUtf8(std::string_view bytes) {
    if (const std::optional<std::string_view> utf8 = Utf8FileText(bytes))
        return {std::string(*utf8), true};
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return {Cp1250ToUtf8(bytes), false};
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);
    bool lossy = false;
    return Utf8ToCp1250(utf8, lossy);
}

}  // namespace tervana
