#include "form1.h"

#include "core/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    areaplot::Form1 window;
    window.show();
    return app.exec();
}
