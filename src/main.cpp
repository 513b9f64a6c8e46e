// The till program. It starts in the folder that holds the installation
// folder `orvella/` (the "current drive" of the till) and opens the login
// screen there.

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("orvella"));
    return 0;
}
