#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each from its committed seed corpus: the number
# texts and the work file's reader, each for half of the time given.
# usage: run.sh [SECONDS | -runs=N]   (default 60 seconds in all)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
limit=${1:-60}
bash "$root/scripts/setup.sh" --tests
cmake -S "$here" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-fuzz" --parallel "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $limit in
-runs=*) budget=$limit ;;
*) budget=-max_total_time=$(((limit + 1) / 2)) ;;
esac
# New inputs go to a scratch corpus; the committed seeds are only read.
mkdir "$work/numbertext" "$work/workfile"
"$root/build-fuzz/fuzz_numbertext" "$budget" -print_final_stats=1 -max_len=64 \
    "$work/numbertext" "$here/corpus" 2>&1 | tail -n 25
# A work file's structure is what the reader checks: JSON's own words help the mutations.
"$root/build-fuzz/fuzz_workfile" "$budget" -print_final_stats=1 -max_len=4096 \
    -dict="$here/workfile.dict" "$work/workfile" "$here/workfile-corpus" 2>&1 | tail -n 25
