// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The words about the single range that the warnings, the descriptions and the worked
// solutions share.

/// The largest magnitude a text box accepts, as warnings quote it: 3.4028235e+38, the
/// shortest text that reads as the largest single.
QString largestAcceptedNumber();

/// Why the area command shows no area when the area is beyond the single range.
QString areaOverflowText();
