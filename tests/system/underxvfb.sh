#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a private Xvfb, at scale factor 1 on Qt's xcb platform, and exits
# with its status: for the window tests that must see a real X server's fonts and windows.
# usage: underxvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

# Not exec: the server is stopped when this script exits, after the command.
"$@"
