/*
 * Rewrites an already written workbook so that each finite number cell holds the decimal it stands
 * for. WriteExactNumbers maps each number cell's reference (CellReference) to its text
 * (ExactDecimalText). It then reads every archive member into memory, patches only the first
 * sheet's XML through WithExactNumbers, and writes all members back to the same path. Names, DOS
 * dates and attributes of the members are carried over, and each member is compressed again with
 * deflate. A failed read or write comes back as WriteFailureReason of errno, or of EIO when errno
 * stayed 0.
 */
#include "reports/spreadsheet/xlsx_exact_numbers.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <vector>

#include "files/disk.h"

namespace tervana {

// Builds letters in base 26 without a zero digit, from the last letter to the first. For column
// 28, (28-1)%26 gives 'B', then c becomes 27/26 = 1, which gives 'A', so the result is "AB". For
// column 26, the letter is 'Z' and c becomes 25/26 = 0. A column of 0 or less gives no letters.
std::string CellReference(int row, int column) {
    std::string letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row);
}

// Needs a number cell, because std::get throws on a text cell. With 2 decimals, 12.5 is written as
// "12.50" and trimmed to "12.5", while 12.0 becomes "12." and then "12". Trimming runs only when a
// point was written, so with 0 decimals "120" keeps its zero. A tiny negative such as -0.001 gives
// "-0.00", which trims to "-0" and is returned as "0".
std::string ExactDecimalText(const SheetCell& cell) {
    const double value = std::get<double>(cell.value);
    // The cell holds its value rounded to its decimals; its nearest decimal of that many
    // places is the one the tables show (the binary value lies far closer to it than to any
    // other).
    char text[64];
    const auto written = std::to_chars(std::begin(text), std::end(text), value,
                                       std::chars_format::fixed, std::max(cell.decimals, 0));
    std::string decimal(std::begin(text), written.ptr);
    if (decimal.find('.') != std::string::npos) {
        decimal.erase(decimal.find_last_not_of('0') + 1);
        if (decimal.back() == '.')
            decimal.pop_back();
    }
    return decimal == "-0" ? "0" : decimal;
}

// Scans for each "<c r=" tag and takes the reference up to the next quote and the tag up to the
// next '>'. A tag without its quote or '>' ends the scan, and the rest of the XML is copied
// unchanged. `from` is where the next search starts; `copied` only moves when a value is replaced.
std::string WithExactNumbers(const std::string& sheetXml,
                             const std::map<std::string, std::string>& numbers) {
    std::string out;
    out.reserve(sheetXml.size());
    std::size_t copied = 0;  // sheetXml before this is in `out`
    std::size_t from = 0;
    for (std::size_t cell = sheetXml.find("<c r=\""); cell != std::string::npos;
         cell = sheetXml.find("<c r=\"", from)) {
        const std::size_t refStart = cell + 6;
        const std::size_t refEnd = sheetXml.find('"', refStart);
        const std::size_t tagEnd = sheetXml.find('>', refStart);
        if (refEnd == std::string::npos || tagEnd == std::string::npos)
            break;
        from = tagEnd + 1;
        // The tag excludes its '>', so a last character of '/' marks a self-closing cell such as
        // <c r="A1"/>.
        const std::string tag = sheetXml.substr(cell, tagEnd - cell);
        const auto number = numbers.find(sheetXml.substr(refStart, refEnd - refStart));
        // A typed cell (a shared string, a formula's text) or an empty one keeps its value.
        if (number == numbers.end() || tag.find(" t=\"") != std::string::npos ||
            tag.back() == '/' || sheetXml.compare(from, 3, "<v>") != 0)
            continue;
        const std::size_t valueStart = from + 3;
        const std::size_t valueEnd = sheetXml.find("</v>", valueStart);
        if (valueEnd == std::string::npos)
            break;
        // Copies everything up to just after "<v>", then the decimal in place of the old digits.
        out.append(sheetXml, copied, valueStart - copied);
        out.append(number->second);
        // Skipping to "</v>" drops the old value, and the closing tag itself is copied with the
        // next chunk or with the tail.
        copied = from = valueEnd;
    }
    out.append(sheetXml, copied, std::string::npos);
    return out;
}

namespace {

// One member of the archive as read: its name, dates and attributes, and its bytes.
struct Member {
    std::string name;
    // Starts zeroed; only the DOS date and the two attribute fields are filled from the member as
    // read.
    zip_fileinfo info{};
    std::string bytes;
};

// Reads members in archive order, each whole in 64 KiB chunks. The first failing open, info, read
// or close stops the walk, and the result is false. An archive without members also counts as a
// failure.
bool readMembers(const std::string& path, std::vector<Member>& members) {
    unzFile in = unzOpen64(path.c_str());
    if (!in)
        return false;
    bool ok = true;
    for (int at = unzGoToFirstFile(in); ok && at == UNZ_OK; at = unzGoToNextFile(in)) {
        unz_file_info64 found{};
        char name[1024];
        ok = unzGetCurrentFileInfo64(in, &found, name, sizeof name, nullptr, 0, nullptr, 0) ==
                 UNZ_OK &&
             unzOpenCurrentFile(in) == UNZ_OK;
        if (!ok)
            break;
        Member m;
        m.name = name;
        m.info.dosDate = found.dosDate;
        m.info.internal_fa = found.internal_fa;
        m.info.external_fa = found.external_fa;
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(in, buffer, sizeof buffer)) > 0)
            m.bytes.append(buffer, static_cast<std::size_t>(read));
        // A read of 0 marks the member's end, and a negative read is an error.
        ok = read == 0 && unzCloseCurrentFile(in) == UNZ_OK;
        members.push_back(std::move(m));
    }
    unzClose(in);
    return ok && !members.empty();
}

// Creates the archive anew and writes the members in the order read. After the first failing
// member it stops, but it still closes the archive. The result is true only when every member and
// the close succeeded.
bool writeMembers(const std::string& path, const std::vector<Member>& members) {
    zipFile out = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!out)
        return false;
    bool ok = true;
    for (const Member& m : members) {
        ok = zipOpenNewFileInZip64(out, m.name.c_str(), &m.info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(out, m.bytes.data(), static_cast<unsigned>(m.bytes.size())) ==
                 ZIP_OK &&
             zipCloseFileInZip(out) == ZIP_OK;
        if (!ok)
            break;
    }
    return zipClose(out, nullptr) == ZIP_OK && ok;
}

}  // namespace

// Returns "" on success. When two cells share a row and column, the last one's decimal is used.
// errno is cleared before each step, so a stale value is never reported as the cause.
std::string WriteExactNumbers(const std::string& path, const SheetCells& cells) {
    std::map<std::string, std::string> numbers;
    for (const SheetCell& cell : cells)
        // (A value without a decimal, which no table holds, stays as the library wrote it.)
        if (const double* value = std::get_if<double>(&cell.value); value && std::isfinite(*value))
            numbers[CellReference(cell.row, cell.column)] = ExactDecimalText(cell);
    std::vector<Member> members;
    errno = 0;
    if (!readMembers(path, members))
        return WriteFailureReason(errno == 0 ? EIO : errno);
    // Only the first sheet is patched; every other member is written back with the bytes read.
    for (Member& m : members)
        if (m.name == "xl/worksheets/sheet1.xml")
            m.bytes = WithExactNumbers(m.bytes, numbers);
    errno = 0;
    if (!writeMembers(path, members))
        return WriteFailureReason(errno == 0 ? EIO : errno);
    return {};
}

}  // namespace tervana
