// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/printers.h"

bool printDialogHasTarget()
{
    // Qt's print dialog offers printing into a PDF file whatever printers there are.
    return true;
}
