#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line in a real window under its own Xvfb, types
# a graph into it as a user would, and checks a screenshot of the canvas: the bound line
# (areaplot) or meeting line (crossplot) at x = 2 must be red from the canvas's top to its
# bottom. Then "ВЫХОД" must end the program.
set -euo pipefail

# shellcheck source=../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

# Without a window manager the window sits at the screen's top-left corner, so window
# coordinates are screen coordinates.
click() { xdotool mousemove "$1" "$2" click 1; }
typein() {
    click "$1" "$2"
    xdotool key ctrl+a BackSpace
    printf %s "$3" | xdotool type --delay 5 --file -
}

check_program() {
    local program=$1 name
    name=$(basename "$program")
    "$program" >"$work/$name.log" 2>&1 &
    local pid=$!
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "$name: no window appeared"; cat "$work/$name.log"; return 1; }
    sleep 0.5

    # Text boxes by their place in the layout: x, y of a point inside each.
    # The canvas's drawing area is 437 × 445 and starts 2 pixels inside its frame.
    local top
    case $name in
    areaplot)
        boxes=("380 55 1" "505 55 0" "610 55 0" "115 360 -1" "115 408 2")
        top=106
        ;;
    crossplot)
        boxes=("540 33 1" "660 33 0" "770 33 0" "590 88 0" "695 88 4")
        top=122
        ;;
    esac
    for entry in "${boxes[@]}"; do
        read -r x y text <<<"$entry"
        typein "$x" "$y" "$text"
    done
    click 204 616 # "Построить график"
    sleep 0.5
    import -window root "$work/$name.png"

    # x = 2 maps to column 305 of the drawing area, which starts at x = 218.
    local column=$((218 + 305))
    local red
    red=$(convert "$work/$name.png" -crop "1x445+$column+$top" +repage -fx 'r>0.9 && g<0.1 && b<0.1 ? 1 : 0' \
        -format '%[fx:mean*h]' info:)
    if [ "${red%.*}" -ne 445 ]; then
        echo "$name: expected a red line of 445 pixels at x = 2, found $red"
        cp "$work/$name.png" "/tmp/$name-realwindow.png" && echo "screenshot kept in /tmp/$name-realwindow.png"
        kill "$pid"
        return 1
    fi

    click 692 616 # "ВЫХОД"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$name: still running after ВЫХОД"
        kill "$pid"
        return 1
    fi
    wait "$pid" || {
        echo "$name: exited with an error"
        tail -n 40 "$work/$name.log"
        return 1
    }
    echo "$name: drew in a real window and ended on ВЫХОД"
}

for program in "$@"; do
    check_program "$program"
done
