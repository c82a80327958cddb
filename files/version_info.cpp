#include "files/version_info.h"

#include <algorithm>
#include <cctype>

#include "engine/numbers.h"
#include "files/cp1250.h"

namespace tervana {

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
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

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<VersionInfo> ParseVersionInfo(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::string text = IsUtf8(bytes) ? std::string(bytes) : Cp1250ToUtf8(bytes);
    std::string lines[3];
    std::string_view rest = text;
    for (std::string& line : lines) {
        if (rest.empty())
            break;
        const std::size_t end = rest.find('\n');
        line = Trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    VersionInfo info{lines[0], lines[1], lines[2]};
    std::replace(info.version.begin(), info.version.end(), ',', '.');
    try {
        FieldToNumber(info.version, '.');
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return info;
}

void StoreVersionInfo(const SettingsFile& file, const VersionInfo& info) {
    file.WriteStrings(settings::kSection, {{settings::kVersion, info.version},
                                           {settings::kMail, info.mail},
                                           {settings::kLink, info.link}});
}

std::string VersionInfoAddress(const SettingsFile& file) {
    return std::string(Trimmed(file.ReadString(settings::kSection, settings::kVersionUrl)));
}

bool VersionCheckDue(const SettingsFile& file, std::string_view today) {
    return !VersionInfoAddress(file).empty() &&
           file.ReadString(settings::kSection, settings::kDate) != today;
}

bool IsWebAddress(std::string_view text) {
    std::string lower(text.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool http = lower.starts_with("http://") && text.size() > 7;
    const bool https = lower.starts_with("https://") && text.size() > 8;
    return (http || https) && std::none_of(text.begin(), text.end(),
                                           [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

std::string InstallerAddress(const SettingsFile& file) {
    const std::string link =
        file.ReadString(settings::kSection, settings::kLink, settings::kDefaultInstallerLink);
    return IsWebAddress(link) ? link : settings::kDefaultInstallerLink;
}

}  // namespace tervana
