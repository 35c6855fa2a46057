// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/runprogram.h"

#include "core/startup/application.h"
#include "core/startup/commandline.h"
#include "core/startup/platform.h"
#include "core/startup/startupguard.h"
#include "core/window/formulawindow.h"
#include "core/window/plotprogram.h"

#include <QApplication>

int runPlotProgram(const PlotProgram &program, int argc, char *argv[])
{
    // Without a display QApplication's constructor would abort, so the command line and the
    // display are seen to first.
    const StartStatus start = handleCommandLine(program.info, argc, argv);
    if (start.status)
        return *start.status;
    StartUpGuard guard(program.info, argc, argv);
    QApplication app(argc, argv);
    if (!guard.screenFound())
        return 1;
    prepareApplication(app, program.info);
    FormulaWindow window(program);
    window.show();
    nameApplication(program.info);
    // The work named on the command line opens in the window shown, which a warning about
    // it then stands over.
    if (const QString file = workFileArgument(start.workFile); !file.isEmpty())
        window.openWorkFile(file);
    return app.exec();
}
