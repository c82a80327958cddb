// The encoding of `calc --txt`: Windows-1250 by default, UTF-8 when the setting TXT_ENCODING
// or `--encoding` chooses it (the option wins); CR LF line ends in both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;

class ResultsEncoding : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tervana");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs `calc` on an example with --txt and the options; the settings come from a fresh
    // folder holding `settings` as setup.ini.
    tervana::testing::ShellRun run(const std::string& options, const std::string& settings = "") {
        // An empty `settings` leaves any setup.ini already written in this test in place, so the
        // cases with settings come after those without.
        if (!settings.empty())
            std::ofstream(dir_ / "tervana" / "setup.ini", std::ios::binary) << settings;
        // Deleting the file first means `written` sees only this run's output, and the refusal
        // test can check that no file appears.
        fs::remove(txt());
        return tervana::testing::RunShell(
            "XDG_CONFIG_HOME='" + dir_.string() + "' " + TERVANA_CLI_PATH + " calc '" +
            (fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal").string() + "' " +
            options);
    }
    fs::path txt() const { return dir_ / "wyniki.txt"; }
    std::string written() const {
        std::ifstream in(txt(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_ = fs::temp_directory_path() / ("tervana-encoding-" + std::to_string(getpid()));
};

TEST_F(ResultsEncoding, Windows1250UnlessTheSettingOrTheOptionChoosesUtf8) {
    // The two headers differ only in Ó: the single byte D3 in Windows-1250, the two bytes C3 93 in
    // UTF-8.
    const std::string cp1250 = "TERVANA MOLVIK 3.0 - WYDRUK WYNIK\xD3W\r\n";
    const std::string utf8 = "TERVANA MOLVIK 3.0 - WYDRUK WYNIK\xC3\x93W\r\n";
    const std::string chooseUtf8 = "[USTAWIENIA]\r\nTXT_ENCODING=utf-8\r\n";
    const struct {
        const char* options;
        std::string settings;
        // Binds to the `cp1250` or `utf8` string above, which outlives `cases`.
        const std::string& starts;
    } cases[] = {
        {"", "", cp1250},
        {"--encoding utf-8", "", utf8},
        {"--encoding UTF-8", "", utf8},
        {"", chooseUtf8, utf8},
        {"--encoding windows-1250", chooseUtf8, cp1250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " / " + c.settings);
        const auto r = run("--txt '" + txt().string() + "' " + c.options, c.settings);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string bytes = written();
        EXPECT_EQ(bytes.substr(0, c.starts.size()), c.starts);
        // The header's blank line must be CR LF CR LF directly before the title line "TYTU…"; with
        // bare LF the two positions differ.
        EXPECT_EQ(bytes.find("TYTU"), bytes.find("\r\n\r\n") + 4);  // CR LF in both
    }
}

TEST_F(ResultsEncoding, AnUnknownEncodingOrOneWithoutTheResultsFileIsRefused) {
    const std::string target = "--txt '" + txt().string() + "' ";
    const std::pair<std::string, const char*> cases[] = {
        {target + "--encoding latin2", "Kodowanie pliku wyników musi być"},
        {target + "--encoding", "Brak wartości opcji --encoding."},
        {"--encoding utf-8", "Opcja --encoding wybiera kodowanie pliku wyników (--txt)."},
    };
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(options);
        const auto r = run(options);
        // The exit code for a refused option is 2, and the message is matched as a substring of
        // stderr.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(txt()));
    }
}

}  // namespace
