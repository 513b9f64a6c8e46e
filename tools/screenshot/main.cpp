// orvella-screenshot <screen> <out.png> [variant]
// orvella-screenshot --list
//
// Draws a screen of the program on the offscreen platform (no display needed)
// and saves it as a PNG, so that anyone can look at a screen as it is built.

#include "capture.h"
#include "screens/shared/error_report.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

using orvella::screenshot::entries;

static int usage() {
    std::fprintf(stderr, "usage: orvella-screenshot <screen> <out.png> [variant]\n"
                         "       orvella-screenshot --list\n");
    return 2;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orvella::installaSegnalazioneErrori();
    const QStringList args = QApplication::arguments().mid(1);

    if (args.value(0) == QLatin1String("--list")) {
        for (const auto& e : entries())
            std::printf("%s: %s\n", qPrintable(e.name),
                        qPrintable(e.variants.join(QLatin1String(", "))));
        return 0;
    }
    if (args.size() < 2 || args.size() > 3)
        return usage();
    for (const auto& e : entries()) {
        if (e.name != args[0])
            continue;
        const QString variant = args.value(2, e.variants.value(0));
        if (!e.variants.isEmpty() && !e.variants.contains(variant)) {
            std::fprintf(stderr, "%s has no variant %s (%s)\n", qPrintable(e.name),
                         qPrintable(variant), qPrintable(e.variants.join(QLatin1String(", "))));
            return 2;
        }
        // A relative path is the caller's: drawing moves into an installation
        // folder of its own, so the path is made absolute before.
        const QString file = QFileInfo(args[1]).absoluteFilePath();
        if (!e.draw(variant, file) || !QFileInfo(file).isFile()) {
            std::fprintf(stderr, "could not draw %s into %s\n", qPrintable(e.name),
                         qPrintable(file));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "no screen %s; --list shows them\n", qPrintable(args[0]));
    return 2;
}
