#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building needs and is missing, then configures and builds everything that
# the installed tools allow: the programs and their tests always, the benchmarks when Google
# Benchmark is there.
# usage: build.sh [--tests] [--sanitize]
#   --tests      install the test tools too, and fail if any optional part cannot be built
#   --sanitize   build with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
setup=()
options=(-DREQUIRE_ALL_PARTS=OFF)
for arg in "$@"; do
    case $arg in
    --tests)
        setup=(--tests)
        options+=(-DREQUIRE_ALL_PARTS=ON)
        ;;
    --sanitize)
        dir=$root/build-sanitize
        options+=(-DSANITIZE=ON)
        ;;
    *)
        echo "usage: $0 [--tests] [--sanitize]" >&2
        exit 2
        ;;
    esac
done
bash "$root/scripts/setup.sh" "${setup[@]}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
