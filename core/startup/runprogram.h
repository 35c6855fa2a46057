// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct PlotProgram;

/// The whole life of a program, for its main(): the help, the version, a bad option and a
/// missing display end it before the application exists; otherwise its window opens, with
/// the work file the command line names, and the application runs until the window's exit command.
/// Returns the exit status.
int runPlotProgram(const PlotProgram &program, int argc, char *argv[]);
