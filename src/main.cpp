#include "app/form1.h"
#include "controlkit/fontconfiguration.h"
#include "controlkit/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FontConfigurationPreload fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.wait();
    registerGameFonts();
    Form1 form({}, Form1::StartUp::FirstFrameFirst);
    form.showCentred();
    return QApplication::exec();
}
