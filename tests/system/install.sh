#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that both programs, their menu
# entries, icons, metadata, work files' types, manual pages and Debian documentation land
# in the standard places, with Debian's modes (folders and programs 0755, other files 0644)
# even when the user's umask lets the group write, as Debian 13 gives its users (002).
# usage: install.sh BUILD_DIR   (PLOT_PROGRAMS: the programs, separated by blanks)
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
(umask 002 && cmake --install "$build" --prefix "$prefix" >/dev/null)

missing=0
read -r -a programs <<<"$PLOT_PROGRAMS"
for program in "${programs[@]}"; do
    id=org.calculusplots.$program
    for file in bin/$program share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
        share/man/man1/$program.1.gz share/man/ru/man1/$program.1.gz; do
        [ -e "$prefix/$file" ] || { echo "missing: $file"; missing=1; }
    done
    for size in 16 22 24 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        if [ ! -e "$png" ]; then
            echo "missing: ${png#"$prefix"/}"
            missing=1
        elif [ "$(identify -format '%wx%h' "$png")" != "${size}x${size}" ]; then
            echo "wrong size: ${png#"$prefix"/}"
            missing=1
        fi
    done
    [ -x "$prefix/bin/$program" ] || { echo "not executable: bin/$program"; missing=1; }
    grep -q "^Exec=$program %f\$" "$prefix/share/applications/$id.desktop" ||
        { echo "$id.desktop does not start $program with the file opened"; missing=1; }
done
for file in share/doc/calculusplots/copyright share/doc/calculusplots/changelog.gz; do
    [ -e "$prefix/$file" ] || { echo "missing: $file"; missing=1; }
done
modes=$(cd "$prefix" && find . -mindepth 1 \( -type d ! -perm 0755 \
    -o -type f -path './bin/*' ! -perm 0755 -o -type f ! -path './bin/*' ! -perm 0644 \) -printf '%m %P\n')
[ -z "$modes" ] || { echo "not Debian's modes (folders and programs 0755, other files 0644):"; echo "$modes"; missing=1; }
# Nothing but the programs and their data: no tests, benchmarks or libraries.
binaries=$(IFS='|' && echo "${programs[*]}")
extra=$(cd "$prefix" && { find . -type f |
    grep -v -E "^\./(bin/($binaries)|share/(applications|metainfo|mime/packages|icons|man|doc/calculusplots)/)" || true; })
[ -z "$extra" ] || { echo "unexpected files:"; echo "$extra"; missing=1; }
[ "$missing" -eq 0 ] && echo "install: all files in place"
exit "$missing"
