#include "files/folded_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tervana {
namespace {

// The names in the index, of every length up to three words: the hash reads a name in
// whole words, in halves and in bytes, so every way it can end is here.
std::vector<std::string> NamesOfEveryLength() {
    std::vector<std::string> names;
    for (std::size_t n = 0; n <= 25; ++n) {
        std::string name;
        for (std::size_t i = 0; i < n; ++i)
            name += static_cast<char>((i % 3 == 0 ? 'A' : 'k') + i % 7);
        names.push_back(name);
    }
    return names;
}

std::string FlipCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

class FoldedIndexTest : public ::testing::Test {
protected:
    std::optional<std::size_t> find(std::string_view name) const {
        return index.Find(name, FoldedIndex::Hash(name), nameAt);
    }
    std::optional<std::size_t> insert(std::string_view name) {
        const auto existing = index.Insert(name, FoldedIndex::Hash(name), names.size(), nameAt);
        if (!existing)
            names.emplace_back(name);
        return existing;
    }

    std::vector<std::string> names;
    FoldedIndex index;
    std::function<std::string_view(std::size_t)> nameAt = [this](std::size_t i) {
        return std::string_view(names[i]);
    };
};

TEST_F(FoldedIndexTest, FindsANameOfAnyLengthInAnyCaseAndNothingElse) {
    const std::vector<std::string> all = NamesOfEveryLength();
    index.Reserve(3);  // less than it will hold: the slots grow past a reservation too
    for (const std::string& name : all)
        ASSERT_EQ(insert(name), std::nullopt) << name;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(FoldedIndex::Hash(FlipCase(all[i])), FoldedIndex::Hash(all[i])) << all[i];
        EXPECT_EQ(find(all[i]), i) << all[i];
        EXPECT_EQ(find(FlipCase(all[i])), i) << all[i];
        EXPECT_EQ(insert(FlipCase(all[i])), i) << "a second spelling is the same name";
        // One byte other than a case change, at the start, the middle and the end.
        for (std::size_t at : {std::size_t{0}, all[i].size() / 2, all[i].size() - 1}) {
            if (all[i].empty())
                break;
            std::string other = all[i];
            other[at] = '_';
            EXPECT_EQ(find(other), std::nullopt) << other;
        }
    }
    EXPECT_EQ(names.size(), all.size());
}

TEST_F(FoldedIndexTest, AReservationKeepsWhatTheIndexHolds) {
    for (const char* name : {"MAIN", "GROUND", "PILE"})
        insert(name);
    index.Reserve(1000);
    for (int i = 0; i < 1000; ++i)
        insert("LAYER" + std::to_string(i) + "_Z");
    EXPECT_EQ(find("pile"), 2u);
    EXPECT_EQ(find("layer999_z"), 1002u);
    EXPECT_EQ(find("LAYER1000_Z"), std::nullopt);
}

}  // namespace
}  // namespace tervana
