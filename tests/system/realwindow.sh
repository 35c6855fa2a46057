#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line in a real window under its own Xvfb, types
# a graph into it as a user would, and checks a screenshot of the canvas: the bound line
# (areaplot) or meeting line (crossplot) at x = 2 must be red from the canvas's top to its
# bottom. Then "ВЫХОД" must end the program. Each window must also carry its program's icon
# and the WM_CLASS that ties it to its menu entry.
# Where to type, click and look comes from the windows' own layout, as windowgeometry prints it.
# usage: realwindow.sh WINDOWGEOMETRY PROGRAM...
#   (SOURCE_DIR: the source tree, whose PROGRAM/data/icons hold the icons)
set -euo pipefail
geometry=$1
shift

# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
work=$(xvfb_scratch)
# shellcheck source=SCRIPTDIR/windowdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/windowdriver.sh"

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
    expected=$(convert "$SOURCE_DIR/$name/data/icons/16x16/apps/$id.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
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

    # The window's layout, with the pixel where a graph puts a point at x = 2, and where
    # the window's client area is on the screen.
    local layout origin left top screen
    layout=$("$geometry" "$name" 2 0) || { stop_program "$pid" || true; return 1; }
    origin=$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { if (x != "" && y != "") print x, y }')
    read -r left top <<<"$origin"
    if [ -z "${top:-}" ]; then
        echo "$name: xdotool gave no position of the window"
        stop_program "$pid" || true
        return 1
    fi
    screen=$(centres "$layout" "$left" "$top")

    # A figure whose marker lines include x = 2: what is typed into each box.
    local figure
    case $name in
    areaplot) figure=("Text1 1" "Text2 0" "Text3 0" "Text4 -1" "Text5 2") ;;
    crossplot) figure=("Text1 1" "Text2 0" "Text3 0" "Text4 0" "Text5 4") ;;
    *)
        echo "$name: no figure for this program here, its drawing is not checked"
        stop_program "$pid" || true
        return 0
        ;;
    esac
    local box text
    for entry in "${figure[@]}"; do
        read -r box text <<<"$entry"
        type_into "$screen" "$box" "$text" || { stop_program "$pid" || true; return 1; }
    done
    click_on "$screen" Command1 || { stop_program "$pid" || true; return 1; } # "Построить график"
    sleep 0.5
    import -window root "$work/$name.png"

    # The drawing area inside the canvas's frame, and the column that x = 2 maps to: red
    # from the area's top row to its bottom row.
    local area area_left area_top area_width area_height column
    area=$(awk '$1 == "Picture1.area" { print $2, $3, $4, $5 }' <<<"$layout")
    read -r area_left area_top area_width area_height <<<"$area"
    column=$(awk '$1 == "point" && $2 == "2" && $3 == "0" { print $4 }' <<<"$layout")
    if [ -z "$column" ] || [ "${area_height:-0}" -le 0 ] ||
        [ "$column" -lt "$area_left" ] || [ "$column" -ge $((area_left + area_width)) ]; then
        echo "$name: windowgeometry gave no drawing area or no column for x = 2:"
        echo "$layout"
        stop_program "$pid" || true
        return 1
    fi
    column=$((left + column))
    area_top=$((top + area_top))
    local red
    red=$(convert "$work/$name.png" -crop "1x$area_height+$column+$area_top" +repage \
        -fx 'r>0.9 && g<0.1 && b<0.1 ? 1 : 0' -format '%[fx:mean*h]' info:)
    if [ "${red%.*}" -ne "$area_height" ]; then
        echo "$name: expected a red line of $area_height pixels at x = 2, found $red"
        cp "$work/$name.png" "/tmp/$name-realwindow.png" && echo "screenshot kept in /tmp/$name-realwindow.png"
        stop_program "$pid" || true
        return 1
    fi

    click_on "$screen" Command3 || { stop_program "$pid" || true; return 1; } # "ВЫХОД"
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
