// An index of names matched without regard to ASCII case, as the Windows ini functions match
// section and key names. It holds only positions into the caller's own list of names, so a
// lookup neither copies nor folds a string: reading a project of a hundred layers looks up
// two thousand keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace tervana {

class FoldedIndex {
public:
    // The hash both lookups take, so that a name is hashed once for a Find and an Add.
    // Every byte with bit 5 set: names equal up to case hash alike (a few other pairs, such
    // as "_" and DEL, do too, which the comparison sorts out). Eight bytes a step.
    static std::uint32_t Hash(std::string_view s) {
        std::uint64_t h = 0x9e3779b97f4a7c15u ^ s.size();
        const char* p = s.data();
        std::size_t n = s.size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, 8);
            h = (h ^ (w | 0x2020202020202020u)) * 0xff51afd7ed558ccdu;
            h ^= h >> 32;
        }
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < n; ++i)
            w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]) | 0x20u) << (8 * i);
        h = (h ^ w) * 0xff51afd7ed558ccdu;
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

    // The position of the name equal to `name` up to case; `nameAt(position)` gives the
    // caller's name at a position; `hash` is Hash(name).
    template <class NameAt>
    std::optional<std::size_t> Find(std::string_view name, std::uint32_t hash,
                                    const NameAt& nameAt) const {
        if (slots_.empty())
            return std::nullopt;
        for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (s.position == 0)
                return std::nullopt;
            if (s.hash == hash && EqualFolded(nameAt(s.position - 1), name))
                return s.position - 1;
        }
    }

    // Records `position` for a name of hash `hash`, which the index must not hold yet.
    void Add(std::uint32_t hash, std::size_t position) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        place(hash, position);
        ++count_;
    }

    static bool EqualFolded(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        if (a == b)  // names are nearly always written in one case
            return true;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Fold(a[i]) != Fold(b[i]))
                return false;
        return true;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = 0;  // position + 1; 0 is an empty slot
    };

    static char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    std::size_t mask() const { return slots_.size() - 1; }

    void place(std::uint32_t hash, std::size_t position) {
        std::size_t i = hash & mask();
        while (slots_[i].position != 0)
            i = (i + 1) & mask();
        slots_[i] = {hash, static_cast<std::uint32_t>(position + 1)};
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.position != 0)
                place(s.hash, s.position - 1);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace tervana
