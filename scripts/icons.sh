#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the programs' SVG icons into the PNG sizes that the build installs, so that
# building needs no SVG renderer. Run it after changing an SVG icon and commit the PNGs.
# Each program keeps its icons in its own folder: PROGRAM/data/ID.svg and the PNGs under
# PROGRAM/data/icons.
# usage: icons.sh           write PROGRAM/data/icons/SIZExSIZE/apps/ID.png
#        icons.sh --check   render into a scratch folder and fail if a committed PNG differs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sizes=(16 22 24 32 48 64 128 256)
check=false
case ${1:-} in
"") ;;
--check) check=true ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
scratch=
if $check; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
fi

failed=0
for svg in "$root"/*/data/org.calculusplots.*.svg; do
    id=$(basename "$svg" .svg)
    data=$(dirname "$svg")
    out=$data/icons
    if $check; then
        out=$scratch/$id
    fi
    for size in "${sizes[@]}"; do
        png=$size"x"$size/apps/$id.png
        mkdir -p "$out/$(dirname "$png")"
        rsvg-convert -w "$size" -h "$size" -o "$out/$png" "$svg"
        $check || continue
        if [ ! -e "$data/icons/$png" ]; then
            echo "not committed: ${data#"$root"/}/icons/$png"
            failed=1
        # Pixels that differ by more than 2% in any channel; an edited icon differs far more.
        elif ! compare -metric AE -fuzz 2% "$out/$png" "$data/icons/$png" null: 2>/dev/null; then
            echo "out of date: ${data#"$root"/}/icons/$png (run scripts/icons.sh)"
            failed=1
        fi
    done
done
if $check && [ "$failed" -eq 0 ]; then
    echo "icons: every committed PNG matches its SVG"
fi
exit "$failed"
