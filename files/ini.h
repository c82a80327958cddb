// The ini-style text of the project and settings files: ordered sections of ordered
// "key=value" lines, read from the bytes of a file and written back to bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/folded_index.h"

namespace tervana {

struct IniEntry {
    std::string key;
    std::string value;
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
};

// Sections and keys in the order they were first written. Names are matched without regard
// to ASCII case, as the Windows ini functions match them; a key that occurs twice is read
// from its first occurrence. Texts are UTF-8.
class IniDocument;
IniDocument ParseIni(std::string_view bytes);

class IniDocument {
public:
    // The value, or nullptr when the section or the key is missing.
    const std::string* Find(std::string_view section, std::string_view key) const;
    // The same lookup with the section found once, for a reader that asks for many keys of
    // one section.
    std::optional<std::size_t> SectionIndex(std::string_view section) const {
        return findSection(section);
    }
    const std::string* FindIn(std::size_t section, std::string_view key) const;
    // The same for a reader that asks for the keys nearly in the file's order: `hint` is the
    // position it expects the key at (0 for the first key), and moves past the key found.
    // Any hint gives the same value as the lookup without one.
    const std::string* FindIn(std::size_t section, std::string_view key, std::size_t& hint) const {
        const auto& entries = sections_[section].entries;
        // The keys of a section differ beyond case, so a key written exactly so is the one.
        if (hint < entries.size() && entries[hint].key == key)
            return &entries[hint++].value;
        return findFrom(section, key, hint);
    }
    std::string Get(std::string_view section, std::string_view key,
                    std::string_view fallback = "") const;
    // Replaces the value of an existing key; a new key goes to the end of its section, and a
    // new section to the end of the document.
    void Set(std::string_view section, std::string_view key, std::string value);
    const std::vector<IniSection>& Sections() const { return sections_; }
    // The file was UTF-8 (a byte-order mark, or UTF-8 letters), not Windows-1250.
    bool ReadAsUtf8() const { return readAsUtf8_; }

private:
    friend IniDocument ParseIni(std::string_view bytes);
    // Adds the key unless its section already holds it: a file's first occurrence counts.
    // `hash` is FoldedIndex::Hash(key).
    void addIfMissing(std::size_t section, std::string_view key, std::uint32_t hash,
                      std::string_view value);
    void reserveKeys(std::size_t section, std::size_t count);
    // FindIn where the hint missed.
    const std::string* findFrom(std::size_t section, std::string_view key, std::size_t& hint) const;
    std::optional<std::size_t> findSection(std::string_view name) const;
    std::size_t section(std::string_view name);
    std::optional<std::size_t> findKey(std::size_t section, std::string_view key,
                                       std::uint32_t hash) const;

    std::vector<IniSection> sections_;
    bool readAsUtf8_ = false;
    FoldedIndex sectionIndex_;
    // Per section: each key at the position of its first occurrence.
    std::vector<FoldedIndex> keyIndex_;
};

// Reads Windows-1250 bytes (or UTF-8 ones, see FileTextToUtf8) with LF or CR LF line ends. A
// section line starts with "[" (blanks before it are allowed) and names the section up to "]";
// every other line of a section is split at its first "=" into the key (blanks around it dropped)
// and the value (kept exactly). Lines before the first section, lines without "=" and empty keys
// are ignored; a repeated section continues the first one. Throws FileError for a file or a line
// beyond the limits.
IniDocument ParseIni(std::string_view bytes);

// The Windows-1250 bytes of a document, with CR LF after every line.
struct IniBytes {
    std::string bytes;
    // Keys whose value lost characters: one the code page lacks became "?", a line break
    // became a blank. The window warns about them.
    std::vector<std::string> lossyKeys;
};
IniBytes WriteIni(const IniDocument& document);

// The whole number of a value as the integer readings of the files take it: blanks around, an
// optional sign and digits; nullopt for anything else. A value beyond the range of long long
// saturates, so that "99999999999999999999" is still known to be huge.
std::optional<long long> IniWholeNumber(std::string_view value);

}  // namespace tervana
