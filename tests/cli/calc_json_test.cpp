// The JSON contract of `tervana-cli calc --json`, read back field by field: every row of every
// table is an object whose keys are the table's field names in order, an empty field is
// null, a number reads back as exactly the double the engine stored, a text as the same
// UTF-8 text.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "tests/cli/cli_runner.h"

namespace {

using namespace tervana;
namespace fs = std::filesystem;

using JsonValue = std::variant<std::monostate, double, std::string>;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

// A reader of the flat objects the rows are: {"key":value,...} with values null, numbers
// and strings. Returns nullopt for anything else, so malformed output fails the test.
class FlatObjectReader {
public:
    explicit FlatObjectReader(std::string_view text) : s_(text) {}

    std::optional<JsonObject> Read() {
        JsonObject obj;
        if (!Eat('{'))
            return std::nullopt;
        if (Eat('}'))
            return obj;
        do {
            auto key = String();
            if (!key || !Eat(':'))
                return std::nullopt;
            auto value = Value();
            if (!value)
                return std::nullopt;
            obj.emplace_back(*key, *value);
        } while (Eat(','));
        if (!Eat('}') || i_ != s_.size())
            return std::nullopt;
        return obj;
    }

private:
    bool Eat(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    std::optional<std::string> String() {
        if (!Eat('"'))
            return std::nullopt;
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c == '\\') {
                if (i_ >= s_.size())
                    return std::nullopt;
                const char e = s_[i_++];
                const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
                const auto at = simple.find(e);
                if (at == std::string_view::npos)
                    return std::nullopt;  // \u is not expected in these rows
                c = meant[at];
            }
            out += c;
        }
        if (!Eat('"'))
            return std::nullopt;
        return out;
    }
    std::optional<JsonValue> Value() {
        if (s_.substr(i_, 4) == "null") {
            i_ += 4;
            return JsonValue{};
        }
        if (i_ < s_.size() && s_[i_] == '"') {
            auto str = String();
            return str ? std::optional<JsonValue>(*str) : std::nullopt;
        }
        double d = 0;
        const auto r = std::from_chars(s_.data() + i_, s_.data() + s_.size(), d);
        if (r.ec != std::errc() || r.ptr == s_.data() + i_)
            return std::nullopt;
        i_ = static_cast<std::size_t>(r.ptr - s_.data());
        return d;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// The row lines of one table of the output: `"key":[` up to the closing `]`.
std::vector<std::string> TableLines(const std::string& json, const std::string& key) {
    std::vector<std::string> lines;
    const std::string head = "\"" + key + "\":[";
    auto at = json.find("\n" + head);
    if (at == std::string::npos)
        return {"<no table " + key + ">"};
    at += head.size() + 1;
    while (json.compare(at, 2, "\n{") == 0) {
        const auto end = json.find('\n', at + 1);
        std::string line = json.substr(at + 1, end - at - 1);
        if (!line.empty() && line.back() == ',')
            line.pop_back();
        lines.push_back(line);
        at = end;
    }
    return lines;
}

template <class Row>
void ExpectTableEquals(const std::string& json, const std::string& key,
                       const std::vector<Row>& rows) {
    const auto lines = TableLines(json, key);
    ASSERT_EQ(lines.size(), rows.size()) << key;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(key + " row " + std::to_string(r + 1));
        const auto obj = FlatObjectReader(lines[r]).Read();
        ASSERT_TRUE(obj) << lines[r];
        const auto& fields = Row::Fields();
        ASSERT_EQ(obj->size(), fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const auto& [name, value] = (*obj)[f];
            EXPECT_EQ(name, fields[f].name);
            const FieldValue want = GetField(rows[r], fields[f]);
            if (std::holds_alternative<std::monostate>(want))
                EXPECT_TRUE(std::holds_alternative<std::monostate>(value)) << name;
            else if (const auto* i = std::get_if<int>(&want))
                EXPECT_EQ(std::get<double>(value), *i) << name;
            else if (const auto* d = std::get_if<double>(&want))
                EXPECT_EQ(std::get<double>(value), *d) << name;  // exact: the same double
            else
                EXPECT_EQ(std::get<std::string>(value), std::get<std::string>(want)) << name;
        }
    }
}

class JsonContract : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonContract, EveryTableReadsBackAsTheEngineLeftIt) {
    const fs::path pal = fs::path(TERVANA_EXAMPLES_DIR) / (std::string(GetParam()) + ".pal");
    Project project = ReadProject(ReadFileBytes(pal), NewProjectAtStartup(0.9, false), '.').project;
    const CalculationOutcome outcome = Calculate(project, '.');
    ASSERT_TRUE(outcome.ran);
    const auto cli = tervana::testing::RunCli("calc '" + pal.string() + "' --json");
    ASSERT_EQ(cli.status, 0);

    ExpectTableEquals(cli.out, "input", project.layers);
    ExpectTableEquals(cli.out, "basic", outcome.result.basic);
    ExpectTableEquals(cli.out, "calc", outcome.result.calc);
    ExpectTableEquals(cli.out, "output_all", outcome.result.output);
    std::vector<OutputRow> visible;
    for (const OutputRow& row : outcome.result.output)
        if (row.visible)
            visible.push_back(row);
    ExpectTableEquals(cli.out, "output", visible);
    ExpectTableEquals(cli.out, "graph", outcome.result.graph);
}

// The group example has empty fields (Mn above the negative friction, Qrmax2 off the
// boundaries) and Polish texts; the user pile has an expanded base and its own coefficients.
INSTANTIATE_TEST_SUITE_P(Examples, JsonContract,
                         ::testing::Values("grupa-cfa-torf", "pal-uzytkownika-poszerzony"));

}  // namespace
