# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts that need a real X server: starts a private Xvfb, exports DISPLAY and
# the Qt settings for a real window at scale factor 1, and stops the server on exit.
# Sets $work to a scratch folder that is removed on exit too.
work=$(mktemp -d)
xvfb_pid=
stop_xvfb() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop_xvfb EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 XDG_RUNTIME_DIR="$work"

# Starts a program and waits until its window "Form1" is viewable; sets $pid and $window.
# Without a window manager the window sits at the screen's top-left corner. Returns 1, with
# what the program printed, when no window appears.
start_window() {
    local log
    log=$work/$(basename "$1").log
    "$1" >"$log" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "$(basename "$1"): no window appeared"; cat "$log"; return 1; }
    sleep 0.5
}
