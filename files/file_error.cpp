/*
 * Builds the Polish texts the window shows when a program file cannot be read, written or
 * understood, and checks a file's bytes against the size and line limits before it is parsed. The
 * message helpers return plain strings. The *Error helpers wrap a message for the user and a
 * detail line naming the raw key in a FileError. The values quoted by the bad-value errors and the
 * layer-count message pass through ShownValue first, so control bytes appear escaped.
 * OpenFailedError rebuilds a FileError around an earlier one and keeps its detail and kind, so the
 * NotAProject kind set by NotAProjectFileError still reaches OpenFailedMessage.
 */
#include "files/file_error.h"

namespace tervana {

namespace {

// Polish quotation marks, as the program's texts write them.
std::string quoted(std::string_view text) {
    return "„" + std::string(text) + "”";
}

}  // namespace

std::string ShownValue(std::string_view value) {
    // Indexed by one nibble at a time: the byte 0x1B gives '1' and then 'B', so ESC is shown as
    // \x1B.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : value) {
        // The cast to unsigned keeps bytes from 0x80 up, the parts of a multibyte UTF-8 character,
        // from going negative, so they pass unchanged; only 0x00–0x1F and DEL are escaped.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

void CheckFileLimits(std::string_view bytes) {
    // The whole size is checked first, so an oversized file is refused without walking its lines.
    if (bytes.size() > kMaxFileBytes)
        throw FileError(FileTooLargeMessage());
    std::size_t lineNumber = 1;
    // The test uses <= so that an empty file, or the empty tail after a final '\n', counts as one
    // more line of length 0. For "ab\ncd" the lines are 0–2 and 3–5, and then begin becomes 6 and
    // the loop ends.
    for (std::size_t begin = 0; begin <= bytes.size(); ++lineNumber) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos)
            end = bytes.size();
        // The length leaves out the '\n' but counts a '\r' before it; the line number in the
        // message counts from 1.
        if (end - begin > kMaxLineBytes)
            throw FileError(LineTooLongMessage(lineNumber));
        begin = end + 1;
    }
}

std::string CannotReadFileMessage(std::string_view path) {
    return "Nie można odczytać pliku " + quoted(path) + ".";
}

std::string CannotReadFileMessage(std::string_view path, std::string_view reason) {
    return "Nie można odczytać pliku " + quoted(path) + " (" + std::string(reason) + ").";
}

std::string CannotWriteFileMessage(std::string_view path) {
    return "Nie można zapisać pliku " + quoted(path) +
           ". Poprzednia zawartość pliku nie została "
           "zmieniona.";
}

std::string CannotWriteFileMessage(std::string_view path, std::string_view reason) {
    return "Nie można zapisać pliku " + quoted(path) + " (" + std::string(reason) +
           "). Poprzednia zawartość pliku nie została zmieniona.";
}

std::string ReadOnlyFileMessage(std::string_view path) {
    return "Plik " + quoted(path) +
           " jest tylko do odczytu i nie został zastąpiony. Zapisz pod inną nazwą albo zmień "
           "uprawnienia pliku.";
}

std::string FileTooLargeMessage() {
    // The shift >> 20 turns bytes into whole megabytes: 4u << 20 gives 4.
    return "Plik jest zbyt duży (ponad " + std::to_string(kMaxFileBytes >> 20) +
           " MB) i nie jest plikiem danych programu.";
}

std::string LineTooLongMessage(std::size_t lineNumber) {
    // kMaxLineBytes >> 10 gives 64, the kB figure shown. ValueTooLongToWriteMessage quotes the
    // same figure, so the writer's refusal names the reader's limit.
    return "Wiersz " + std::to_string(lineNumber) + " pliku jest zbyt długi (ponad " +
           std::to_string(kMaxLineBytes >> 10) + " kB); plik nie jest plikiem danych programu.";
}

std::string ValueTooLongToWriteMessage(std::string_view key) {
    return "Projektu nie zapisano: " + ProjectKeyItem(key) + " zajmuje w pliku ponad " +
           std::to_string(kMaxLineBytes >> 10) +
           " kB, a plik tak długiego wiersza nie dałby się otworzyć. Skróć ten tekst.";
}

std::string FileTooLargeToWriteMessage() {
    return "Projektu nie zapisano: plik miałby ponad " + std::to_string(kMaxFileBytes >> 20) +
           " MB i nie dałby się otworzyć.";
}

std::string TooManyLayersMessage(std::string_view value) {
    return "Liczba warstw gruntu (" + ShownValue(value) + ") przekracza dopuszczalną liczbę " +
           std::to_string(kMaxLayers) + ".";
}

FileError BadKeyValueError(std::string_view key, std::string_view value) {
    // The message names the item through ProjectKeyItem for the user, and the detail repeats the
    // raw key for the line the user may expand; both show the value escaped.
    return FileError("Plik zawiera błędną wartość: " + ProjectKeyItem(key) + " („" +
                         ShownValue(value) + "” nie jest liczbą).",
                     "Klucz " + std::string(key) + ": „" + ShownValue(value) +
                         "” nie jest poprawną wartością liczbową.");
}

