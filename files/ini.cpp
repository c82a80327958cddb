#include "files/ini.h"

#include <limits>

#include "files/cp1250.h"
#include "files/file_error.h"

namespace tervana {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A value holding a line break would split its line on the next reading.
bool replaceLineBreaks(std::string& value) {
    bool changed = false;
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ', changed = true;
    return changed;
}

}  // namespace

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
    auto s = sectionIndex_.find(lower(section));
    if (s == sectionIndex_.end())
        return nullptr;
    const auto& keys = keyIndex_[s->second];
    auto k = keys.find(lower(key));
    return k == keys.end() ? nullptr : &sections_[s->second].entries[k->second].value;
}

std::string IniDocument::Get(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
    const std::string* v = Find(section, key);
    return v ? *v : std::string(fallback);
}

IniSection& IniDocument::section(std::string_view name) {
    auto [it, added] = sectionIndex_.try_emplace(lower(name), sections_.size());
    if (added) {
        sections_.push_back(IniSection{std::string(name), {}});
        keyIndex_.emplace_back();
    }
    return sections_[it->second];
}

void IniDocument::Set(std::string_view sectionName, std::string_view key, std::string value) {
    IniSection& s = section(sectionName);
    auto& keys = keyIndex_[sectionIndex_.at(lower(sectionName))];
    auto [it, added] = keys.try_emplace(lower(key), s.entries.size());
    if (added)
        s.entries.push_back(IniEntry{std::string(key), std::move(value)});
    else
        s.entries[it->second].value = std::move(value);
}

IniDocument ParseIni(std::string_view bytes) {
    CheckFileLimits(bytes);
    IniDocument doc;
    std::string currentSection;
    bool inSection = false;
    for (std::size_t begin = 0; begin < bytes.size();) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view raw = bytes.substr(begin, end - begin);
        begin = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const std::string line = Cp1250ToUtf8(raw);
        std::string_view text = trimBlanks(line);
        if (!text.empty() && text.front() == '[') {
            std::string_view name = text.substr(1);
            name = name.substr(0, name.find(']'));
            currentSection = std::string(trimBlanks(name));
            inSection = true;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos)
            continue;
        std::string_view key = trimBlanks(std::string_view(line).substr(0, eq));
        if (key.empty())
            continue;
        if (!doc.Find(currentSection, key))
            doc.Set(currentSection, key, line.substr(eq + 1));
    }
    return doc;
}

IniBytes WriteIni(const IniDocument& document) {
    IniBytes out;
    for (const IniSection& s : document.Sections()) {
        bool lossy = false;
        out.bytes += '[' + Utf8ToCp1250(s.name, lossy) + "]\r\n";
        for (const IniEntry& e : s.entries) {
            bool entryLossy = false;
            std::string value = e.value;
            entryLossy |= replaceLineBreaks(value);
            out.bytes += Utf8ToCp1250(e.key, entryLossy) + '=' + Utf8ToCp1250(value, entryLossy);
            out.bytes += "\r\n";
            if (entryLossy)
                out.lossyKeys.push_back(e.key);
        }
    }
    return out;
}

std::optional<long long> IniWholeNumber(std::string_view value) {
    value = trimBlanks(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    if (value.empty())
        return std::nullopt;
    constexpr long long kLimit = std::numeric_limits<long long>::max();
    long long n = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        n = n > (kLimit - digit) / 10 ? kLimit : n * 10 + digit;
    }
    return negative ? -n : n;
}

}  // namespace tervana
