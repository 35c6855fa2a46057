// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/printers.h"

#include <QPrinterInfo>

bool printDialogHasTarget()
{
    // Windows always has its own PDF printer unless someone removed it; wine has none
    // without a print system.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
