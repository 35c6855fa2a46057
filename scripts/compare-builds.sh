#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of the programs side by side as a user and a packager see them, and says
# where they differ: the real windows under Xvfb after a graph and after an empty box, at
# scale factors 1 and 2; the graph saved as PNG, SVG and PDF, copied to the clipboard and
# printed to a PDF file; the command-line texts; windowgeometry's lines; the installed trees.
# Everything each build gave is kept in OUT/old and OUT/new, the findings in OUT/report.txt.
# usage: compare-builds.sh OLDBUILD NEWBUILD OUT
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: compare-builds.sh OLDBUILD NEWBUILD OUT" >&2; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
out=$3
mkdir -p "$out"
out=$(realpath "$out")
report=$out/report.txt
: >"$report"
programs=(areaplot crossplot)
for tool in Xvfb xdotool import compare convert xclip pdftoppm pdftotext; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

say() {
    printf '%s\n' "$*" | tee -a "$report"
}

# Starts a private Xvfb of SIZE pixels and sets DISPLAY; stop_server ends it.
server_pid=
start_server() {
    local fd_file
    fd_file=$(mktemp)
    exec 3>"$fd_file"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    server_pid=$!
    exec 3>&-
    for _ in $(seq 50); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$fd_file")"
    export DISPLAY
    rm -f "$fd_file"
}
stop_server() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
}
trap stop_server EXIT

