// The failures of reading and writing the program's files, each with the Polish text the
// window shows, and the limits that keep a damaged or hostile file from exhausting memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tervana {

// A file that cannot be read, written or understood; what() is the message for the user, in
// plain words. `detail` names what the program saw (a key and its value, a line of the file)
// for a line the user may expand; empty when the message says it all.
class FileError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        NotAProject,  // neither a project file nor a companion file (no PROGRAM_NAME)
    };
    explicit FileError(const std::string& message, std::string detail = {}, Kind kind = Kind::Other)
        : std::runtime_error(message), detail_(std::move(detail)), kind_(kind) {}
    const std::string& detail() const { return detail_; }
    Kind kind() const { return kind_; }
    // The message and, on a line of its own, the detail: what a terminal prints.
    std::string FullText() const {
        return detail_.empty() ? std::string(what()) : std::string(what()) + "\n" + detail_;
    }

private:
    std::string detail_;
    Kind kind_;
};

// No project, settings or companion file comes near these; a file beyond them is refused
// rather than read into memory.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;
inline constexpr std::size_t kMaxLineBytes = 64u << 10;
inline constexpr int kMaxLayers = 1000;

// Throws FileError when the bytes exceed kMaxFileBytes or hold a line beyond kMaxLineBytes.
void CheckFileLimits(std::string_view bytes);

// A value as a message shows it: control characters as \xNN, so that a NUL byte does not cut
// the message short where it passes through a C string.
std::string ShownValue(std::string_view value);

// Message texts.
std::string CannotReadFileMessage(std::string_view path);
// The same with the reason in brackets after the file's name.
std::string CannotReadFileMessage(std::string_view path, std::string_view reason);
std::string CannotWriteFileMessage(std::string_view path);
// The same with the reason in brackets after the file's name.
std::string CannotWriteFileMessage(std::string_view path, std::string_view reason);
std::string ReadOnlyFileMessage(std::string_view path);
std::string FileTooLargeMessage();
std::string LineTooLongMessage(std::size_t lineNumber);
std::string TooManyLayersMessage(std::string_view value);
// A project the writer refuses because the reader would refuse the file: the item of the key
// whose line is too long, or the whole file too large.
std::string ValueTooLongToWriteMessage(std::string_view key);
std::string FileTooLargeToWriteMessage();
// A bad value of a project file: the message names the item in the words of the window
// ("warstwa gruntu nr 4, znacznik wartości użytkownika γ"), the detail the key. The value is
// shown as ShownValue shows it.
FileError BadKeyValueError(std::string_view key, std::string_view value);
FileError BadWholeNumberError(std::string_view key, std::string_view value, long long min,
                              long long max);
// A number larger than its item takes (`max` as the message writes it).
FileError ValueTooLargeError(std::string_view key, std::string_view value, std::string_view max);
// The item of the window a key of the project file holds, in Polish; the key itself for a key
// the program does not write.
std::string ProjectKeyItem(std::string_view key);
// A file without the program name that the companion-file import could not read either. It
// is named a broken companion file only when it looks like one (`looksLikeCompanion`).
FileError NotAProjectFileError(std::string_view importDetail, bool looksLikeCompanion);
// The message of a failed open: the file's name, then what was wrong with it; a file that is
// no project file is said to be none, by its name.
std::string OpenFailedMessage(std::string_view path, std::string_view detail);
std::string OpenFailedMessage(std::string_view path, const FileError& e);
// The failed open as a FileError: that message, with the detail of `e`.
FileError OpenFailedError(std::string_view path, const FileError& e);
// A file an editor saved again in UTF-8: read as such, saved by the program in Windows-1250.
std::string Utf8FileMessage(std::string_view path);
// A saved file whose values of `keys` lost characters that Windows-1250 lacks.
std::string LossyCharactersMessage(const std::vector<std::string>& keys);
// An opened file that lacked keys the program always writes: how many, and the first keys
// named in the detail line.
std::string IncompleteFileMessage(std::string_view path, const std::vector<std::string>& keys);
std::string MissingKeysDetail(const std::vector<std::string>& keys);
// The same file in a table of many: damaged, not calculated.
std::string DamagedFileMessage(std::string_view path, const std::vector<std::string>& keys);
// Characters of a text field (`item`, as the window names it) that Windows-1250 lacks, each
// quoted, and what the file will hold in their place.
std::string LostCharactersMessage(std::string_view item, const std::vector<std::string>& chars);

}  // namespace tervana
