#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts with callgrind the instructions of one graph command, one repaint, one undo and one
# area command that shades the figure after 1 and after 1,000 earlier graph commands (both
# windows together), and prints their ratios: exact figures for "no cost grows with
# history", unlike timings on a busy machine.
# usage: history.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the instructions counted inside one function.
count() {
    local earlier=$1 function=$2
    valgrind --tool=callgrind --callgrind-out-file="$work/out" \
        --toggle-collect="*$function*" "$build/bench/history" "$earlier" >/dev/null 2>&1
    callgrind_annotate "$work/out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

printf '%-22s %14s %14s %8s\n' "" "after 1" "after 1000" ratio
for function in measuredGraphCommand measuredRepaint measuredUndo measuredShadedArea; do
    one=$(count 1 "$function")
    many=$(count 1000 "$function")
    awk -v f="$function" -v a="$one" -v b="$many" \
        'BEGIN { printf "%-22s %14d %14d %8.3f\n", f, a, b, b / a }'
done
echo "(instructions; goal: ratios within 1.1)"
