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
tests=false
sanitize=false
for arg in "$@"; do
    case $arg in
    --tests) tests=true ;;
    --sanitize) sanitize=true ;;
    *)
        echo "usage: $0 [--tests] [--sanitize]" >&2
        exit 2
        ;;
    esac
done
# The configure presets (CMakePresets.json): native and tests build into build/, sanitize
# into build-sanitize/; a sanitized build without --tests lets optional parts go missing.
setup=()
options=()
if $sanitize; then
    preset=sanitize dir=$root/build-sanitize
    $tests || options=(-DREQUIRE_ALL_PARTS=OFF)
elif $tests; then
    preset=tests dir=$root/build
else
    preset=native dir=$root/build
fi
$tests && setup=(--tests)
bash "$root/scripts/setup.sh" "${setup[@]}"
cmake -S "$root" --preset "$preset" "${options[@]}"
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
