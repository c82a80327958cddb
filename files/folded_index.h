// An index of names matched without regard to ASCII case, as the Windows ini functions match
// section and key names. It holds only positions into the caller's own list of names, so a
// lookup neither copies nor folds a string: reading a project of a hundred layers looks up
// two thousand keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tervana {

class FoldedIndex {
public:
    // The position of the name equal to `name` up to case; `nameAt(position)` gives the
    // caller's name at a position.
    template <class NameAt>
    std::optional<std::size_t> Find(std::string_view name, const NameAt& nameAt) const {
        if (slots_.empty())
            return std::nullopt;
        const std::uint32_t h = Hash(name);
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (s.position == 0)
                return std::nullopt;
            if (s.hash == h && EqualFolded(nameAt(s.position - 1), name))
                return s.position - 1;
        }
    }

    // Records `position` for `name`, which the index must not hold yet.
    void Add(std::string_view name, std::size_t position) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        place(Hash(name), position);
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

    // FNV-1a over the bytes with bit 5 set: names equal up to case hash alike (a few other
    // pairs, such as "_" and DEL, do too, which the comparison sorts out).
    static std::uint32_t Hash(std::string_view s) {
        std::uint32_t h = 2166136261u;
        for (char c : s)
            h = (h ^ (static_cast<unsigned char>(c) | 0x20u)) * 16777619u;
        return h;
    }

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
