// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "core/startup/program.h"

int main(int argc, char *argv[])
{
    const ProgramInfo program = {
        "crossplot",
        "org.calculusplots.crossplot",
        "Площадь между параболой и прямой",
        "Plot a parabola and a line, mark where they meet and compute the area between them.",
        "Построить параболу и прямую, отметить точки пересечения и вычислить площадь между ними.",
    };
    return runProgram<crossplot::Form1>(argc, argv, program);
}
