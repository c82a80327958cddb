// tervana-manpage: writes the manual page of a program from what the program itself prints
// for --help, at build time, so the page always describes the program it is installed with.
//
//   tervana-manpage --out FILE.1 --source TEXT [--see-also NAME]... -- PROGRAM [ARGUMENT...]
//
// The page's name is PROGRAM's file name. A program that fails or prints nothing stops the
// build.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

#include "tools/manual_page.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QString out;
    tervana::manual::ManualPageHead head;
    qsizetype i = 1;
    for (; i < args.size() && args[i] != QStringLiteral("--"); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == QStringLiteral("--out") && hasValue)
            out = args[++i];
        else if (args[i] == QStringLiteral("--source") && hasValue)
            head.source = args[++i].toStdString();
        else if (args[i] == QStringLiteral("--see-also") && hasValue)
            head.seeAlso.push_back(args[++i].toStdString());
        else
            break;
    }
    if (out.isEmpty() || i + 1 >= args.size() || args[i] != QStringLiteral("--")) {
        std::fprintf(stderr,
                     "Użycie: tervana-manpage --out PLIK.1 --source TEKST [--see-also NAZWA]... "
                     "-- PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const QString program = args[i + 1];
    head.name = QFileInfo(program).fileName().toStdString();

    QProcess process;
    process.start(program, args.mid(i + 2));
    const bool finished = process.waitForFinished(60000);
    const QByteArray help = process.readAllStandardOutput();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        help.trimmed().isEmpty()) {
        std::fprintf(stderr, "tervana-manpage: %s nie wypisał opisu (kod %d): %s\n",
                     qPrintable(program), process.exitCode(),
                     process.readAllStandardError().constData());
        return 1;
    }
    QFile file(out);
    const QByteArray page =
        QByteArray::fromStdString(tervana::manual::ManualPage(head, help.toStdString()));
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size()) {
        std::fprintf(stderr, "tervana-manpage: nie można zapisać pliku %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
