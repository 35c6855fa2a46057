#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs and starts the one named: areaplot or crossplot.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-}
case $program in
areaplot | crossplot) ;;
*)
    echo "usage: $0 areaplot|crossplot" >&2
    exit 2
    ;;
esac
bash "$root/scripts/build.sh"
exec "$root/build/$program/$program"
