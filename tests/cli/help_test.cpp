// The help of tervana-cli against what the commands do: every option a command's parser takes
// is in the help (`tervana-cli --help` and `tervana-cli COMMAND --help`) and in the usage line
// after a refused argument, no option the help leaves out is taken, the help's examples run,
// and the manual's chapter on the command line names every option as the help writes it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using tervana::testing::RunShell;
using tervana::testing::Lines;
using tervana::testing::ShellRun;

const std::vector<std::string> kCommands = {"calc", "check", "resave", "variants", "summary"};

ShellRun Cli(const std::string& arguments) {
    return RunShell(std::string(TERVANA_CLI_PATH) + " " + arguments);
}

// "  --txt PLIK.txt     zapisuje …" -> "--txt PLIK.txt": the option as the help writes it, with
// its value's placeholder.
std::string OptionWithValue(const std::string& line) {
    const std::string text = line.substr(2);
    return text.substr(0, text.find("  "));
}

// The option lines of the block that starts with the line `heading`, up to the next blank
// line: "--txt PLIK.txt" for each.
std::vector<std::string> OptionsUnder(const std::string& help, const std::string& heading) {
    std::vector<std::string> options;
    bool in = false;
    for (const std::string& line : Lines(help)) {
        if (line == heading) {
            in = true;
        } else if (in && line.empty()) {
            break;
        } else if (in && line.rfind("  --", 0) == 0) {
            options.push_back(OptionWithValue(line));
        }
    }
    return options;
}

std::string NameOf(const std::string& optionWithValue) {
    return optionWithValue.substr(0, optionWithValue.find(' '));
}

std::set<std::string> Names(const std::vector<std::string>& options) {
    std::set<std::string> names;
    for (const std::string& o : options)
        names.insert(NameOf(o));
    return names;
}

// The options of every command as `tervana-cli --help` lists them.
std::map<std::string, std::vector<std::string>> HelpOptions() {
    const ShellRun help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    std::map<std::string, std::vector<std::string>> options;
    for (const std::string& c : kCommands)
        options[c] = OptionsUnder(help.out, "Polecenie " + c + ":");
    return options;
}

// Options in the usage line "Użycie: tervana-cli calc PLIK [--json] [--txt PLIK.txt] …".
std::set<std::string> UsageOptions(const std::string& err) {
    const std::string usage = err.substr(err.find("Użycie: "));
    std::set<std::string> names;
    std::istringstream words(usage.substr(0, usage.find('\n')));
    for (std::string w; words >> w;) {
        if (w.front() == '[')
            w.erase(0, 1);
        if (w.rfind("--", 0) == 0)
            names.insert(w.back() == ']' ? w.substr(0, w.size() - 1) : w);
    }
    return names;
}

// Each command: its own help (--help and -h, exit 0) lists the options of the program's help;
// the parser takes every one of them (refusing only the missing value or file), refuses as
// unknown every option of the other commands that the help does not list for it, and its
// usage line after a refused argument names the same options.
TEST(Help, ListsExactlyTheOptionsEachCommandTakes) {
    const auto options = HelpOptions();
    std::set<std::string> everyName = {"--no-such-option"};
    for (const auto& [command, list] : options) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(list.empty());
        for (const std::string& o : list)
            everyName.insert(NameOf(o));
    }
    for (const std::string& command : kCommands) {
        SCOPED_TRACE(command);
        const std::vector<std::string>& listed = options.at(command);
        for (const char* flag : {"--help", "-h"}) {
            const ShellRun own = Cli(command + " " + flag);
            EXPECT_EQ(own.status, 0) << flag << own.err;
            EXPECT_EQ(own.err, "");
            EXPECT_EQ(OptionsUnder(own.out, "Opcje:"), listed) << own.out;
            EXPECT_NE(own.out.find("Przykład:\n  tervana-cli " + command + " "), std::string::npos)
                << own.out;
        }
        const std::set<std::string> names = Names(listed);
        for (const std::string& name : everyName) {
            SCOPED_TRACE(name);
            const ShellRun r = Cli(command + " " + name);
            EXPECT_EQ(r.status, 2) << r.err;
            EXPECT_EQ(r.out, "");
            const bool unknown = r.err.rfind("Nieznany argument: " + name + "\n", 0) == 0;
            EXPECT_EQ(unknown, !names.count(name)) << r.err;
            if (unknown) {
                EXPECT_EQ(UsageOptions(r.err), names) << r.err;
                EXPECT_NE(r.err.find("(opis poleceń: tervana-cli --help)"), std::string::npos);
            }
        }
    }
}

// The examples of the help are whole command lines that work: run in a folder holding the
// project they name (and a folder "projekty" with projects), each ends with exit code 0 and
// writes the files it names.
TEST(Help, EveryExampleRunsAndWritesItsFiles) {
    const ShellRun help = Cli("--help");
    std::vector<std::string> examples;
    bool in = false;
    for (const std::string& line : Lines(help.out)) {
        if (line == "Przykłady:")
            in = true;
        else if (in && line.empty())
            break;
        else if (in)
            examples.push_back(line.substr(2));
    }
    ASSERT_EQ(examples.size(), kCommands.size()) << help.out;
    const fs::path dir = fs::temp_directory_path() / ("help_examples_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "projekty");
    fs::create_directories(dir / "config" / "tervana");
    const fs::path examplesDir = TERVANA_EXAMPLES_DIR;
    fs::copy_file(examplesDir / "pal-prefabrykowany-40.pal", dir / "pal-prefabrykowany-40.pal");
    for (const char* p : {"pal-prefabrykowany-40.pal", "grupa-cfa-torf.pal"})
        fs::copy_file(examplesDir / p, dir / "projekty" / p);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        ASSERT_EQ(example.rfind("tervana-cli ", 0), 0u);
#ifndef TERVANA_CLI_PDF
        if (example.find(".pdf") != std::string::npos || example.find(".xlsx") != std::string::npos)
            continue;
#endif
        const ShellRun r =
            RunShell("cd '" + dir.string() + "' && XDG_CONFIG_HOME='" + (dir / "config").string() +
                     "' " + TERVANA_CLI_PATH + example.substr(std::string("tervana-cli").size()));
        EXPECT_EQ(r.status, 0) << r.err;
        std::istringstream words(example);
        for (std::string w; words >> w;) {
            if (w.find('.') != std::string::npos &&
                w.find_first_of("0123456789") == std::string::npos) {
                EXPECT_TRUE(fs::exists(dir / w) && fs::file_size(dir / w) > 0) << w;
            }
        }
    }
    fs::remove_all(dir);
}

// The manual's chapter on the command line has a table of options for every command, and it
// names each option of the help with the same value placeholder ("`--txt PLIK.txt`").
TEST(Help, TheManualsChapterNamesEveryOptionAsTheHelpWritesIt) {
    std::ifstream in(fs::path(TERVANA_TESTS_DIR) / ".." / "docs" / "manual" / "instrukcja" /
                     "09-wiersz-polecen.md");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> sections;
    std::string* section = nullptr;
    for (std::string line; std::getline(in, line);) {
        const std::string heading = "Opcje polecenia `";
        if (line.rfind(heading, 0) == 0)
            section = &sections[line.substr(heading.size(),
                                            line.find('`', heading.size()) - heading.size())];
        else if (line.rfind("#", 0) == 0)
            section = nullptr;
        else if (section)
            *section += line + '\n';
    }
    for (const auto& [command, options] : HelpOptions()) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(sections.count(command));
        for (const std::string& o : options)
            EXPECT_NE(sections[command].find("| `" + o + "` |"), std::string::npos) << o;
    }
}

}  // namespace
