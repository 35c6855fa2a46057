#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The work files' types as the desktop knows them, on an installed tree: its MIME database
# is built with update-mime-database and its menu entries' cache with update-desktop-database,
# and then xdg-mime, as a generic desktop (File::MimeInfo's mimetype) and as GNOME (gio)
# answer it, names the type of each kind of file and the program that opens each type. The
# rule: a name ending in .areaplot or .crossplot decides the type, whatever the file holds
# (the program then refuses another program's work and names that program); a file whose
# name says nothing gets its type from the format's name at its start. The installed menu
# entries pass the file to the program (%f), name their type, and validate; the metainfo
# provides the same type. Nothing of the machine's own MIME database takes part but
# freedesktop.org's base types, which a desktop always has (desktoptree.sh).
# usage: filetypes.sh BUILD_DIR   (PLOT_PROGRAMS: the programs, separated by blanks)
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*"; failed=1; }
# shellcheck source=SCRIPTDIR/desktoptree.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktoptree.sh"
desktop_tree "$build" "$work" || fail "the installed tree's databases could not be built"
command -v desktop-file-validate >/dev/null ||
    { echo "desktop-file-validate is not installed (bash scripts/setup.sh --tests installs it)"; exit 1; }
prefix=$DESKTOP_PREFIX

read -r -a programs <<<"$PLOT_PROGRAMS"
# A work file's first lines, as the program writes them.
work_file() {
    printf '{\n    "format": "%s",\n    "version": 1,\n    "boxes": {"a": "1", "b": "0", "c": "-4", "x0": "-2", "xn": "2"},\n    "graphs": []\n}\n' "$1"
}
files=$work/files
mkdir "$files"
# NAME, what it holds, and the type expected: "work PROGRAM" is PROGRAM's work file,
# "compact PROGRAM" the same written on one line without blanks (as tools that rewrite JSON
# write it), "json" a JSON text of no program.
cases=()
for program in "${programs[@]}"; do
    other=
    for name in "${programs[@]}"; do
        [ "$name" = "$program" ] || { other=$name; break; }
    done
    cases+=(
        "work.$program|work $program|application/x-$program"
        "no-extension-$program|work $program|application/x-$program"
        "compact-$program|compact $program|application/x-$program"
        "other.$program|work $other|application/x-$program"
        "plain.$program|json|application/x-$program"
        "downloaded-$program.json|work $program|application/json"
    )
done
cases+=("no-extension-json|json|text/plain")
for row in "${cases[@]}"; do
    IFS='|' read -r name content _ <<<"$row"
    case $content in
    "work "*) work_file "${content#work }" ;;
    "compact "*) printf '{"format":"%s","version":1,"graphs":[]}\n' "${content#compact }" ;;
    json) printf '{"a": 1}\n' ;;
    esac >"$files/$name"
done
for desktop in X-Generic GNOME; do
    for row in "${cases[@]}"; do
        IFS='|' read -r name content expected <<<"$row"
        type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$files/$name" 2>&1) || true
        [ "$type" = "$expected" ] ||
            fail "$desktop: $name ($content) is \"$type\", not $expected"
    done
done

for program in "${programs[@]}"; do
    id=org.calculusplots.$program
    type=application/x-$program
    entry=$prefix/share/applications/$id.desktop
    desktop-file-validate "$entry" || fail "$id.desktop does not validate"
    grep -q -x "Exec=$program %f" "$entry" || fail "$id.desktop does not pass the file: $(grep '^Exec=' "$entry")"
    grep -q -x "MimeType=$type;" "$entry" || fail "$id.desktop does not name $type: $(grep '^MimeType=' "$entry" || true)"
    grep -q -F "<mediatype>$type</mediatype>" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "$id.metainfo.xml does not provide $type"
    # The type's description in the installed database, in Russian too.
    grep -q '<comment xml:lang="ru">Работа «' "$prefix/share/mime/$type.xml" 2>/dev/null ||
        fail "the MIME database has no Russian description of $type"
    for desktop in X-Generic GNOME; do
        opener=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query default "$type" 2>&1) || true
        [ "$opener" = "$id.desktop" ] || fail "$desktop: $type opens with \"$opener\", not $id.desktop"
    done
done
[ "$failed" -eq 0 ] &&
    echo "filetypes: ${#cases[@]} files typed alike by mimetype and gio, each type opened by its program"
exit "$failed"
