// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "core/program.h"

int main(int argc, char *argv[])
{
    return runProgram<crossplot::Form1>(argc, argv, "org.calculusplots.crossplot");
}
