# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts that need a real X server: starts a private Xvfb and stops it on exit,
# removing its scratch folder too. A script that sets its own EXIT trap calls stop_xvfb in it.
#
# What a script gets from sourcing this file:
#   DISPLAY, QT_QPA_PLATFORM=xcb, QT_SCALE_FACTOR=1 and XDG_RUNTIME_DIR, exported for a real
#     window at scale factor 1;
#   xvfb_scratch                        prints the scratch folder, for logs and screenshots;
#   start_window PROGRAM LOG PID WINDOW [ARGUMENT...]
#                                       starts a program and waits for its window;
#   stop_program PID                    ends a program and waits for it;
#   stop_xvfb                           stops the server and removes the scratch folder.
xvfb_folder=$(mktemp -d)
xvfb_pid=
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$xvfb_folder"
}
trap stop_xvfb EXIT

xvfb_scratch() {
    echo "$xvfb_folder"
}

# Xvfb writes the display number it chose to descriptor 3 once it accepts clients. It
# keeps running when its last client leaves (-noreset): otherwise it resets then, and a
# program started right after another one ended may find no server to connect to.
exec 3>"$xvfb_folder/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$xvfb_folder/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$xvfb_folder/display" ] && break
    sleep 0.1
done
[ -s "$xvfb_folder/display" ] || {
    echo "Xvfb did not start within 5 seconds" >&2
    cat "$xvfb_folder/xvfb.log" >&2
    exit 1
}
DISPLAY=":$(cat "$xvfb_folder/display")"
export DISPLAY QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 XDG_RUNTIME_DIR="$xvfb_folder"

# Starts PROGRAM, with the ARGUMENTs after WINDOW, with what it prints going to the file LOG,
# waits up to 10 seconds until its
# window "Form1" is viewable, and stores the program's process id in the variable named PID
# and the window's id in the variable named WINDOW. Without a window manager the window sits
# at the screen's top-left corner. Returns 1, with what the program printed, when no window
# appears; the program is then ended.
start_window() {
    local program=$1 log=$2 started found=
    "$program" "${@:5}" >"$log" 2>&1 &
    started=$!
    printf -v "$3" '%s' "$started"
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) && [ -n "$found" ] && break
        kill -0 "$started" 2>/dev/null || break
        sleep 0.1
    done
    printf -v "$4" '%s' "$found"
    if [ -z "$found" ]; then
        if kill -0 "$started" 2>/dev/null; then
            echo "$(basename "$program"): no window appeared within 10 seconds"
            stop_program "$started" || true
        else
            echo "$(basename "$program"): ended before its window appeared"
        fi
        cat "$log"
        return 1
    fi
    sleep 0.5
}

# Ends the program with process id PID, as a user's session ending would (SIGTERM), and waits
# for it; one that is still there after 5 seconds is killed. Returns the program's status.
stop_program() {
    local pid=$1
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "process $pid did not end within 5 seconds of SIGTERM; killing it" >&2
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null
}
