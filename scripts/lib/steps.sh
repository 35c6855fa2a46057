# shellcheck shell=bash disable=SC2154 # me and log are set by the script that sources this
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps of a long script whose output goes to one log, quiet unless something fails.
# Sourced after setting `me` (the script's name in messages) and `log` (the log file).
#
#   step WHAT COMMAND [ARGUMENT...]   runs the command with its output appended to the log;
#                                     when it fails, says "WHAT failed", shows the end of
#                                     the log and where the whole log is, and exits 1
#   fail MESSAGE...                   says the whole message and where the log is; exits 1
#   fail_with_log MESSAGE...          the same, with the end of the log that says why
#   took                              the time since the script started, as 4m05s

fail() {
    echo "$me: $*" >&2
    echo "(the whole log: $log)" >&2
    exit 1
}

fail_with_log() {
    echo "$me: $*" >&2
    echo "the end of its log:" >&2
    tail -n 40 "$log" >&2
    echo "(the whole log: $log)" >&2
    exit 1
}

step() {
    local what=$1
    shift
    echo "--- $what: $*" >>"$log"
    "$@" >>"$log" 2>&1 || fail_with_log "$what failed"
}

took() {
    local s=$SECONDS
    printf '%dm%02ds' $((s / 60)) $((s % 60))
}
