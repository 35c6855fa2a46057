#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need and is missing, builds the programs (no tests,
# no benchmarks) and starts the one named.
# usage: run.sh PROGRAM   (areaplot, crossplot: a folder of the source tree that describes one)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-}
if [[ ! $program =~ ^[a-z0-9]+$ ]] || [ ! -f "$root/$program/program.cpp" ]; then
    programs=$(cd "$root" && find . -mindepth 2 -maxdepth 2 -name program.cpp -printf '%h\n' |
        sed 's|^\./||' | sort | paste -s -d ' ')
    echo "usage: $0 PROGRAM, one of: $programs" >&2
    exit 2
fi
bash "$root/scripts/setup.sh"
cmake -S "$root" --preset native >/dev/null
cmake --build "$root/build" --target programs \
    --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
exec "$root/build/$program/$program"
