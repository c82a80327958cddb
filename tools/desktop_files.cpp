// tervana-desktop-files OUTDIR: writes the files the package installs for the desktop, from
// the same code that registers the ".pal" type for a user at the first start, so the two
// never differ: applications/tervana.desktop (started by name from the PATH),
// mime/packages/tervana-pal.xml and icons/hicolor/<size>/{apps,mimetypes}/ in PNG.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "ui/desktop/file_type_registration.h"
#include "ui/desktop/program_icon.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

bool WriteIcon(const QString& path, int size) {
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           tervana::ProgramIcon(size).save(&file, "PNG") && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: tervana-desktop-files FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + u'/';
    bool ok = Write(out + QStringLiteral("applications/") + tervana::kDesktopEntryFile,
                    tervana::DesktopEntryText(QStringLiteral("tervana")));
    ok = ok && Write(out + QStringLiteral("mime/packages/tervana-pal.xml"),
                     tervana::ProjectMimeTypeXml());
    for (int size : tervana::kIconSizes) {
        const QString folder = out + QStringLiteral("icons/hicolor/%1x%1/").arg(size);
        ok = ok && WriteIcon(folder + QStringLiteral("apps/tervana.png"), size);
        ok = ok &&
             WriteIcon(folder + QStringLiteral("mimetypes/application-x-tervana-pal.png"), size);
    }
    if (!ok) {
        std::fprintf(stderr, "Nie można zapisać plików w folderze %s\n", argv[1]);
        return 1;
    }
    return 0;
}
