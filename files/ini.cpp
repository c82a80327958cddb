#include "files/ini.h"

#include <limits>

#include "files/cp1250.h"
#include "files/file_error.h"

namespace tervana {

namespace {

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

std::optional<std::size_t> IniDocument::findSection(std::string_view name) const {
    return sectionIndex_.Find(
        name, FoldedIndex::Hash(name),
        [this](std::size_t i) -> std::string_view { return sections_[i].name; });
}

std::optional<std::size_t> IniDocument::findKey(std::size_t section, std::string_view key,
                                                std::uint32_t hash) const {
    const auto& entries = sections_[section].entries;
    return keyIndex_[section].Find(
        key, hash, [&entries](std::size_t i) -> std::string_view { return entries[i].key; });
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
    const auto s = findSection(section);
    if (!s)
        return nullptr;
    const auto k = findKey(*s, key, FoldedIndex::Hash(key));
    return k ? &sections_[*s].entries[*k].value : nullptr;
}

const std::string* IniDocument::FindIn(std::size_t section, std::string_view key) const {
    const auto k = findKey(section, key, FoldedIndex::Hash(key));
    return k ? &sections_[section].entries[*k].value : nullptr;
}

std::string IniDocument::Get(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
    const std::string* v = Find(section, key);
    return v ? *v : std::string(fallback);
}

std::size_t IniDocument::section(std::string_view name) {
    if (const auto s = findSection(name))
        return *s;
    sections_.push_back(IniSection{std::string(name), {}});
    keyIndex_.emplace_back();
    sectionIndex_.Add(FoldedIndex::Hash(name), sections_.size() - 1);
    return sections_.size() - 1;
}

void IniDocument::Set(std::string_view sectionName, std::string_view key, std::string value) {
    const std::size_t s = section(sectionName);
    auto& entries = sections_[s].entries;
    const std::uint32_t hash = FoldedIndex::Hash(key);
    if (const auto k = findKey(s, key, hash)) {
        entries[*k].value = std::move(value);
        return;
    }
    entries.push_back(IniEntry{std::string(key), std::move(value)});
    keyIndex_[s].Add(hash, entries.size() - 1);
}

void IniDocument::addIfMissing(std::size_t s, std::string_view key, std::string_view value) {
    const std::uint32_t hash = FoldedIndex::Hash(key);
    if (findKey(s, key, hash))
        return;
    auto& entries = sections_[s].entries;
    entries.push_back(IniEntry{std::string(key), std::string(value)});
    keyIndex_[s].Add(hash, entries.size() - 1);
}

namespace {

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

IniDocument ParseIni(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes)
        throw FileError(FileTooLargeMessage());
    IniDocument doc;
    // A section enters the document with its first key, as a key creates it.
    std::string sectionName;
    bool inSection = false;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t currentSection = kNone;
    std::string converted;
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin < bytes.size();) {
        ++lineNumber;
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos)
            end = bytes.size();
        if (end - begin > kMaxLineBytes)
            throw FileError(LineTooLongMessage(lineNumber));
        std::string_view raw = bytes.substr(begin, end - begin);
        begin = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        // Most lines are plain ASCII, which is the same in both encodings.
        std::string_view line = raw;
        if (!IsAscii(raw)) {
            converted = Cp1250ToUtf8(raw);
            line = converted;
        }
        std::string_view text = trimBlanks(line);
        if (!text.empty() && text.front() == '[') {
            std::string_view name = text.substr(1);
            name = name.substr(0, name.find(']'));
            sectionName = std::string(trimBlanks(name));
            inSection = true;
            currentSection = kNone;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos)
            continue;
        std::string_view key = trimBlanks(line.substr(0, eq));
        if (key.empty())
            continue;
        if (currentSection == kNone)
            currentSection = doc.section(sectionName);
        doc.addIfMissing(currentSection, key, line.substr(eq + 1));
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
