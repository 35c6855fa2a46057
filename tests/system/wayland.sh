#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line under a headless Weston, a Wayland
# compositor with no X server about, and checks from the client's protocol log that its
# window comes up: a toplevel titled Form1 whose app id is the menu entry's id, with a
# buffer drawn. Once with QT_QPA_PLATFORM=wayland, once leaving the choice to the program.
# usage: wayland.sh PROGRAM...
set -euo pipefail
command -v weston >/dev/null || { echo "weston is not installed"; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
# shellcheck disable=SC2317 # run by the EXIT trap
stop() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT

export XDG_RUNTIME_DIR=$runtime
socket=calculusplots-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }

failed=0
check() { # program, then the environment to start it in
    local program=$1 name log pid up=
    shift
    name=$(basename "$program")
    log=$runtime/$name.log
    # timeout passes the kill at the end on, and kills the program if it is still there 5
    # seconds later.
    timeout -k 5 60 env -u DISPLAY -u XDG_SESSION_TYPE "$@" WAYLAND_DISPLAY="$socket" \
        WAYLAND_DEBUG=client QT_SCALE_FACTOR=1 "$program" >"$log" 2>&1 &
    pid=$!
    # Wayland's debug log names an object wl_surface@13 in Debian 12 (Wayland 1.21) and
    # wl_surface#13 in Debian 13.
    for _ in $(seq 100); do
        grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$log" && grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id' "$log" &&
            up=1 && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$up" ]; then
        echo "$name ($*): no window came up under Wayland"
        grep -v '^\[' "$log" | tail -n 20
        failed=1
    elif ! grep -q -F "set_app_id(\"org.calculusplots.$name\")" "$log"; then
        echo "$name ($*): wrong app id: $(grep -o 'set_app_id(.*)' "$log")"
        failed=1
    elif ! grep -q -F 'set_title("Form1")' "$log"; then
        echo "$name ($*): the window is not titled Form1"
        failed=1
    else
        echo "$name ($*): a Wayland window with app id org.calculusplots.$name"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

for program in "$@"; do
    check "$program" QT_QPA_PLATFORM=wayland
    check "$program" -u QT_QPA_PLATFORM
done
exit "$failed"
