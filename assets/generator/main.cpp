// Draws every picture of the game into the directory given on the command line.

#include "pictureset.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

int main(int argc, char* argv[])
{
    // Nothing is shown, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", qPrintable(args.value(0)));
        return 2;
    }
    try {
        return PictureSet::write(args.at(1)) ? 0 : 1;
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
