#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A double click on a work file, as the desktop makes it on an installed tree: GNOME's file
# manager opens a file through GLib (gio open), a generic desktop's through xdg-open. Each
# must start the installed program of the file's type with the file, whose name holds a
# blank and Cyrillic letters, as its one argument, and the canvas must then be, pixel for
# pixel, the canvas of `PROGRAM FILE` started from a terminal, and not the empty canvas of
# `PROGRAM`. Runs in a real window under its own Xvfb.
# usage: doubleclick.sh WINDOWGEOMETRY BUILD_DIR   (PLOT_PROGRAMS: the programs)
set -euo pipefail
geometry=$1 build=$2

# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
work=$(xvfb_scratch)
# shellcheck source=SCRIPTDIR/desktoptree.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktoptree.sh"
desktop_tree "$build" "$work/desktop" || exit 1
prefix=$DESKTOP_PREFIX
read -r -a programs <<<"$PLOT_PROGRAMS"
files=$work/files
mkdir -p "$files"

# A work file of PROGRAM with two graphs, the second shaded and in the boxes.
work_file() {
    local first='"a": "-0.5", "b": "1", "c": "3", "x0": "-4", "xn": "0.1"'
    local last='"a": "1", "b": "0", "c": "-4", "x0": "-2", "xn": "2"'
    if [ "$1" = crossplot ]; then
        first='"a": "-0.5", "b": "1", "c": "3", "k": "0", "m": "1"'
        last='"a": "1", "b": "0", "c": "-4", "k": "1", "m": "0"'
    fi
    printf '{\n    "format": "%s",\n    "version": 1,\n    "boxes": {%s},\n    "graphs": [\n' "$1" "$last"
    printf '        {%s, "shaded": false},\n        {%s, "shaded": true}\n    ]\n}\n' "$first" "$last"
}

# The process ids of the installed PROGRAM that are running.
running() {
    local link
    for link in /proc/[0-9]*/exe; do
        [ "$(readlink "$link" 2>/dev/null)" = "$prefix/bin/$1" ] && { link=${link#/proc/}; echo "${link%/exe}"; }
    done
    return 0
}
# Under an emulator of another processor everything takes several times as long.
scale=${TEST_TIMEOUT_SCALE:-1}
# Waits up to 10 seconds (times the scale) for one installed PROGRAM to run with a visible
# main window (its largest); prints "PID WINDOW".
wait_for_program() {
    local pid='' window=''
    for _ in $(seq $((100 * scale))); do
        pid=$(running "$1" | head -n 1)
        if [ -n "$pid" ]; then
            window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r id; do
                xdotool getwindowgeometry --shell "$id" |
                    awk -F= -v id="$id" '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w * h, id }'
            done | sort -n | tail -n 1 | cut -d' ' -f2)
            [ -n "$window" ] && break
        fi
        sleep 0.1
    done
    [ -n "$window" ] || return 1
    sleep "$scale" # the file's graphs drawn
    echo "$pid $window"
}
# The canvas of WINDOW, into the file SHOT.
canvas() {
    local window=$1 shot=$2 program=$3 left top area
    read -r left top < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
    area=$(QT_QPA_PLATFORM=offscreen "$geometry" "$program" 2>/dev/null | awk '$1 == "Picture1.area"')
    read -r _ x y w h <<<"$area"
    import -window root -crop "${w}x$h+$((left + x))+$((top + y))" +repage "$shot"
}
# Ends the installed PROGRAM's process PID and waits until it is gone.
end_program() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}
same_pixels() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

failed=0
for program in "${programs[@]}"; do
    file="$files/Урок 1.$program"
    work_file "$program" >"$file"
    # From a terminal: with the file, and without.
    for start in with without; do
        args=("$file")
        [ "$start" = with ] || args=()
        "$prefix/bin/$program" "${args[@]}" >"$work/$program-$start.log" 2>&1 &
        read -r pid window < <(wait_for_program "$program") ||
            { echo "$program: no window when started $start the file"; cat "$work/$program-$start.log"; exit 1; }
        canvas "$window" "$work/$program-$start.png" "$program"
        end_program "$pid"
    done
    same_pixels "$work/$program-with.png" "$work/$program-without.png" &&
        { echo "$program FILE drew nothing of the file"; cat "$work/$program-with.log"; failed=1; }
    # The double clicks.
    for opener in "gio open" "xdg-open"; do
        read -r -a command <<<"$opener"
        # No browser for a file of no known program (xdg-open would try one).
        XDG_CURRENT_DESKTOP=X-Generic BROWSER=false "${command[@]}" "$file" </dev/null >"$work/$program-opener.log" 2>&1 &
        opener_pid=$!
        if ! read -r pid window < <(wait_for_program "$program"); then
            echo "$opener: $program did not start for \"$file\""
            cat "$work/$program-opener.log"
            failed=1
            kill "$opener_pid" 2>/dev/null || true
            continue
        fi
        mapfile -d '' argv <"/proc/$pid/cmdline"
        if [ "${#argv[@]}" -ne 2 ] || [ "${argv[1]}" != "$file" ]; then
            echo "$opener: $program got the arguments: ${argv[*]:1}"
            failed=1
        fi
        canvas "$window" "$work/$program-opened.png" "$program"
        same_pixels "$work/$program-opened.png" "$work/$program-with.png" ||
            { echo "$opener: $program's canvas is not that of \`$program FILE\`"; failed=1; }
        end_program "$pid"
        wait "$opener_pid" 2>/dev/null || true
    done
done
[ "$failed" -eq 0 ] && echo "doubleclick: gio open and xdg-open start each program with its file, drawn as from a terminal"
exit "$failed"
