#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each program given as a terminal over ssh would, with no display at all: --help,
# --version and a bad option answer in the locale's language, and without an option the
# program says in one line that it needs a graphical session, that the one named does not
# answer, that the platform plugin named is not installed or found no screen, instead of
# aborting; what the user typed comes back in that line as it may be shown. Its
# manual pages, English and Russian, list every option that --help lists.
# usage: commandline.sh SOURCE_DIR PROGRAM...   (SOURCE_DIR/NAME/man holds en/ and ru/)
set -euo pipefail
command -v man >/dev/null || { echo "man (man-db) is not installed"; exit 1; }
sources=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# A sanitized build's settings (suppressions of system libraries' leaks) pass into the bare
# environments too.
keep=()
for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!variable:-}" ] || keep+=("$variable=${!variable}")
done

# Runs a program with only the given environment; sets $status, $out and $err. A program
# still running after 20 seconds is ended, with status 124.
run() {
    status=0
    timeout 20 env -i PATH=/usr/bin:/bin "${keep[@]}" "${@:2}" "$1" "${args[@]}" >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -ne 124 ] || echo "$name ${args[*]}: did not end within 20 seconds"
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect() { # description, status, stdout pattern (grep -E), stderr pattern (whole, grep -E)
    local what=$1 want=$2 outpattern=$3 errpattern=$4
    if [ "$status" -ne "$want" ]; then
        echo "$name $what: status $status, expected $want"
        failed=1
    fi
    if [ -n "$outpattern" ] && ! grep -q -E "$outpattern" <<<"$out"; then
        echo "$name $what: output does not match $outpattern:"
        echo "$out"
        failed=1
    fi
    if [ -z "$outpattern" ] && [ -n "$out" ]; then
        echo "$name $what: unexpected output: $out"
        failed=1
    fi
    if [ -z "$errpattern" ] && [ -n "$err" ]; then
        echo "$name $what: unexpected error output: $err"
        failed=1
    fi
    if [ -n "$errpattern" ] && { [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q -x -E "$errpattern" <<<"$err"; }; then
        echo "$name $what: error output is not the one line $errpattern:"
        echo "$err"
        failed=1
    fi
}

# An X display number that nothing serves here.
unused=90
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
    unused=$((unused + 1))
done

for program in "$@"; do
    name=$(basename "$program")
    english=(LANG=C.UTF-8)
    russian=(LANG=ru_RU.UTF-8)

    args=(--help)
    run "$program" "${english[@]}"
    expect "--help" 0 "^Usage: $name \[options\] \[FILE\]\$" ""
    help=$out
    run "$program" "${russian[@]}"
    expect "--help in Russian" 0 "^Использование: $name \[параметры\] \[ФАЙЛ\]\$" ""
    russian_help=$out

    args=(--version)
    run "$program" "${english[@]}"
    expect "--version" 0 "^$name [0-9]+\.[0-9]+\$" ""

    args=(--frobnicate)
    run "$program" "${english[@]}"
    expect "with a bad option" 2 "" "$name: unknown option '--frobnicate' .*"
    run "$program" LC_ALL=ru_RU.UTF-8 LANG=en_US.UTF-8
    expect "with a bad option in Russian" 2 "" "$name: неизвестный параметр «--frobnicate» .*"

    args=()
    run "$program" "${english[@]}"
    expect "without a display" 1 "" "$name: .*graphical session.*DISPLAY.*WAYLAND_DISPLAY.*"
    run "$program" "${russian[@]}" QT_QPA_PLATFORM=xcb
    expect "without a display in Russian" 1 "" "$name: .*графического сеанса.*DISPLAY.*WAYLAND_DISPLAY.*"

    # A display that is named but does not answer (a stale ssh forward, a session left
    # after su) ends the program with one line too, not with Qt's abort.
    run "$program" "${english[@]}" DISPLAY=":$unused"
    expect "with a display that does not answer" 1 "" "$name: .*graphical session cannot be reached \\(DISPLAY=:$unused\\)"
    run "$program" "${russian[@]}" WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=wayland
    expect "with a Wayland display that does not answer, in Russian" 1 "" "$name: .*графический сеанс недоступен \\(WAYLAND_DISPLAY=nowhere, QT_QPA_PLATFORM=wayland\\)"
    # With both sessions named and neither answering, the line names them in a fixed order.
    run "$program" "${english[@]}" DISPLAY=":$unused" WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR="$work" "QT_QPA_PLATFORM=wayland;xcb"
    expect "with neither display answering" 1 "" "$name: .*graphical session cannot be reached \\(WAYLAND_DISPLAY=nowhere, DISPLAY=:$unused, QT_QPA_PLATFORM=wayland;xcb\\)"

    # The line names the display that was tried: the command line's over DISPLAY.
    args=(-display ":$((unused + 1))")
    run "$program" "${english[@]}" DISPLAY=":$unused"
    expect "with -display that does not answer" 1 "" "$name: .*graphical session cannot be reached \\(-display :$((unused + 1))\\)"
    run "$program" "${english[@]}"
    expect "with -display that does not answer, no DISPLAY" 1 "" "$name: .*graphical session cannot be reached \\(-display :$((unused + 1))\\)"
    # An empty -display leaves Qt with DISPLAY.
    args=(-display '')
    run "$program" "${english[@]}" DISPLAY=":$unused"
    expect "with an empty -display" 1 "" "$name: .*graphical session cannot be reached \\(DISPLAY=:$unused\\)"

    # libwayland's own complaint about XDG_RUNTIME_DIR is held back with Qt's.
    args=()
    run "$program" "${english[@]}" WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=wayland
    expect "with Wayland and no XDG_RUNTIME_DIR" 1 "" "$name: .*graphical session cannot be reached \\(WAYLAND_DISPLAY=nowhere, QT_QPA_PLATFORM=wayland\\)"

    # A platform plugin that is not installed is named, with those that are.
    plugins="\\(available platform plugins are: [a-z0-9, -]*offscreen[a-z0-9, -]*\\)"
    for platform in bogus directfb; do
        args=()
        run "$program" "${english[@]}" QT_QPA_PLATFORM=$platform
        expect "with QT_QPA_PLATFORM=$platform" 1 "" "$name: cannot open the window: the platform plugin '$platform' is not available $plugins"
    done
    args=(-platform bogus)
    run "$program" "${english[@]}" DISPLAY=":$unused"
    expect "with -platform bogus" 1 "" "$name: cannot open the window: the platform plugin 'bogus' is not available $plugins"
    args=(-platform '')
    run "$program" "${english[@]}" DISPLAY=":$unused"
    expect "with an empty -platform" 1 "" "$name: cannot open the window: the platform plugin '' is not available $plugins"
    args=()
    run "$program" "${russian[@]}" QT_QPA_PLATFORM=bogus
    expect "with QT_QPA_PLATFORM=bogus in Russian" 1 "" "$name: не удаётся открыть окно: модуль платформы «bogus» недоступен .*offscreen.*"

    # A platform that opens but finds no screen says so, instead of Qt's abort.
    for setting in "QT_QPA_PLATFORM=linuxfb" "QT_QPA_PLATFORM=linuxfb:fb=/dev/null" "DISPLAY=:$unused"; do
        args=()
        [[ $setting == DISPLAY=* ]] && args=(-platform linuxfb)
        run "$program" "${english[@]}" "$setting"
        expect "with linuxfb ($setting ${args[*]})" 1 "" "$name: cannot open the window: the platform plugin 'linuxfb' found no screen"
    done

    # A plugin that needs no display server but cannot start here (eglfs without a GPU)
    # is named as the culprit.
    args=()
    run "$program" "${english[@]}" QT_QPA_PLATFORM=minimalegl
    expect "with minimalegl" 1 "" "$name: cannot open the window: the platform plugin 'minimalegl' could not start"

    # What the user typed comes back in one line, with what cannot be seen as codes; under
    # a locale that is not UTF-8, byte for byte.
    args=($'--a\nb\r\e[2J')
    run "$program" "${english[@]}"
    expect "with control characters in an option" 2 "" "$name: unknown option '--a⟨U\\+000A⟩b⟨U\\+000D⟩⟨U\\+001B⟩\\[2J' .*"
    args=("lesson.$name" $'\xf0\xd2')
    run "$program" LANG=ru_RU.KOI8-R
    if ! LC_ALL=C grep -q -x -F "$name: unexpected argument '"$'\xf0\xd2'"' (see $name --help)" "$work/err"; then
        echo "$name: a KOI8-R argument does not come back as it was typed:"
        od -c "$work/err"
        failed=1
    fi

    # A help or a version that cannot be written all is an error, as in coreutils.
    for option in --help --version; do
        status=0
        env -i PATH=/usr/bin:/bin "${keep[@]}" LANG=C.UTF-8 "$program" "$option" >/dev/full 2>"$work/err" || status=$?
        out=""
        err=$(cat "$work/err")
        expect "$option to a full disk" 1 "" "$name: write error: .+"
    done

    # Where the platform needs no display, the program starts and keeps running, also with
    # the platform given as -platform=offscreen. (timeout passes the kill below on, and
    # kills the program if it is still there 5 seconds later.)
    for platform in QT_QPA_PLATFORM=offscreen -platform=offscreen; do
        if [ "$platform" = -platform=offscreen ]; then
            env=() given=("$platform")
        else
            env=("$platform") given=()
        fi
        env "${env[@]}" timeout -k 5 60 env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${given[@]}" \
            >"$work/offscreen" 2>&1 &
        pid=$!
        sleep 1
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid"
            wait "$pid" 2>/dev/null || true
        else
            echo "$name: ended at once on the offscreen platform ($platform):"
            cat "$work/offscreen"
            failed=1
        fi
    done

    # The manual pages name every option of --help and the exit statuses.
    for language in en ru; do
        page=$sources/$name/man/$language/$name.1
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>"$work/man")
        if [ -s "$work/man" ]; then
            echo "$page: man warns:"
            cat "$work/man"
            failed=1
        fi
        # Each row of the help's options, such as "-h, --help", heads an item of the page.
        while read -r names; do
            grep -q -x -E -- " +$names" <<<"$text" || { echo "$page lists no option $names"; failed=1; }
        done < <(sed -n 's/^  \(-[^ ]*\( -[^ ]*\)*\)  .*/\1/p' <<<"$help")
        # And Qt's options that the help names are named in the page too.
        while read -r option; do
            grep -q -F -- "$option" <<<"$text" || { echo "$page does not name $option"; failed=1; }
        done < <(grep -o -E -- ' -[a-z]{2,}' <<<"$help$russian_help" | sort -u)
        # The page describes the one-line messages, what is held back on the way, and
        # the "=" form of Qt's options.
        for word in "DIAGNOSTICS|ДИАГНОСТИКА" "libwayland" "-platform="; do
            grep -q -E -- "$word" <<<"$text" || { echo "$page says nothing of $word"; failed=1; }
        done
        for status in 0 1 2; do
            grep -q -E "^ +$status " <<<"$text" || { echo "$page says nothing of status $status"; failed=1; }
        done
    done
done
[ "$failed" -eq 0 ] && echo "commandline: help, version, bad options and no display as expected"
exit "$failed"
