#include "app/form1.h"
#include "controlkit/hotlabel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    registerGameFonts();
    Form1 form({}, Form1::StartUp::FirstFrameFirst);
    form.showCentred();
    return QApplication::exec();
}
