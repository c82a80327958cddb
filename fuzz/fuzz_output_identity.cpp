// Fuzz target of the check that keeps a command's outputs apart from its inputs and from each
// other: the bytes are an argument list (each argument ended by a NUL byte), the names before
// an argument "|" the inputs and those after it the outputs, each taken in a folder of files,
// folders and links of every kind (to a file, to a folder, to a missing file, in a loop, a hard
// link) unless it is absolute. The check only looks at the disk. What it answers agrees with
// SameFile pair by pair, never passes a name written twice, and is the same when asked again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/output_identity.h"

namespace {

namespace fs = std::filesystem;

// The folder of this fuzzing process, made once. (Not made current: libFuzzer reads its corpus
// and writes its findings by names relative to the folder it started in.)
const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("tervana-fuzz-identity-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "d" / "e");
        for (const char* name : {"a.pal", "b.txt", "d/c.pal", "d/e/f.pdf"})
            std::ofstream(dir / name) << "[MAIN]\n";
        fs::create_symlink("a.pal", dir / "l1");
        fs::create_symlink("d", dir / "l2");
        fs::create_symlink("../a.pal", dir / "d/up");
        fs::create_symlink("loop2", dir / "loop1");
        fs::create_symlink("loop1", dir / "loop2");
        fs::create_symlink("self", dir / "self");
        fs::create_symlink("nowhere/x.pdf", dir / "dangling");
        fs::create_symlink(dir / "b.txt", dir / "absolute");
        fs::create_hard_link(dir / "a.pal", dir / "h");
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = ScratchFolder();
    constexpr std::size_t kMaxNames = 12, kMaxName = 300;
    std::vector<fs::path> inputs, outputs;
    bool toOutputs = false;
    std::string current;
    const auto take = [&] {
        if (current == "|")
            toOutputs = true;
        else if (current.size() <= kMaxName && inputs.size() + outputs.size() < kMaxNames)
            (toOutputs ? outputs : inputs)
                .push_back(current.empty() ? fs::path() : folder / current);
        current.clear();
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            take();
        else
            current += static_cast<char>(data[i]);
    }
    if (!current.empty())
        take();

    const std::string clash = tervana::OutputClash(inputs, outputs);
    if (tervana::OutputClash(inputs, outputs) != clash)
        std::abort();
    bool same = false, written = false;
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        if (outputs[o].empty())
            continue;
        const auto check = [&](const fs::path& other) {
            if (other.empty())
                return;
            const bool s = tervana::SameFile(outputs[o], other);
            if (s != tervana::SameFile(other, outputs[o]))
                std::abort();  // not symmetric
            same = same || s;
            written = written || outputs[o] == other;
        };
        for (const fs::path& in : inputs)
            check(in);
        for (std::size_t before = 0; before < o; ++before)
            check(outputs[before]);
    }
    if (same != !clash.empty() || (written && clash.empty()))
        std::abort();
    return 0;
}
