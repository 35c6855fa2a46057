#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program given on the command line under its own Xvfb with a work file named on
# its command line, as a file manager starts it: a work whose graph has its bound line
# (areaplot) or meeting line (crossplot) at x = 2 opens drawn, red from the canvas's top to
# its bottom, with no warning; a file of the other program, one that does not exist and one
# cut short each open the window with the warning «Работа не открыта» over a blank canvas.
# Screenshots are kept in the scratch folder, and in /tmp when a check fails.
# usage: workfile.sh WINDOWGEOMETRY PROGRAM...
#   (WORKFILE_WINE=PREFIX: the programs and windowgeometry are the Windows build's, run under
#   wine in that prefix with tests/wine/wine.sh, on the windows platform)
set -euo pipefail
geometry=$1
shift
runner=()
if [ -n "${WORKFILE_WINE:-}" ]; then
    runner=(bash "$(dirname "${BASH_SOURCE[0]}")/../wine/wine.sh" "$WORKFILE_WINE")
fi

xvfb=$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The work file of a program, with one graph of the given five values, as docs/workfile.md
# writes it.
work_file() {
    local name=$1 path=$2 format=$3
    shift 3
    local -a q
    if [ "$name" = areaplot ]; then q=(a b c x0 xn); else q=(a b c k m); fi
    {
        printf '{\n    "format": "%s",\n    "version": 1,\n    "boxes": {\n' "$format"
        printf '        "%s": "%s",\n' "${q[0]}" "$1" "${q[1]}" "$2" "${q[2]}" "$3" "${q[3]}" "$4"
        printf '        "%s": "%s"\n    },\n    "graphs": [\n        {' "${q[4]}" "$5"
        printf '"%s": "%s", ' "${q[0]}" "$1" "${q[1]}" "$2" "${q[2]}" "$3" "${q[3]}" "$4" "${q[4]}" "$5"
        printf '"shaded": false}\n    ]\n}\n'
    } >"$path"
}

failed=0
for program in "$@"; do
    name=$(basename "$program" .exe)
    other=crossplot
    [ "$name" = crossplot ] && other=areaplot
    case $name in
    areaplot) values=(1 0 0 -1 2) ;;
    crossplot) values=(1 0 0 0 4) ;;
    *)
        echo "$name: no figure for this program here, its work file is not checked"
        continue
        ;;
    esac
    layout=$("${runner[@]}" "$geometry" "$name" 2 0 | tr -d '\r')
    area=$(awk '$1 == "Picture1.area" { print $2, $3, $4, $5 }' <<<"$layout")
    read -r _ area_top _ area_height <<<"$area"
    column=$(awk '$1 == "point" && $2 == "2" && $3 == "0" { print $4 }' <<<"$layout")

    good="$work/урок 1.$name"
    work_file "$name" "$good" "$name" "${values[@]}"
    work_file "$name" "$work/чужой.$name" "$other" "${values[@]}"
    head -c 120 "$good" >"$work/обрыв.$name"
    for case in good other missing cut; do
        case $case in
        good) file=$good ;;
        other) file="$work/чужой.$name" ;;
        missing) file="$work/нет такого.$name" ;;
        cut) file="$work/обрыв.$name" ;;
        esac
        # Each start under an X server of its own, as a warning closed in one could leave
        # the next program's unseen.
        (
            # shellcheck source=SCRIPTDIR/../support/xvfb.sh
            source "$xvfb"
            pid='' window=''
            if [ ${#runner[@]} -eq 0 ]; then
                start_window "$program" "$work/$name-$case.log" pid window "$file" || exit 1
            else
                # Windows' own platform, and the file as Windows names it, on wine's drive Z:,
                # in a wine prefix of the start's own: wine ties a prefix to the X server
                # that first opened a window of it.
                unset QT_QPA_PLATFORM
                start_window "${runner[0]}" "$work/$name-$case.log" pid window "${runner[1]}" \
                    "$WORKFILE_WINE-$name-$case" "$program" "Z:${file//\//\\}" || exit 1
            fi
            # The warning opens over the window shown; a refused file's is waited for.
            warning=
            for _ in $(seq 30); do
                warning=$(xdotool search --onlyvisible --name '^Работа не открыта$' 2>/dev/null | head -n 1 || true)
                [ -n "$warning" ] || [ "$case" = good ] && break
                sleep 0.1
            done
            sleep 0.5
            shot="$work/$name-$case.png"
            import -window root "$shot"
            origin=$(xdotool getwindowgeometry --shell "$window" |
                awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
            read -r left top <<<"$origin"
            red=$(convert "$shot" -crop "1x$area_height+$((left + column))+$((top + area_top))" +repage \
                -fx 'r>0.9 && g<0.1 && b<0.1 ? 1 : 0' -format '%[fx:mean*h]' info:)
            red=${red%.*}
            result=0
            if [ "$case" = good ]; then
                if [ -n "$warning" ] || [ "$red" -ne "$area_height" ]; then
                    echo "$name $case: expected the graph drawn (a red line of $area_height pixels at x = 2, found $red) and no warning (${warning:-none})"
                    cp "$shot" "/tmp/$name-workfile-$case.png"
                    result=1
                fi
            elif [ -z "$warning" ] || [ "$red" -ne 0 ]; then
                echo "$name $case: expected the warning «Работа не открыта» (${warning:-none}) over a blank canvas (found $red red pixels at x = 2)"
                cp "$shot" "/tmp/$name-workfile-$case.png"
                result=1
            fi
            stop_program "$pid" || true
            [ "$result" -eq 0 ] && echo "$name: $case work file as expected"
            exit "$result"
        ) || failed=1
        # A start's wine prefix (some 700 MB) goes with it, once its wine server has ended.
        if [ ${#runner[@]} -ne 0 ]; then
            WINEPREFIX="$WORKFILE_WINE-$name-$case" wineserver -k 2>/dev/null || true
            rm -rf "$WORKFILE_WINE-$name-$case" "$WORKFILE_WINE-$name-$case.lock"
        fi
    done
done
[ "$failed" -eq 0 ] && echo "workfile: the programs open the work named on their command line"
exit "$failed"
