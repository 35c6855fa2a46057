// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/form1.h"
#include "crossplot/texts.h"

#include "core/startup/application.h"
#include "core/startup/commandline.h"
#include "core/startup/startupguard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The help, the version, a bad option and a missing display end the program before
    // QApplication exists: without a display its constructor would abort.
    if (const std::optional<int> status = handleCommandLine(crossplot::program, argc, argv))
        return *status;
    StartUpGuard guard(crossplot::program, argc, argv);
    QApplication app(argc, argv);
    if (!guard.screenFound())
        return 1;
    prepareApplication(app, crossplot::program);
    crossplot::Form1 window;
    window.show();
    nameApplication(crossplot::program);
    return app.exec();
}
