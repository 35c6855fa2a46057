#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line in a real window under its own Xvfb, types
# a graph into it as a user would, and checks a screenshot of the canvas: the bound line
# (areaplot) or meeting line (crossplot) at x = 2 must be red from the canvas's top to its
# bottom. Then "ВЫХОД" must end the program. Each window must also carry its program's icon
# and the WM_CLASS that ties it to its menu entry.
# usage: realwindow.sh PROGRAM...   (ICONS: the folder of the icons, SIZExSIZE/apps/ID.png)
set -euo pipefail

# shellcheck source=SCRIPTDIR/../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
work=$(xvfb_scratch)

# Without a window manager the window sits at the screen's top-left corner, so window
# coordinates are screen coordinates.
click() { xdotool mousemove "$1" "$2" click 1; }
typein() {
    click "$1" "$2"
    xdotool key ctrl+a BackSpace
    printf %s "$3" | xdotool type --delay 5 --file -
}

# The icon and the class that docks and task bars tie the window to its menu entry by: the
# class is the entry's id, and _NET_WM_ICON holds the program's icon at the usual sizes,
# pixel for pixel the built 16-pixel icon where it is opaque.
check_identity() {
    local window=$1 name=$2 id=org.calculusplots.$2
    command -v xprop >/dev/null || { echo "xprop (x11-utils) is not installed"; return 1; }
    local class
    class=$(xprop -id "$window" WM_CLASS)
    if [ "$class" != "WM_CLASS(STRING) = \"$name\", \"$id\"" ]; then
        echo "$name: wrong $class"
        return 1
    fi
    local icon sizes
    icon=$(xprop -len 1000000 -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//; s/, /\n/g')
    sizes=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
    for size in 16 32 48 64; do
        grep -q -F "Icon ($size x $size)" <<<"$sizes" || {
            echo "$name: no ${size}×$size window icon; _NET_WM_ICON has: ${sizes:-nothing}"
            return 1
        }
    done
    # The 16 × 16 icon's 256 ARGB values follow its width and height in the property.
    local shown expected
    shown=$(awk '{ v[NR] = $1 }
        END {
            for (i = 1; i + 1 <= NR; i += 2 + v[i] * v[i + 1])
                if (v[i] == 16 && v[i + 1] == 16) {
                    for (j = 0; j < 256; j++) print v[i + 2 + j]
                    exit
                }
        }' <<<"$icon")
    expected=$(convert "$ICONS/16x16/apps/$id.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }')
    local differing
    differing=$(paste <(printf '%s\n' "$shown") <(printf '%s\n' "$expected") | awk '
        { a = int($1 / 16777216); b = int($2 / 16777216) }
        a == 255 || b == 255 { if ($1 != $2) bad++ }
        a != b && (a - b > 1 || b - a > 1) { bad++ }
        END { print bad + 0 + (NR != 256) }')
    if [ "$differing" -ne 0 ]; then
        echo "$name: the 16×16 window icon is not the program's icon ($differing pixels differ)"
        return 1
    fi
    echo "$name: window class $id and its icon"
}

check_program() {
    local program=$1 name
    name=$(basename "$program")
    local pid window
    start_window "$program" "$work/$name.log" pid window || return 1
    check_identity "$window" "$name" || { stop_program "$pid" || true; return 1; }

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
        stop_program "$pid" || true
        return 1
    fi

    click 692 616 # "ВЫХОД"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$name: still running 5 seconds after ВЫХОД"
        stop_program "$pid" || true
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
