/*
 * Creates the game window and runs Qt's event loop; with no window, exits with 0.
 */
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    keepGoingPastFileSizeLimit();
    QApplication app(argc, argv);
    const std::unique_ptr<Form1> game = startGame();
    if (!game)
        return 0;
    return QApplication::exec();
}
