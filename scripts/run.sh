#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need and is missing, builds the two programs (no tests,
# no benchmarks) and starts the one named.
# usage: run.sh areaplot|crossplot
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
bash "$root/scripts/setup.sh"
cmake -S "$root" --preset native >/dev/null
cmake --build "$root/build" --target areaplot crossplot \
    --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
exec "$root/build/$program/$program"
