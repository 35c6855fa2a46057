// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/form1.h"
#include "areaplot/texts.h"

#include "core/startup/application.h"
#include "core/startup/commandline.h"
#include "core/startup/startupguard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The help, the version, a bad option and a missing display end the program before
    // QApplication exists: without a display its constructor would abort.
    if (const std::optional<int> status = handleCommandLine(areaplot::program, argc, argv))
        return *status;
    StartUpGuard guard(areaplot::program, argc, argv);
    QApplication app(argc, argv);
    if (!guard.screenFound())
        return 1;
    prepareApplication(app, areaplot::program);
    areaplot::Form1 window;
    window.show();
    nameApplication(areaplot::program);
    return app.exec();
}
