// Comparison of a produced file with its reviewed reference under tests/reports/golden/.
// Setting TERVANA_UPDATE_GOLDEN=1 rewrites the reference instead (see golden/README.md).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tervana::testing {

inline std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(TERVANA_TESTS_DIR) / "reports/golden" / name;
}

inline void ExpectMatchesGolden(const std::string& bytes, const std::string& name) {
    const auto path = GoldenPath(name);
    // Only the exact value "1" switches the helper to rewriting.
    const char* update = std::getenv("TERVANA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        // The produced bytes replace the reference, and the test is then skipped, so nothing is
        // compared in that run.
        std::ofstream(path, std::ios::binary) << bytes;
        GTEST_SKIP() << "rewrote " << path;
    }
    // Binary mode on both sides compares line endings byte for byte.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no reference " << path << " (TERVANA_UPDATE_GOLDEN=1 writes it)";
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    if (bytes == expected)
        return;
    std::size_t at = 0;
    // Stops at the first differing byte. If one text is a prefix of the other, it stops at the
    // shorter length.
    while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at])
        ++at;
    // Shows up to 120 bytes starting 60 before the difference, or from byte 0 when the difference
    // lies in the first 60. substr clips at the end of either text.
    const std::size_t from = at < 60 ? 0 : at - 60;
    ADD_FAILURE() << name << " differs from byte " << at << "\n  expected: ..."
                  << expected.substr(from, 120) << "\n  produced: ..." << bytes.substr(from, 120);
}

}  // namespace tervana::testing
