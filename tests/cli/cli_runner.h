// Runs the built tervana-cli in a shell and captures its standard output and exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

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

}  // namespace tervana::testing
