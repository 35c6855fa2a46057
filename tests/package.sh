#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks its contents and its dependencies.
# usage: package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)

failed=0
contents=$(dpkg-deb -c "$deb")
# The programs are stripped: no debugging information in the package.
dpkg-deb -x "$deb" "$out/root"
for program in areaplot crossplot; do
    file "$out/root/usr/bin/$program" | grep -q ', stripped' || { echo "$program is not stripped"; failed=1; }
done
for file in ./usr/bin/areaplot ./usr/bin/crossplot \
    ./usr/share/applications/org.calculusplots.areaplot.desktop \
    ./usr/share/applications/org.calculusplots.crossplot.desktop \
    ./usr/share/metainfo/org.calculusplots.areaplot.metainfo.xml \
    ./usr/share/metainfo/org.calculusplots.crossplot.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.calculusplots.areaplot.svg \
    ./usr/share/icons/hicolor/48x48/apps/org.calculusplots.crossplot.png; do
    grep -q " $file\$" <<<"$contents" || { echo "not in the package: $file"; failed=1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# Found by dpkg-shlibdeps from the programs' libraries, and named for what they load.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins \
    fonts-crosextra-carlito fonts-liberation2 fonts-paratype fonts-dejavu-core; do
    grep -q -x -F "$package" <<<"$names" || { echo "no dependency on $package"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "package: $(basename "$deb") holds both programs; Depends: $depends"
exit "$failed"
