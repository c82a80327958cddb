// Runs the built tervana-cli in a shell and captures its standard output and exit code.
#pragma once

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tervana::testing {

struct CliOutcome {
    int status = -1;
    std::string out;
};

inline CliOutcome RunCli(const std::string& arguments) {
    std::string cmd = std::string(TERVANA_CLI_PATH) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    CliOutcome o;
    if (!pipe)
        return o;
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe))
        o.out.append(buf.data(), n);
    int raw = pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return o;
}

// A shell command's exit code, standard output and standard error, kept apart.
struct ShellRun {
    int status = -1;
    std::string out, err;
};

inline ShellRun RunShell(const std::string& command) {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("tervana-err-" + std::to_string(::getpid()));
    ShellRun r;
    FILE* pipe = popen((command + " 2>'" + errFile.string() + "'").c_str(), "r");
    if (!pipe)
        return r;
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe))
        r.out.append(buf.data(), n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    r.err = s.str();
    std::filesystem::remove(errFile);
    return r;
}

// The lines of a program's output, without their new lines.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

}  // namespace tervana::testing
