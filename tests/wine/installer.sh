#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under wine, as a user meets it: it installs silently into a new
# wine prefix, with both programs and their Start-menu entries; each installed program
# opens its window under Xvfb, takes coefficients typed into its boxes, draws and shows the
# area of a case of the reference table exactly as the table says (read through the
# clipboard), warns in Russian about a box that holds no number, and ends with status 0 on
# ВЫХОД. Both extensions open their programs, in the registry hive of the installer's own
# keys, and a work file opened through its association is drawn as from the command line
# (tests/wine/associations.sh). Then the uninstaller removes everything it installed,
# the associations too, but leaves an extension that another program took since. The
# user's desktop menus and icons gain nothing: the Start-menu entries stay inside the
# prefix, which goes.
# Where to type and click comes from the windows' own layout, as windowgeometry prints it.
# usage: installer.sh SETUP.exe WINDOWGEOMETRY.exe EXPECTED.tsv
#   (SCREENSHOTS: a folder to keep a screenshot of each window in, after its area)
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 SETUP.exe WINDOWGEOMETRY.exe EXPECTED.tsv" >&2; exit 2; }
setup=$1 geometry=$2 reference=$3

# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
# shellcheck source=SCRIPTDIR/associations.sh
source "$(dirname "${BASH_SOURCE[0]}")/associations.sh"
work=$(xvfb_scratch)
# Without Mono and Gecko, and without winemenubuilder, which would copy the Start-menu
# entries and their icons into the user's desktop menus, pointing at a prefix that goes.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# wine writes Windows' file names in the character set that the locale's name gives: with
# none named (as in a bare root) the Start-menu entries' Russian names could not be made.
# A locale that is named stays, also one the C library lacks: wine reads the name itself,
# and its language gives the Windows code page (Russian for the reports of some tests).
case ${LC_ALL:-${LC_CTYPE:-${LANG:-}}} in
*.UTF-8 | *.utf8 | *.utf-8) ;;
*) export LC_ALL=C.UTF-8 ;;
esac
cleanup() {
    wineserver -k 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
# What the user's desktop menus and icons hold, with each file's time and size, to compare
# after the run.
home_menus() {
    local folder
    for folder in "$HOME/.local/share/applications" "$HOME/.config/menus" \
        "$HOME/.local/share/icons" "$HOME/.local/share/desktop-directories"; do
        if [ -d "$folder" ]; then
            find "$folder" -printf '%p %T@ %s\n'
        fi
    done | sort
}
home_menus >"$work/menus-before.txt"
wineboot --init >/dev/null 2>&1

# --- Installing --------------------------------------------------------------------------
wine "$setup" /S >"$work/setup.log" 2>&1 || { echo "the installer failed:"; cat "$work/setup.log"; exit 1; }
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/calculusplots"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/calculusplots"
for file in "$installed/bin/areaplot.exe" "$installed/bin/crossplot.exe" "$installed/LICENSE.txt" \
    "$installed/README.txt" "$menu/Площадь под параболой.lnk" \
    "$menu/Площадь между параболой и прямой.lnk"; do
    [ -f "$file" ] || {
        echo "the installer did not install ${file#"$WINEPREFIX/"}; it installed:"
        find "$WINEPREFIX/drive_c" -path "*calculusplots*" | sed "s|^$WINEPREFIX/||"
        exit 1
    }
done
echo "installed both programs and their Start-menu entries"
hive=$(installer_hive)
check_associations_made "$hive"

# --- Driving each installed program ------------------------------------------------------
# The screen coordinates of each control's centre, "NAME X Y", for a window whose client
# area is at LEFT TOP on the screen.
centres() {
    awk -v left="$2" -v top="$3" '{ print $1, left + $2 + int($4 / 2), top + $3 + int($5 / 2) }' <<<"$1"
}
click_on() {
    local x y
    read -r x y < <(awk -v name="$2" '$1 == name { print $2, $3 }' <<<"$1")
    [ -n "${y:-}" ] || { echo "$2 is not in the window's layout"; return 1; }
    xdotool mousemove "$x" "$y" click 1
    sleep 0.2
}
type_into() {
    click_on "$1" "$2" || return 1
    xdotool key ctrl+a BackSpace
    printf %s "$3" | xdotool type --delay 20 --file -
}
# What the clipboard holds, as X sees it, once it holds text (it is emptied before each
# copy); empty when it still holds none after 5 seconds.
clipboard() {
    local text=
    for _ in $(seq 50); do
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$text" ] && break
        sleep 0.1
    done
    printf '%s' "$text"
}
# Waits up to 5 seconds for a window named NAME (a regular expression); prints its id.
wait_for_window() {
    local found=
    for _ in $(seq 50); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] && echo "$found"
}

