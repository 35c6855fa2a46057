// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts each platform adds to the substitutes. Each has its own file, which
// core/CMakeLists.txt chooses: fonts_linux.cpp, fonts_windows.cpp and fonts_browser.cpp.

/// Adds the fonts built into the program where no package brings them, on Windows and in
/// the browser, and in the browser gives Qt's own texts a font with Cyrillic. On Linux the
/// system's fonts serve and this does nothing. Called by installFontSubstitutes().
void addPlatformFonts();
