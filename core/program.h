#pragma once

#include <QApplication>

/// Sets up what every window of the programs relies on: the font substitutes and Qt's
/// own Russian texts (context menus of the text boxes, standard dialogs) where installed.
void prepareApplication(QApplication &app);

/// Runs a program whose whole user interface is one window of type Window.
template <typename Window>
int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    Window window;
    window.show();
    return app.exec();
}
