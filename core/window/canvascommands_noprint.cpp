// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop build without Qt Print Support: the canvas offers no print command.

#include "core/window/canvascommands.h"

bool CanvasCommands::printingOffered()
{
    return false;
}

void CanvasCommands::printGraph() {}
