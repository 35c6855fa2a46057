#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the graph out of each program's real window under its own Xvfb, as a user does with
# the mouse and the keyboard alone: the canvas's context menu opens on a right click and on
# Shift+F10; Ctrl+C on the focused canvas puts the canvas's pixels on the clipboard as a PNG
# image, and an SVG drawing beside it; Ctrl+S saves through the file dialog to a typed path,
# the same pixels; Ctrl+P prints through the print dialog to a PDF file that says what the
# graph shows.
# usage: export.sh WINDOWGEOMETRY PROGRAM...
set -euo pipefail
geometry=$1
shift

# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
work=$(xvfb_scratch)
# shellcheck source=SCRIPTDIR/windowdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/windowdriver.sh"
for tool in xclip pdftotext compare; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (bash scripts/setup.sh --tests)"; exit 1; }
done
# A home of the test's own: the dialogs start there and keep their settings there.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"

# Waits up to 5 seconds until the file exists and is not empty.
wait_for_file() {
    for _ in $(seq 50); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# How many windows of the program are on the screen: its window, and any menu or dialog.
shown_windows() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l
}

# Waits up to 5 seconds until the program shows COUNT windows.
wait_for_windows() {
    for _ in $(seq 50); do
        [ "$(shown_windows "$1")" -eq "$2" ] && return 0
        sleep 0.1
    done
    echo "expected $2 windows of the program, found $(shown_windows "$1")"
    return 1
}

check_program() {
    local program=$1 name
    name=$(basename "$program")
    local pid window
    start_window "$program" "$work/$name.log" pid window || return 1
    trap 'stop_program "$pid" >/dev/null 2>&1 || true' RETURN

    local layout origin left top screen
    layout=$("$geometry" "$name") || return 1
    origin=$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
    read -r left top <<<"$origin"
    screen=$(centres "$layout" "$left" "$top")

    local figure box text
    case $name in
    areaplot) figure=("Text1 1" "Text2 0" "Text3 -4" "Text4 -1" "Text5 2") ;;
    crossplot) figure=("Text1 1" "Text2 0" "Text3 -4" "Text4 1" "Text5 2") ;;
    *)
        echo "$name: no figure for this program here, not checked"
        return 0
        ;;
    esac
    for entry in "${figure[@]}"; do
        read -r box text <<<"$entry"
        type_into "$screen" "$box" "$text" || return 1
    done
    click_on "$screen" Command1 || return 1 # "Построить график"
    click_on "$screen" Command4 || return 1 # "Вычислить площадь"
    sleep 0.3

    # The context menu: by a right click on the canvas, and by Shift+F10 once the canvas
    # has the focus (two Tabs on from Text3: the graph button, then the canvas).
    local where x y
    where=$(centre_of "$screen" Picture1)
    read -r x y <<<"$where"
    xdotool mousemove "$x" "$y" click 3
    wait_for_windows "$pid" 2 || { echo "$name: no context menu on a right click"; return 1; }
    import -window root "$work/$name-menu.png"
    xdotool key Escape
    wait_for_windows "$pid" 1 || return 1
    click_on "$screen" Text3
    xdotool key Tab Tab
    xdotool key shift+F10
    wait_for_windows "$pid" 2 || { echo "$name: no context menu on Shift+F10"; return 1; }
    xdotool key Escape
    wait_for_windows "$pid" 1 || return 1

    # Ctrl+C on the canvas, then the drawing area of a screenshot beside the clipboard's image.
    xdotool key ctrl+c
    sleep 0.3
    xclip -selection clipboard -t image/png -o >"$work/$name-clipboard.png" || {
        echo "$name: the clipboard holds no PNG image"
        return 1
    }
    local targets
    targets=$(xclip -selection clipboard -t TARGETS -o)
    grep -q -x -F image/svg+xml <<<"$targets" || {
        echo "$name: the clipboard holds no SVG drawing; it offers: $targets"
        return 1
    }
    local area area_left area_top area_width area_height
    area=$(awk '$1 == "Picture1.area" { print $2, $3, $4, $5 }' <<<"$layout")
    read -r area_left area_top area_width area_height <<<"$area"
    import -window root "$work/$name-screen.png"
    convert "$work/$name-screen.png" \
        -crop "${area_width}x$area_height+$((left + area_left))+$((top + area_top))" +repage \
        "$work/$name-canvas.png"
    local differing
    differing=$(compare -metric AE "$work/$name-canvas.png" "$work/$name-clipboard.png" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "$name: the clipboard's image is not what the canvas shows ($differing pixels differ)"
        return 1
    fi

    # Ctrl+S: the file dialog, a typed path and Enter.
    xdotool key ctrl+s
    wait_for_windows "$pid" 2 || { echo "$name: Ctrl+S opened no dialog"; return 1; }
    sleep 0.3
    xdotool key ctrl+a
    printf %s "$work/saved-$name.png" | xdotool type --delay 5 --file -
    xdotool key Return
    wait_for_file "$work/saved-$name.png" || { echo "$name: Ctrl+S saved nothing"; return 1; }
    differing=$(compare -metric AE "$work/$name-canvas.png" "$work/saved-$name.png" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "$name: the saved PNG is not what the canvas shows ($differing pixels differ)"
        return 1
    fi

    # Ctrl+P: the print dialog offers printing to a PDF file in the home folder; Enter prints.
    # Without a window manager nothing gives the window the focus back: a click on a box does.
    wait_for_windows "$pid" 1 || return 1
    click_on "$screen" Text1
    xdotool key ctrl+p
    wait_for_windows "$pid" 2 || { echo "$name: Ctrl+P opened no dialog"; return 1; }
    sleep 0.3
    import -window root "$work/$name-print.png"
    xdotool key Return
    local printed
    for _ in $(seq 50); do
        printed=$(find "$HOME" -maxdepth 1 -name '*.pdf' -size +0 | head -n 1)
        [ -n "$printed" ] && break
        sleep 0.1
    done
    if [ -z "$printed" ]; then
        echo "$name: printing made no PDF file; the dialog is in $work/$name-print.png"
        return 1
    fi
    sleep 0.3
    local words
    words=$(pdftotext "$printed" - | tr -d '[:space:]')
    if ! grep -q -F "Площадьфигуры:" <<<"$words"; then
        echo "$name: the printed page does not give the area: $(pdftotext "$printed" -)"
        return 1
    fi
    rm -f "$printed"
    echo "$name: menu by mouse and keyboard, Ctrl+C, Ctrl+S and Ctrl+P took the graph out"
}

for program in "$@"; do
    check_program "$program"
done
