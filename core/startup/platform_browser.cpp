// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting in a browser page: no display server and no console to find, and an event loop
// that belongs to the page.

#include "core/startup/platform.h"

#include <QApplication>

#include <emscripten.h>

namespace {

void endProgram(void *)
{
    emscripten_force_exit(0);
}

// Ends the program once the frame that Qt has asked for is drawn: the exit throws, and
// emscripten catches it only in a callback of its own, while a frame drawn after the exit
// would paint with objects that the exit has destroyed.
void endAfterTheFrame(void *)
{
    emscripten_async_call(endProgram, nullptr, 0);
}

// Ends the program when the application quits; the page then says so.
class EndInBrowser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            emscripten_async_call(endAfterTheFrame, nullptr, -1);
        return false;
    }
};

} // namespace

bool hasGraphicalSession(const QString &, const QString &, const QString &)
{
    return true;
}

void attachParentConsole() {}

void endWhenQuitting(QApplication &app)
{
    app.installEventFilter(new EndInBrowser(&app));
}

QString workFileArgument(const QString &commandLineName)
{
    return commandLineName;
}
