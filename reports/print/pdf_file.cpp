/*
 * Paints PDF documents into a memory buffer and hands the finished bytes to the file layer's
 * atomic write. PaintPdf sets up the writer and lets the caller's callback paint. WritePdfFile
 * turns empty bytes, which a failed painting leaves, into a FileError instead of writing them.
 */
#include "reports/print/pdf_file.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <string_view>

#include "engine/program_info.h"
#include "files/disk.h"
#include "files/file_error.h"

namespace tervana {

QByteArray PaintPdf(const QString& title, const std::function<bool(QPdfWriter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QString::fromUtf8(kProgramTitle) + u' ' +
                          QString::fromUtf8(kProgramVersion));
        writer.setTitle(title);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // A failed painting returns empty bytes, which WritePdfFile later refuses.
        if (!paint(writer))
            return {};
    }
    return bytes;
}

void WritePdfFile(const std::filesystem::path& file, const QByteArray& bytes) {
    if (bytes.isEmpty())
        throw FileError(CannotWriteFileMessage(file.string(), "nie można utworzyć dokumentu PDF"));
    WriteFileAtomically(file, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::filesystem::path FilePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace tervana
