# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the real-window tests: finds the windows' controls on the screen from the
# layout that windowgeometry prints, and clicks and types at them with xdotool.

# The lines of windowgeometry turned into the screen coordinates of each control's centre,
# "NAME X Y", for a window whose client area is at LEFT TOP on the screen.
centres() {
    local layout=$1 left=$2 top=$3
    awk -v left="$left" -v top="$top" \
        '{ print $1, left + $2 + int($4 / 2), top + $3 + int($5 / 2) }' <<<"$layout"
}

# Prints "X Y" of the named control from the lines of centres(); fails for a name that is
# not there.
centre_of() {
    local centres=$1 name=$2
    awk -v name="$name" '$1 == name { print $2, $3; found = 1 } END { exit !found }' <<<"$centres" ||
        { echo "$name is not in the window's layout" >&2; return 1; }
}

# Clicks the named control, given the lines of centres().
click_on() {
    local where x y
    where=$(centre_of "$1" "$2") || return 1
    read -r x y <<<"$where"
    xdotool mousemove "$x" "$y" click 1
}

# Replaces the text of the named box by typing TEXT, given the lines of centres().
type_into() {
    click_on "$1" "$2" || return 1
    xdotool key ctrl+a BackSpace
    printf %s "$3" | xdotool type --delay 5 --file -
}
