#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (launch until the window is viewable) and resident memory at that moment,
# of each program against a minimal Qt window with the same controls, under a private Xvfb.
# usage: startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../build}" && pwd)
runs=${2:-15}

# shellcheck source=SCRIPTDIR/../tests/support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xvfb.sh"
work=$(xvfb_scratch)

# How long one start may take before the measurement gives up, in seconds.
patience=30

# Prints "milliseconds kilobytes" for one start of the program; fails, saying why, when
# the program ends or shows no window within the patience.
measure_once() {
    local start end pid rss deadline=$((SECONDS + patience))
    start=$(date +%s%N)
    "$1" >"$work/program.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$(basename "$1") ended before its window appeared:" >&2
            cat "$work/program.log" >&2
            return 1
        fi
        if [ "$SECONDS" -gt "$deadline" ]; then
            echo "$(basename "$1") showed no window within $patience seconds" >&2
            stop_program "$pid" || true
            return 1
        fi
        sleep 0.002
    done
    end=$(date +%s%N)
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    stop_program "$pid" || true
    echo "$(((end - start) / 1000000)) $rss"
}

# Prints the medians of the time and the memory over the runs.
measure() {
    for _ in $(seq "$runs"); do
        measure_once "$1" || return 1
    done >"$work/samples"
    local middle=$(((runs + 1) / 2))
    echo "$(cut -d' ' -f1 "$work/samples" | sort -n | sed -n "${middle}p")" \
        "$(cut -d' ' -f2 "$work/samples" | sort -n | sed -n "${middle}p")"
}

baseline=$(measure "$build/bench/minimal_window") || exit 1
read -r base_ms base_kb <<<"$baseline"
printf '%-16s %8s %10s %12s %12s\n' program ms "RSS kB" "time ratio" "memory ratio"
printf '%-16s %8d %10d %12s %12s\n' minimal_window "$base_ms" "$base_kb" 1.00 1.00
for program in areaplot crossplot; do
    medians=$(measure "$build/$program/$program") || exit 1
    read -r ms kb <<<"$medians"
    awk -v p="$program" -v ms="$ms" -v kb="$kb" -v bms="$base_ms" -v bkb="$base_kb" \
        'BEGIN { printf "%-16s %8d %10d %12.2f %12.2f\n", p, ms, kb, ms / bms, kb / bkb }'
done
echo "(medians of $runs starts each; goal: ratios within 1.1)"
