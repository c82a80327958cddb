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
    // as "_" and DEL, do too, which the comparison sorts out). Eight bytes a step; the last
    // step takes the last eight bytes again, or two overlapping halves of a shorter name, as
    // a key name is rarely a multiple of eight long.
    static std::uint32_t Hash(std::string_view s) {
        std::uint64_t h = 0x9e3779b97f4a7c15u ^ s.size();
        const char* p = s.data();
        const std::size_t n = s.size();
        std::uint64_t last = 0;
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8)
                h = mix(h, load8(p + i));
            last = load8(p + n - 8);
        } else if (n >= 4) {
            last = load4(p) | static_cast<std::uint64_t>(load4(p + n - 4)) << 32;
        } else {
            for (std::size_t i = 0; i < n; ++i)
                last |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        }
        h = (h ^ (last | 0x2020202020202020u)) * 0xff51afd7ed558ccdu;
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

    // Records `position` for `name` unless the index holds a name equal to it up to case,
    // whose position it gives instead: one walk of the slots where a Find and an Add take
    // two. `nameAt` is asked only for positions already recorded.
    template <class NameAt>
    std::optional<std::size_t> Insert(std::string_view name, std::uint32_t hash,
                                      std::size_t position, const NameAt& nameAt) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (s.position == 0) {
                s = {hash, static_cast<std::uint32_t>(position + 1)};
                ++count_;
                return std::nullopt;
            }
            if (s.hash == hash && EqualFolded(nameAt(s.position - 1), name))
                return s.position - 1;
        }
    }

    // Room for `count` names in all, so that adding them never rebuilds the slots.
    void Reserve(std::size_t count) {
        if (count * 2 <= slots_.size())
            return;
        std::size_t size = slots_.empty() ? 16 : slots_.size();
        while (size < count * 2)
            size *= 2;
        rebuild(size);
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

    static std::uint64_t load8(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    static std::uint32_t load4(const char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    }
    static std::uint64_t mix(std::uint64_t h, std::uint64_t w) {
        h = (h ^ (w | 0x2020202020202020u)) * 0xff51afd7ed558ccdu;
        return h ^ (h >> 32);
    }

    static char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    std::size_t mask() const { return slots_.size() - 1; }

    void place(std::uint32_t hash, std::size_t position) {
        std::size_t i = hash & mask();
        while (slots_[i].position != 0)
            i = (i + 1) & mask();
        slots_[i] = {hash, static_cast<std::uint32_t>(position + 1)};
    }

    void grow() { rebuild(slots_.empty() ? 16 : slots_.size() * 2); }

    void rebuild(std::size_t size) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        for (const Slot& s : old)
            if (s.position != 0)
                place(s.hash, s.position - 1);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace tervana
