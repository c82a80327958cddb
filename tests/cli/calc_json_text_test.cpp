// The JSON writer's strings and numbers on their own: escaping, invalid UTF-8, and the
// shortest decimal form that reads back as the same double.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// NOTE: the writer is built into tervana-cli, not into a library the tests link, so its
// source (with the verification's part) is compiled into this test directly.
#include "cli/ec7_json.cpp"
#include "cli/json_output.cpp"

namespace {

using tervana::cli::JsonNumber;
using tervana::cli::JsonString;

TEST(JsonText, EscapesQuotesBackslashesAndControlCharactersAndKeepsPolishLetters) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Piasek średni", "\"Piasek średni\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"linia\r\nnowa\tx", "\"linia\\r\\nnowa\\tx\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {"ŻÓŁĆ €", "\"ŻÓŁĆ €\""},
        // A byte that starts no valid UTF-8 sequence, a cut sequence, an overlong form and
        // a surrogate each become U+FFFD, so the output stays valid JSON.
        {"a\xB3"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"\xC5", "\"\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

TEST(JsonText, WritesNumbersThatReadBackAsTheSameDouble) {
    for (double v : {0.0, 1.0, 0.1, 2779.42, 164.65, 2.9715000000000003, 0.320872092817504, -55.99,
                     1e-7, 123456789012.5, std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::denorm_min()}) {
        const std::string text = JsonNumber(v);
        double back = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, v) << text;
    }
    EXPECT_EQ(JsonNumber(2779.42), "2779.42");
    EXPECT_EQ(JsonNumber(0.0), "0");
    // JSON has no NaN or infinity: such a value could only come from a fault, and the
    // output stays readable.
    EXPECT_EQ(JsonNumber(std::nan("")), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
