// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/plotprogram.h"

namespace areaplot {

/// What the program is and does, for the shared window and start-up to run.
const PlotProgram &description();

} // namespace areaplot
