// The failures of reading and writing the program's files, each with the Polish text the
// window shows, and the limits that keep a damaged or hostile file from exhausting memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tervana {

// A file that cannot be read, written or understood; what() is the message for the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
std::string TooManyLayersMessage(std::string_view key, std::string_view value);
// The value is shown as ShownValue shows it.
std::string BadKeyValueMessage(std::string_view key, std::string_view value);
// The same for a key of a soil layer, naming the layer and its field ("q", "ID/IL").
std::string BadLayerValueMessage(std::string_view key, int layer, std::string_view field,
                                 std::string_view value);
std::string BadWholeNumberMessage(std::string_view key, std::string_view value, long long min,
                                  long long max);
// A file without the program name that the companion-file import could not read either.
std::string NotAProjectFileMessage(std::string_view importDetail);
// The message of a failed open: the file's name, then what was wrong with it.
std::string OpenFailedMessage(std::string_view path, std::string_view detail);
// A saved file whose values of `keys` lost characters that Windows-1250 lacks.
std::string LossyCharactersMessage(const std::vector<std::string>& keys);
// An opened file that lacked keys the program always writes; the first keys are named.
std::string IncompleteFileMessage(std::string_view path, const std::vector<std::string>& keys);

}  // namespace tervana
