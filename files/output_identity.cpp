/*
 * Decides whether the names one command writes stand for files it reads, or for each other.
 * IdentityOf takes each name once through ResolvedFile and, when a file exists there, adds its
 * device and node from stat. Same counts two identities as one file when their resolved names
 * match or both carry equal device and node. OutputClash builds the inputs' identities first, then
 * checks each output against every input and every earlier output, and returns the message for the
 * first clash it finds.
 */
#include "files/output_identity.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

namespace tervana {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the system follows them

// A name as the comparisons need it: resolved once, with the existing file's device and node.
struct Identity {
    fs::path resolved;
    // Empty for an empty name or one with no existing file, so such names match only by resolved
    // name.
    std::optional<std::pair<dev_t, ino_t>> node;
};

Identity IdentityOf(const fs::path& path) {
    Identity id{ResolvedFile(path), std::nullopt};
    struct stat st {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0)
        id.node = std::pair{st.st_dev, st.st_ino};
    return id;
}

bool Same(const Identity& a, const Identity& b) {
    // The check on a.node keeps two names that both lack a file from matching as two empty
    // optionals.
    return a.resolved == b.resolved || (a.node && a.node == b.node);
}

std::string Quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

}  // namespace

fs::path ResolvedFile(const fs::path& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec)
        p = path;
    // A relative link target is taken from the link's folder, so a link /d/a pointing to b leads
    // to /d/b. An unreadable link stops the loop at the last name reached.
    for (int link = 0; link < kMaxLinks && fs::is_symlink(p, ec); ++link) {
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    // The folders' own links are followed, and a ".." leads where the system takes it.
    const fs::path resolved = fs::weakly_canonical(p, ec);
    // Where weakly_canonical fails, only "." and ".." are folded as text.
    return ec ? p.lexically_normal() : resolved;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    return Same(IdentityOf(a), IdentityOf(b));
}

std::string OutputClash(const std::vector<fs::path>& inputs, const std::vector<fs::path>& outputs) {
    std::vector<Identity> in;
    in.reserve(inputs.size());
    for (const fs::path& p : inputs)
        in.push_back(IdentityOf(p));
    std::vector<Identity> out;
    out.reserve(outputs.size());
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        // Pushed before the empty check, so out[o] stays aligned with outputs[o] when later
        // outputs look back.
        out.push_back(IdentityOf(outputs[o]));
        if (outputs[o].empty())
            continue;
        for (std::size_t i = 0; i < in.size(); ++i)
            if (!inputs[i].empty() && Same(out[o], in[i]))
                return "Plik wynikowy " + Quoted(outputs[o]) +
                       " jest tym samym plikiem co plik wejściowy " + Quoted(inputs[i]) +
                       ". Nie zapisano żadnego pliku; podaj inną nazwę pliku wynikowego.";
        for (std::size_t before = 0; before < o; ++before)
            if (!outputs[before].empty() && Same(out[o], out[before]))
                return "Pliki wynikowe " + Quoted(outputs[before]) + " i " + Quoted(outputs[o]) +
                       " są tym samym plikiem. Nie zapisano żadnego pliku; podaj różne nazwy "
                       "plików wynikowych.";
    }
    return {};
}

}  // namespace tervana
