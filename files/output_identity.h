// Whether the files one command writes are other files than those it reads and than each
// other: every name is compared by the file it stands for, so that a project is never written
// over by a table of its own results and no output lands in the file of another output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tervana {

// The file a name stands for: an absolute name with every symbolic link followed (also a
// link to a file that does not exist yet) and "." and ".." taken as the folders they reach.
std::filesystem::path ResolvedFile(const std::filesystem::path& path);

// Whether two names stand for one file: the same resolved name, or one existing file under
// two names (a hard link, a folder mounted twice, a disk that ignores the case of letters).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The message refusing the first output that stands for one of the inputs, or for an output
// before it; empty when every output is a file of its own. The names are shown as given; an
// empty name (no file) is passed over.
std::string OutputClash(const std::vector<std::filesystem::path>& inputs,
                        const std::vector<std::filesystem::path>& outputs);

}  // namespace tervana
