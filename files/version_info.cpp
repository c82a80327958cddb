#include "files/version_info.h"

#include <algorithm>
#include <cctype>

#include "engine/numbers.h"
#include "files/cp1250.h"
#include "files/text_encoding.h"

namespace tervana {

namespace {

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Code points of well-formed UTF-8 text; nullopt when one is a control character (C0, DEL,
// C1) or a line or paragraph separator, which a one-line value cannot hold.
std::optional<std::size_t> PrintableLength(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned cp = length == 1 ? c : c & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
            return std::nullopt;
        i += length;
    }
    return count;
}

// A value of the file as it may be stored: one printable line of at most `limit` characters,
// else empty.
std::string Bounded(std::string value, std::size_t limit) {
    const std::optional<std::size_t> length = PrintableLength(value);
    return length && *length <= limit ? value : std::string();
}

bool IsDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A host name of letters, digits and hyphens in dot-separated labels (an IPv4 address is one
// too), or an IPv6 address in brackets.
bool IsHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::all_of(host.begin() + 1, host.end() - 1, [](unsigned char c) {
            return std::isxdigit(c) || c == ':' || c == '.';
        });
    if (host.empty() || host.size() > 253)
        return false;
    for (std::size_t begin = 0; begin <= host.size();) {
        std::size_t end = host.find('.', begin);
        if (end == std::string_view::npos)
            end = host.size();
        const std::string_view label = host.substr(begin, end - begin);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(),
                         [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
            return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace

std::optional<VersionInfo> ParseVersionInfo(std::string_view bytes) {
    // NOTE: the server's answer is UTF-8 whenever it is well-formed UTF-8, even with a
    // character Windows-1250 lacks (unlike a project file, which this program wrote): such a
    // character is judged as what it is (U+2028, a line break, refused), not as two letters of
    // Windows-1250 that would pass as printable.
    std::string_view unmarked = bytes;
    if (unmarked.starts_with("\xEF\xBB\xBF"))
        unmarked.remove_prefix(3);
    const std::string text = IsUtf8(unmarked) ? std::string(unmarked) : FileTextToUtf8(bytes).text;
    std::string lines[3];
    std::string_view rest = text;
    for (std::string& line : lines) {
        if (rest.empty())
            break;
        const std::size_t end = rest.find('\n');
        line = Trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    VersionInfo info{lines[0], Bounded(lines[1], kMaxMailCharacters), lines[2]};
    std::replace(info.version.begin(), info.version.end(), ',', '.');
    if (info.version.size() > kMaxVersionCharacters)
        return std::nullopt;
    try {
        FieldToNumber(info.version, '.');
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    if (!IsWebAddress(info.link))
        info.link.clear();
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
    if (text.size() > kMaxLinkCharacters)
        return false;
    std::string lower(text.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t scheme = lower.starts_with("http://")    ? 7
                               : lower.starts_with("https://") ? 8
                                                               : 0;
    if (scheme == 0 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c < 0x7F; }))
        return false;
    const std::string_view rest = text.substr(scheme);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // NOTE: no user name before the host: "https://molvik.example@elsewhere/" leads
    // elsewhere than it reads.
    if (authority.find('@') != std::string_view::npos)
        return false;
    std::string_view host = authority;
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (!IsDigits(port) || port.size() > 5 || std::stoi(std::string(port)) == 0 ||
            std::stoi(std::string(port)) > 65535)
            return false;
        host = authority.substr(0, colon);
    }
    return IsHost(host);
}

std::string InstallerAddress(const SettingsFile& file) {
    const std::string link =
        file.ReadString(settings::kSection, settings::kLink, settings::kDefaultInstallerLink);
    return IsWebAddress(link) ? link : settings::kDefaultInstallerLink;
}

}  // namespace tervana
