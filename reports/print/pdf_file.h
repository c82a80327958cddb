// The program's PDF documents (the printed report, the calculation sheet) are painted into
// memory and reach their file only when whole, through the atomic replace of the file layer:
// a full disk, a file-size limit or a killed write leaves the previous file as it was, and a
// failure is reported with its reason. (QPdfWriter writing into a file reports no write
// error at all.)
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <functional>

class QPdfWriter;

namespace tervana {

// The bytes of the document that `paint` paints on a PDF writer set to A4 portrait, 600 dpi,
// no margins, the program as creator and `title`; empty when `paint` returns false. What
// `paint` throws passes through.
QByteArray PaintPdf(const QString& title, const std::function<bool(QPdfWriter&)>& paint);

// Writes a painted document to `file` with the atomic replace. Throws FileError with the
// message for the user, naming the file and why; the previous file stays as it was. Empty
// bytes (a painting that failed) are refused the same way.
void WritePdfFile(const std::filesystem::path& file, const QByteArray& bytes);

// A file name from a window as the file layer takes it.
std::filesystem::path FilePath(const QString& fileName);

}  // namespace tervana
