// tervana: the desktop program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Tervana Molvik 3.0"));
    placeholder.show();
    return app.exec();
}
