#pragma once

#include "fonts.h"

#include <QApplication>

/// Runs a program whose whole user interface is one window of type Window.
template <typename Window>
int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    Window window;
    window.show();
    return app.exec();
}
