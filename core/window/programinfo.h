// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// What sets one program apart at start-up: its command, the id of its menu entry (also
/// the window's class and its Wayland app id), its name and the line that --help gives
/// about it. Texts are UTF-8.
struct ProgramInfo {
    const char *command = "";
    const char *desktopId = "";
    const char *name = ""; ///< the menu entry's Russian name: what screen readers call it
    const char *summaryEnglish = "";
    const char *summaryRussian = "";
};
