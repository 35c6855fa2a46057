// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Linux the substitutes come with Debian's font packages.

#include "core/window/platformfonts.h"

void addPlatformFonts() {}
