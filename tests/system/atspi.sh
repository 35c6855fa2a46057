#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line with a real accessibility bus, as a
# desktop with a screen reader has it: its own D-Bus session, at-spi2-core's bus and
# registry, and a private Xvfb. atspi_description.py then reads the graph's description
# through AT-SPI while xdotool draws a graph.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A D-Bus session of its own, so the test never talks to the user's desktop.
if [ -z "${CALCULUSPLOTS_ATSPI_SESSION:-}" ]; then
    exec env CALCULUSPLOTS_ATSPI_SESSION=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$here/../support/xvfb.sh"
work=$(xvfb_scratch)

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
app_pid=
# shellcheck disable=SC2317 # run by the EXIT trap
stop_all() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
    fi
    kill "$bus_pid" 2>/dev/null || true
    stop_xvfb
}
trap stop_all EXIT

# Qt's bridge otherwise waits for a screen reader to be switched on in the desktop settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
for program in "$@"; do
    name=$(basename "$program")
    "$program" >"$work/$name.log" 2>&1 &
    app_pid=$!
    if ! /usr/bin/python3 "$here/atspi_description.py" "$name"; then
        status=1
        echo "--- $name's output:"
        cat "$work/$name.log"
    fi
    stop_program "$app_pid" || true
    app_pid=
done
exit "$status"
