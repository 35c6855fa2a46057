// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every program in one module for the browser: the page names the program to run as the
// first argument (web/program.html), and its description is run by the shared start-up.

#include "core/startup/runprogram.h"
#include "plotprograms.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    const PlotProgram *program = argc > 1 ? plotProgramNamed(QString::fromUtf8(argv[1])) : nullptr;
    if (!program) {
        std::fprintf(stderr, "The page names no program of this module (%s).\n",
                     argc > 1 ? argv[1] : "none named");
        return 2;
    }
    return runPlotProgram(*program, argc, argv);
}
