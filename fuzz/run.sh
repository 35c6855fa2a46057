#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz target with clang and runs it from the committed seed corpus.
# usage: run.sh [SECONDS | -runs=N]   (default 60 seconds)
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
*) budget=-max_total_time=$limit ;;
esac
# New inputs go to a scratch corpus; the committed seeds are only read.
"$root/build-fuzz/fuzz_numbertext" "$budget" -print_final_stats=1 -max_len=64 \
    "$work" "$here/corpus" 2>&1 | tail -n 25
