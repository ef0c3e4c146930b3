#include "app/startup.h"

#include "controlkit/fonts.h"

#include <QEventLoop>

#include <csignal>

void keepGoingPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

std::unique_ptr<Form1> startGame(GameServices services)
{
    keepGoingPastFileSizeLimit();
    registerGameFonts();
    std::unique_ptr<Form1> form(new Form1(std::move(services)));
    bool painted = false;
    QEventLoop firstFrame;
    QObject::connect(
        form.get(), &Form1::painted, &firstFrame,
        [&painted, &firstFrame] {
            painted = true;
            // Takes effect once the frame being painted, children and all, has gone to the screen.
            firstFrame.quit();
        },
        Qt::SingleShotConnection);
    form->showCentred();
    // The player's input waits in its queue until the boxes are there.
    if (!painted)
        firstFrame.exec(QEventLoop::ExcludeUserInputEvents);
    if (!painted)
        return nullptr;
    form->buildSquareInputBoxes();
    return form;
}