# Waits up to 5 seconds until the program PID shows COUNT windows.
wait_for_windows() {
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -eq "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 5 seconds until the file exists and is not empty.
wait_for_file() {
    for _ in $(seq 50); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# The screen point at the centre of control NAME, for the window at LEFT TOP and SCALE.
centre() {
    awk -v n="$1" -v l="$left" -v t="$top" -v s="$scale" \
        '$1 == n { print l + int(s * ($2 + $4 / 2)), t + int(s * ($3 + $5 / 2)) }' <<<"$layout"
}
click() {
    local x y
    read -r x y <<<"$(centre "$1")"
    xdotool mousemove "$x" "$y" click 1
}
type_into() {
    click "$1"
    xdotool key ctrl+a BackSpace
    printf %s "$2" | xdotool type --delay 5 --file -
}
park_mouse() {
    xdotool mousemove "$((1024 * scale - 1))" "$((768 * scale - 1))"
    sleep 0.5
}

# Starts BUILD's PROGRAM and sets pid, window, left, top and layout.
start_program() {
    local build=$1 program=$2 log=$3
    "$build/$program/$program" >"$log" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name '^Form1$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 0.5
    read -r left top <<<"$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')"
    layout=$("$build/tests/system/windowgeometry" "$program" 2>/dev/null)
}
stop_program() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Saves the graph of the running program through Ctrl+S to the typed PATH.
save_as() {
    # Without a window manager nothing gives the window the focus back after a dialog: a
    # click on a box does.
    click Text1
    xdotool key ctrl+s
    wait_for_windows "$pid" 2 || { echo "no save dialog for $1"; return 1; }
    sleep 0.3
    xdotool key ctrl+a
    printf %s "$1" | xdotool type --delay 5 --file -
    xdotool key Return
    wait_for_file "$1" || echo "nothing saved to $1"
    wait_for_windows "$pid" 1
    sleep 0.3
}

# Everything a user sees and takes out of BUILD's windows, into DIR. Both builds run in the
# same home folder and save to the same paths, so that the dialogs show the same texts; the
# screen is twice as large at scale factor 2, so that the whole window is on it.
run_windows() {
    local build=$1 dir=$2 program figure box text entry
    for scale in 1 2; do
        start_server "$((1024 * scale))x$((768 * scale))"
        for program in "${programs[@]}"; do
            local p=$out/run/$program-x$scale
            rm -rf "$out/run"
            export HOME=$out/run/home XDG_CONFIG_HOME=$out/run/home/.config
            mkdir -p "$HOME"
            export QT_SCALE_FACTOR=$scale
            start_program "$build" "$program" "$p.log"
            case $program in
            areaplot) figure=("Text1 1" "Text2 0" "Text3 -4" "Text4 -1" "Text5 2") ;;
            crossplot) figure=("Text1 1" "Text2 0" "Text3 -4" "Text4 1" "Text5 2") ;;
            esac
            park_mouse
            import -window root "$p-start.png"
            for entry in "${figure[@]}"; do
                read -r box text <<<"$entry"
                type_into "$box" "$text"
            done
            click Command1
            click Command4
            park_mouse
            import -window root "$p-graph.png"
            # The canvas takes the focus two Tabs on from Text3; Ctrl+C copies it.
            click Text3
            xdotool key Tab Tab ctrl+c
            sleep 0.5
            xclip -selection clipboard -t TARGETS -o >"$p-clip-targets.txt" 2>&1
            xclip -selection clipboard -t image/png -o >"$p-clip.png" 2>/dev/null
            xclip -selection clipboard -t image/svg+xml -o >"$p-clip.svg" 2>/dev/null
            for type in png svg pdf; do
                save_as "$p-saved.$type"
            done
            # Ctrl+P: Enter in the print dialog prints to a PDF file in the home folder.
            click Text1
            xdotool key ctrl+p
            if wait_for_windows "$pid" 2; then
                sleep 0.5
                import -window root "$p-printdialog.png"
                xdotool key Return
                local printed=
                for _ in $(seq 50); do
                    printed=$(find "$HOME" -maxdepth 1 -name '*.pdf' -size +0 | head -n 1)
                    [ -n "$printed" ] && break
                    sleep 0.1
                done
                sleep 0.5
                [ -n "$printed" ] && cp "$printed" "$p-printed.pdf" && basename "$printed" >"$p-printed.name"
            fi
            stop_program

            # An empty box, then the graph button: the warning, its picture and its text.
            rm -rf "$HOME"
            mkdir -p "$HOME"
            start_program "$build" "$program" "$p-warning.log"
            for entry in "${figure[@]}"; do
                read -r box text <<<"$entry"
                [ "$box" = Text1 ] && continue
                type_into "$box" "$text"
            done
            click Command1
            wait_for_windows "$pid" 2
            park_mouse
            import -window root "$p-warning.png"
            local dialog
            dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -v -x "$window" | head -n 1)
            xdotool getwindowname "$dialog" >"$p-warning-title.txt" 2>&1
            xdotool key ctrl+c
            sleep 0.3
            xclip -selection clipboard -o >"$p-warning-text.txt" 2>&1
            xdotool key Return
            wait_for_windows "$pid" 1
            park_mouse
            import -window root "$p-after-warning.png"
            stop_program
            mv "$out/run/$program-x$scale"* "$dir/"
        done
        stop_server
    done
    unset QT_SCALE_FACTOR
}

# The command-line texts of BUILD's programs, into DIR: stdout, stderr and status of each.
run_texts() {
    local build=$1 dir=$2 program lang args name screen
    for program in "${programs[@]}"; do
        for lang in C.UTF-8 ru_RU.UTF-8; do
            for args in --help --version --no-such-option -v none; do
                local given=("$args")
                [ "$args" = none ] && given=()
                # Without a display, and (but for a bare start, which would open the window)
                # with one.
                for screen in nodisplay display; do
                    [ "$screen" = display ] && [ "$args" = none ] && continue
                    name=$dir/text-$program-$lang-$args-$screen
                    local unset_display=(-u DISPLAY)
                    [ "$screen" = display ] && unset_display=()
                    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u QT_QPA_PLATFORM "${unset_display[@]}" \
                        LANG="$lang" timeout 10 "$build/$program/$program" "${given[@]}" \
                        >"$name.out" 2>"$name.err"
                    echo $? >"$name.status"
                done
            done
        done
        "$build/tests/system/windowgeometry" "$program" -5 -8 5 8 0 0 1 2 \
            >"$dir/windowgeometry-$program.txt" 2>/dev/null
    done
    "$build/tests/system/windowgeometry" >"$dir/windowgeometry-none.out" 2>"$dir/windowgeometry-none.err"
    echo $? >"$dir/windowgeometry-none.status"
}