# A case of the reference table for each program: what is typed, and the area's text.
reference_case() {
    awk -F'\t' -v kind="$1" -v name="$2" '$1 == kind && $2 == name { print $3; print $NF }' "$reference"
}

check_program() {
    local name=$1 kind=$2 case=$3 boxes=(Text1 Text2 Text3 Text4 Text5)
    local typed shown
    { read -r typed; read -r shown; } < <(reference_case "$kind" "$case")
    [ -n "${typed:-}" ] || { echo "$name: no case \"$case\" in $reference"; return 1; }
    shown=${shown#\"}
    shown=${shown%\"}
    local launcher=$work/$name
    printf '#!/bin/sh\nexec wine "C:\\\\Program Files\\\\calculusplots\\\\bin\\\\%s.exe"\n' "$name" >"$launcher"
    chmod +x "$launcher"
    local pid window
    start_window "$launcher" "$work/$name.log" pid window || return 1

    local layout left top screen
    layout=$(wine "$geometry" "$name" 2>/dev/null | tr -d '\r') || { stop_program "$pid" || true; return 1; }
    read -r left top < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
    screen=$(centres "$layout" "$left" "$top")

    # A box that holds no number gets its warning, in Russian, and draws nothing.
    type_into "$screen" Text1 "abc" || return 1
    click_on "$screen" Command1 || return 1 # "Построить график"
    local box
    box=$(wait_for_window '^Ошибка ввода$') || {
        echo "$name: no warning for a box that holds no number"
        stop_program "$pid" || true
        return 1
    }
    # A message box copies its text on Ctrl+C.
    printf '' | xclip -selection clipboard
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    xdotool key ctrl+c
    local warning
    warning=$(clipboard)
    if ! grep -q -F "В поле a не число: «abc»." <<<"$warning"; then
        echo "$name: the warning said: ${warning:-nothing that could be copied}"
        stop_program "$pid" || true
        return 1
    fi
    xdotool key Return
    sleep 0.3

    # The case typed in, drawn, and its area read back.
    local i=0 value
    for value in $typed; do
        type_into "$screen" "${boxes[i]}" "$value" || return 1
        i=$((i + 1))
    done
    click_on "$screen" Command1 || return 1 # "Построить график"
    click_on "$screen" Command4 || return 1 # "Вычислить площадь"
    printf '' | xclip -selection clipboard
    click_on "$screen" Text6 || return 1
    xdotool key ctrl+a ctrl+c
    local area
    area=$(clipboard)
    if [ "$area" != "$shown" ]; then
        echo "$name: the area of \"$case\" ($typed) showed \"$area\", the reference says \"$shown\""
        stop_program "$pid" || true
        return 1
    fi
    if [ -n "${SCREENSHOTS:-}" ]; then
        import -window root -crop "$(xdotool getwindowgeometry --shell "$window" |
            awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h }')+$left+$top" \
            "$SCREENSHOTS/$name-windows.png"
    fi

    click_on "$screen" Command3 || return 1 # "ВЫХОД"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$name: still running 10 seconds after ВЫХОД"
        stop_program "$pid" || true
        return 1
    fi
    local status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name: ended with status $status on ВЫХОД"
        tail -n 40 "$work/$name.log"
        return 1
    fi
    echo "$name: warned about a box without a number, showed \"$area\" as the reference, ended on ВЫХОД"
}

check_program areaplot integral "(P·b)/2 and (Q·a)/3 in double"
check_program crossplot meeting "square root in double"
# A work file opened through its association, as by a double click in Explorer.
check_double_click areaplot "$geometry" "$work"
check_double_click crossplot "$geometry" "$work"

# --- Uninstalling ------------------------------------------------------------------------
# Another program takes .crossplot meanwhile: the uninstaller must leave it that one.
take_extension "$hive" crossplot Another.crossplot
wine "$installed/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || {
    echo "the uninstaller failed:"
    cat "$work/uninstall.log"
    exit 1
}
# The uninstaller copies itself elsewhere and goes on from there.
wineserver -w
for _ in $(seq 50); do
    [ -e "$installed" ] || [ -e "$menu" ] || break
    sleep 0.1
done
if [ -e "$installed" ] || [ -e "$menu" ]; then
    echo "the uninstaller left:"
    find "$installed" "$menu" 2>/dev/null | sed "s|^$WINEPREFIX/||"
    exit 1
fi
echo "uninstalled everything"
check_associations_gone "$hive" crossplot Another.crossplot

# --- Nothing left in the user's home -----------------------------------------------------
wineserver -w
home_menus >"$work/menus-after.txt"
if ! cmp -s "$work/menus-before.txt" "$work/menus-after.txt"; then
    echo "the run changed the user's desktop menus or icons:"
    diff "$work/menus-before.txt" "$work/menus-after.txt" | head -n 40
    exit 1
fi
echo "left the user's desktop menus and icons as they were"
