// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "core/startup/program.h"

int main(int argc, char *argv[])
{
    const ProgramInfo program = {
        "areaplot",
        "org.calculusplots.areaplot",
        "Площадь под параболой",
        "Plot a parabola and compute its definite integral between two bounds.",
        "Построить параболу и вычислить определённый интеграл между двумя границами.",
    };
    return runProgram<areaplot::Form1>(argc, argv, program);
}