FileError BadWholeNumberError(std::string_view key, std::string_view value, long long min,
                              long long max) {
    // With min 1 and max 1000 the range reads "od 1 do 1000", and the same text appears in both
    // the message and the detail.
    const std::string range = "od " + std::to_string(min) + " do " + std::to_string(max);
    return FileError("Plik zawiera błędną wartość: " + ProjectKeyItem(key) + " („" +
                         ShownValue(value) + "” nie jest liczbą całkowitą " + range + ").",
                     "Klucz " + std::string(key) + ": „" + ShownValue(value) +
                         "” nie jest liczbą całkowitą " + range + ".");
}

FileError ValueTooLargeError(std::string_view key, std::string_view value, std::string_view max) {
    // max arrives already as text, so the caller decides how the bound is written.
    const std::string larger = " jest większe od " + std::string(max);
    return FileError("Plik zawiera błędną wartość: " + ProjectKeyItem(key) + " („" +
                         ShownValue(value) + "”" + larger + ").",
                     "Klucz " + std::string(key) + ": „" + ShownValue(value) + "”" + larger +
                         ".");
}

FileError NotAProjectFileError(std::string_view importDetail, bool looksLikeCompanion) {
    // A file that looks like a companion keeps the import's own explanation as its detail and
    // Kind::Other. Any other file gets Kind::NotAProject, which OpenFailedMessage turns into a
    // single sentence.
    if (looksLikeCompanion)
        return FileError("Plik nie jest poprawnym plikiem programu Rigmont Hestora.",
                         std::string(importDetail));
    return FileError("Plik nie jest plikiem projektu programu Tervana Molvik.",
                     "Brak klucza PROGRAM_NAME w sekcji MAIN.", FileError::Kind::NotAProject);
}

std::string OpenFailedMessage(std::string_view path, std::string_view detail) {
    return "Nie można otworzyć pliku " + quoted(path) + ".\n" + std::string(detail);
}

// NOTE: a file that is no project says so in one sentence with its name; "Nie można otworzyć
// pliku" before it would say the same twice.
std::string OpenFailedMessage(std::string_view path, const FileError& e) {
    if (e.kind() == FileError::Kind::NotAProject)
        return "Plik " + quoted(path) + " nie jest plikiem projektu programu Tervana Molvik.";
    // Any other kind puts what() on a new line after the sentence with the file's name.
    return OpenFailedMessage(path, e.what());
}

FileError OpenFailedError(std::string_view path, const FileError& e) {
    // The kind is carried over, so a NotAProject failure stays recognizable after wrapping; only
    // the message is replaced, and the detail of e is kept.
    return FileError(OpenFailedMessage(path, e), e.detail(), e.kind());
}

std::string Utf8FileMessage(std::string_view path) {
    return "Plik " + quoted(path) +
           " był zapisany w kodowaniu UTF-8 i został odczytany jako UTF-8. Program zapisze go "
           "w kodowaniu Windows-1250, jak wszystkie swoje pliki.";
}

std::string LossyCharactersMessage(const std::vector<std::string>& keys) {
    std::string list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list += (i ? ", " : "") + ProjectKeyItem(keys[i]);
    return "Znaki, których nie ma w stronie kodowej Windows-1250, zapisano w pliku jako „?”: " +
           list;
}

std::string IncompleteFileMessage(std::string_view path, const std::vector<std::string>& keys) {
    // One missing key takes the singular relative clause and any other count the plural; 3 keys
    // give "3 wartości, które".
    return "Plik " + quoted(path) + " jest niekompletny (uszkodzony): brakuje w nim " +
           std::to_string(keys.size()) +
           (keys.size() == 1 ? " wartości, którą" : " wartości, które") +
           " przyjęto domyślnie. Należy sprawdzić dane przed obliczeniami.";
}

std::string MissingKeysDetail(const std::vector<std::string>& keys) {
    constexpr std::size_t kNamed = 12;  // a file cut short can lack hundreds of keys
    std::string list;
    for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i)
        list += (i ? ", " : "") + keys[i];
    // With 15 keys the first 12 are named and " i 3 innych" stands for the rest; 12 or fewer keys
    // are all named.
    if (keys.size() > kNamed)
        list += " i " + std::to_string(keys.size() - kNamed) + " innych";
    return "Brakujące klucze: " + list + ".";
}

std::string DamagedFileMessage(std::string_view path, const std::vector<std::string>& keys) {
    // Gives only the count, without the remark about defaults that IncompleteFileMessage adds.
    return "Plik " + quoted(path) + " jest uszkodzony (niekompletny): brakuje w nim " +
           std::to_string(keys.size()) + " wartości.";
}

std::string LostCharactersMessage(std::string_view item, const std::vector<std::string>& chars) {
    std::string list;
    for (std::size_t i = 0; i < chars.size(); ++i)
        list += (i ? ", " : "") + quoted(chars[i]);
    // One character takes the singular forms in both halves of the sentence; none or several take
    // the plural.
    const bool one = chars.size() == 1;
    return std::string(item) + ": " + (one ? "znaku " : "znaków ") + list +
           " nie ma w stronie kodowej Windows-1250, w której program zapisuje pliki; w pliku " +
           (one ? "zostanie zapisany" : "zostaną zapisane") + " jako „?”.";
}

}  // namespace tervana
