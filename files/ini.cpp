#include "files/ini.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "files/cp1250.h"
#include "files/file_error.h"
#include "files/text_encoding.h"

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

const std::string* IniDocument::findFrom(std::size_t section, std::string_view key,
                                         std::size_t& hint) const {
    const auto k = findKey(section, key, FoldedIndex::Hash(key));
    if (!k)
        return nullptr;
    hint = *k + 1;
    return &sections_[section].entries[*k].value;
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

void IniDocument::addIfMissing(std::size_t s, std::string_view key, std::uint32_t hash,
                               std::string_view value) {
    auto& entries = sections_[s].entries;
    const auto keyAt = [&entries](std::size_t i) -> std::string_view { return entries[i].key; };
    if (keyIndex_[s].Insert(key, hash, entries.size(), keyAt))
        return;
    // Built where it stays: moving a short string copies its characters.
    struct Make {
        std::string_view key, value;
        operator IniEntry() const { return IniEntry{std::string(key), std::string(value)}; }
    };
    entries.emplace_back(Make{key, value});
}

void IniDocument::reserveKeys(std::size_t s, std::size_t count) {
    sections_[s].entries.reserve(count);
    keyIndex_[s].Reserve(count);
}

namespace {

// Eight bytes a step: a project file is read whole before anything else happens to it.
bool IsAscii(std::string_view s) {
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t high = 0;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        high |= w;
    }
    for (; n > 0; ++p, --n)
        high |= static_cast<unsigned char>(*p);
    return (high & 0x8080808080808080u) == 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

std::string_view trimEnd(std::string_view s) {
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A key line of the file, kept while the file is read once to count the keys of each
// section, so that the second reading stores them without moving a string.
struct KeyLine {
    std::size_t section;
    std::uint32_t hash;
    std::string_view key;
    std::string_view value;
};

}  // namespace

IniDocument ParseIni(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes)
        throw FileError(FileTooLargeMessage());
    // Most files are plain ASCII, which is the same in both encodings. Any other file is
    // converted whole, which gives the same lines as converting each: a byte from 0x80 up
    // becomes two or three bytes from 0x80 up, never a line end, a blank, "=", "[" or "]".
    // The limits are of the file's own bytes, so they are checked before.
    std::string converted;
    std::string_view text = bytes;
    IniDocument doc;
    const bool ascii = IsAscii(bytes);
    if (!ascii) {
        CheckFileLimits(bytes);
        // NOTE: a file saved again in UTF-8 by an editor was read as Windows-1250, so that
        // "namułu" came out as "namuĹ‚u" and a mark before "[MAIN]" hid the section.
        if (const std::optional<std::string_view> utf8 = Utf8FileText(bytes)) {
            text = *utf8;
            doc.readAsUtf8_ = true;
        } else {
            converted = Cp1250ToUtf8(bytes);
            text = converted;
        }
    }
    std::vector<KeyLine> keyLines;
    // A project file's lines are some twenty bytes long; a larger file grows the list.
    keyLines.reserve(std::min<std::size_t>(bytes.size() / 16, 1u << 16));
    std::vector<std::size_t> keyCounts;  // per section of `doc`
    // A section enters the document with its first key, as a key creates it.
    std::string_view sectionName;
    bool inSection = false;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t currentSection = kNone;
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        ++lineNumber;
        const char* lineEnd =
            static_cast<const char*>(std::memchr(text.data() + begin, '\n', text.size() - begin));
        const std::size_t end =
            lineEnd ? static_cast<std::size_t>(lineEnd - text.data()) : text.size();
        if (ascii && end - begin > kMaxLineBytes)
            throw FileError(LineTooLongMessage(lineNumber));
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t first = skipBlanks(line);
        if (first < line.size() && line[first] == '[') {
            std::string_view name = line.substr(first + 1);
            name = name.substr(0, name.find(']'));
            sectionName = trimBlanks(name);
            inSection = true;
            currentSection = kNone;
            continue;
        }
        if (!inSection)
            continue;
        const char* eq = static_cast<const char*>(std::memchr(line.data(), '=', line.size()));
        if (!eq)
            continue;
        // The first "=" is never a blank, so the key starts at `first`.
        const std::size_t eqAt = static_cast<std::size_t>(eq - line.data());
        const std::string_view key = trimEnd(line.substr(first, eqAt - first));
        if (key.empty())
            continue;
        if (currentSection == kNone) {
            currentSection = doc.section(sectionName);
            keyCounts.resize(doc.sections_.size());
        }
        ++keyCounts[currentSection];
        keyLines.push_back(
            KeyLine{currentSection, FoldedIndex::Hash(key), key, line.substr(eqAt + 1)});
    }
    for (std::size_t s = 0; s < keyCounts.size(); ++s)
        doc.reserveKeys(s, keyCounts[s]);
    for (const KeyLine& k : keyLines)
        doc.addIfMissing(k.section, k.key, k.hash, k.value);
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
