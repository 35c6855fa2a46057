// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the print dialog can print on, which differs by platform: printers_windows.cpp and
// printers_unix.cpp, chosen by core/CMakeLists.txt.

/// Whether the print dialog has anything to print on. Qt's own dialog on Linux can always
/// print into a PDF file; the system's dialog on Windows needs a printer of the system's and,
/// with none, opens nothing at all.
bool printDialogHasTarget();