# The installed tree of BUILD under DIR/root, with its files' modes.
run_install() {
    local build=$1 dir=$2
    rm -rf "$dir/root"
    DESTDIR=$dir/root cmake --install "$build" >"$dir/install.log" 2>&1
    (cd "$dir/root" && find . -printf '%m %P\n' | sort) >"$dir/install-modes.txt"
}

for side in old new; do
    build=$old
    [ "$side" = new ] && build=$new
    mkdir -p "$out/$side"
    run_windows "$build" "$out/$side"
    start_server 1024x768
    run_texts "$build" "$out/$side"
    stop_server
    run_install "$build" "$out/$side"
done

# The findings.
pixels() {
    compare -metric AE "$1" "$2" "$3" 2>&1 || true
}
for f in "$out"/old/*.png; do
    base=$(basename "$f")
    if [ ! -s "$f" ] || [ ! -s "$out/new/$base" ]; then
        say "$base: empty or missing: old $(stat -c %s "$f") bytes, new $(stat -c %s "$out/new/$base" 2>&1) bytes"
        continue
    fi
    if cmp -s "$f" "$out/new/$base"; then
        say "$base: same bytes"
    else
        say "$base: $(pixels "$f" "$out/new/$base" "$out/diff-$base") pixels differ"
    fi
done
for f in "$out"/old/*.svg "$out"/old/*.txt "$out"/old/*.log "$out"/old/*.name \
    "$out"/old/text-* "$out"/old/windowgeometry-*; do
    base=$(basename "$f")
    if cmp -s "$f" "$out/new/$base"; then
        say "$base: same"
    else
        say "$base: differs"
        diff -u "$f" "$out/new/$base" | head -n 40 | tee -a "$report"
    fi
done
for f in "$out"/old/*.pdf; do
    base=$(basename "$f" .pdf)
    for side in old new; do
        [ -s "$out/$side/$base.pdf" ] || continue
        pdftoppm -r 96 -png "$out/$side/$base.pdf" "$out/$side/$base-page"
        pdftotext "$out/$side/$base.pdf" "$out/$side/$base.pdftext"
        pdfinfo "$out/$side/$base.pdf" >"$out/$side/$base.pdfinfo" 2>&1
    done
    if cmp -s "$f" "$out/new/$base.pdf"; then
        say "$base.pdf: same bytes"
    else
        say "$base.pdf: bytes differ"
    fi
    for page in "$out"/old/"$base"-page*.png; do
        say "$(basename "$page"): $(pixels "$page" "$out/new/$(basename "$page")" null:) pixels differ"
    done
    if cmp -s "$out/old/$base.pdftext" "$out/new/$base.pdftext"; then
        say "$base.pdf text: same"
    else
        say "$base.pdf text: differs"
        diff -u "$out/old/$base.pdftext" "$out/new/$base.pdftext" | tee -a "$report"
    fi
    diff -u "$out/old/$base.pdfinfo" "$out/new/$base.pdfinfo" | tee -a "$report"
done
if cmp -s "$out/old/install-modes.txt" "$out/new/install-modes.txt"; then
    say "installed files and modes: same"
else
    say "installed files and modes: differ"
    diff -u "$out/old/install-modes.txt" "$out/new/install-modes.txt" | tee -a "$report"
fi
while read -r _ path; do
    [ -f "$out/old/root/$path" ] || continue
    if ! cmp -s "$out/old/root/$path" "$out/new/root/$path"; then
        say "installed $path: contents differ"
        case $path in
        *.gz) diff -u <(zcat "$out/old/root/$path") <(zcat "$out/new/root/$path") | tee -a "$report" ;;
        *.desktop | *.xml | *.svg) diff -u "$out/old/root/$path" "$out/new/root/$path" | tee -a "$report" ;;
        esac
    fi
done <"$out/old/install-modes.txt"
say "done; everything is in $out"
