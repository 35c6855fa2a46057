#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line in a real window under its own Xvfb and
# checks on a screenshot that every formula row reads level with the boxes laid over it:
# the ink of the caption's line beside the first box begins within a few pixels below the
# box's top edge (capitals of the formula font begin 6 to 9 pixels below a line's top).
set -euo pipefail

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

# The top row of the run of ink rows, inside the columns left .. right - 1 and the rows
# top .. bottom - 1 of a screenshot, that shares the most rows with the box rows
# box_top .. box_bottom - 1; empty when there is no ink.
ink_top_beside() {
    local png=$1 left=$2 right=$3 top=$4 bottom=$5 box_top=$6 box_bottom=$7
    convert "$png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
        -colorspace Gray -threshold 50% -negate -filter Box -resize "1x$((bottom - top))!" \
        -depth 16 -compress none pgm:- |
        tr -s '[:space:]' '\n' | tail -n +5 |
        awk -v top="$top" -v bt="$box_top" -v bb="$box_bottom" '
            function close_run() {
                if (first < 0) return
                lo = first > bt ? first : bt
                hi = last < bb - 1 ? last : bb - 1
                if (hi - lo + 1 > most) { most = hi - lo + 1; best = first }
                first = -1
            }
            BEGIN { first = -1; most = 0; best = "" }
            /^[0-9]+$/ {
                row = top + n++
                if ($1 > 0) { if (first < 0) first = row; last = row } else close_run()
            }
            END { close_run(); print best }'
}

check_program() {
    local program=$1 name
    name=$(basename "$program")
    local pid window
    start_window "$program" || return 1
    import -window root "$work/$name.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    # Without a window manager the window sits at the screen's top-left corner. Each row:
    # the caption's left, top and bottom, the left of its first box, and the box's top and
    # bottom, in pixels of the layout.
    local rows
    case $name in
    areaplot) rows=("Label1 216 8 81 360 40 73") ;;
    crossplot) rows=("Label1 0 16 57 520 16 49" "Label3 0 72 121 560 72 105") ;;
    esac
    local failed=0
    for row in "${rows[@]}"; do
        read -r label left top bottom right box_top box_bottom <<<"$row"
        local ink
        ink=$(ink_top_beside "$work/$name.png" "$left" "$right" "$top" "$bottom" "$box_top" "$box_bottom")
        if [ -z "$ink" ] || [ "$ink" -lt $((box_top - 2)) ] || [ "$ink" -gt $((box_top + 9)) ]; then
            echo "$name $label: the formula's ink begins at row ${ink:-none}, the boxes at $box_top"
            failed=1
        else
            echo "$name $label: ink from row $ink, boxes from row $box_top"
        fi
    done
    if [ "$failed" -ne 0 ]; then
        cp "$work/$name.png" "/tmp/$name-labellevel.png" && echo "screenshot kept in /tmp/$name-labellevel.png"
        return 1
    fi
}

status=0
for program in "$@"; do
    check_program "$program" || status=1
done
exit "$status"
