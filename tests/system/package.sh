#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks its contents, its dependencies, how its programs
# were built, and that lintian --pedantic finds no error and no warning in it.
# usage: package.sh BUILD_DIR   (PLOT_PROGRAMS: the programs, separated by blanks)
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Made as by a user whose umask lets the group write (Debian 13's default for users, 002):
# lintian then sees whether the package's folders and files still have Debian's modes.
(cd "$build" && umask 002 && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)

failed=0
contents=$(dpkg-deb -c "$deb")
# The programs are stripped: no debugging information in the package.
dpkg-deb -x "$deb" "$out/root"
read -r -a programs <<<"$PLOT_PROGRAMS"
for program in "${programs[@]}"; do
    binary=$out/root/usr/bin/$program
    # Each tool's output is read whole before it is searched: with pipefail, a grep -q that
    # stops at the first match would fail the pipe as the tool writes on into it.
    kind=$(file "$binary")
    sections=$(readelf -SW "$binary")
    segments=$(readelf -lW "$binary")
    symbols=$(nm -D "$binary")
    grep -q ', stripped' <<<"$kind" || { echo "$program is not stripped"; failed=1; }
    ! grep -q -F ' .comment ' <<<"$sections" || { echo "$program keeps .comment"; failed=1; }
    # Debian's hardening: stack protector, relro with bind-now, position-independent; and
    # the libraries come from the system's places, with no RUNPATH.
    dynamic=$(readelf -dW "$binary")
    grep -q 'BIND_NOW' <<<"$dynamic" || { echo "$program is not linked with -z now"; failed=1; }
    grep -q 'Flags:.*PIE' <<<"$dynamic" || { echo "$program is not position-independent"; failed=1; }
    ! grep -q -E 'RUNPATH|RPATH' <<<"$dynamic" || { echo "$program has a RUNPATH"; failed=1; }
    grep -q GNU_RELRO <<<"$segments" || { echo "$program has no relro segment"; failed=1; }
    grep -q ' __stack_chk_fail' <<<"$symbols" || { echo "$program has no stack protector"; failed=1; }
done
packaged=(./usr/share/doc/calculusplots/copyright ./usr/share/doc/calculusplots/changelog.gz)
for program in "${programs[@]}"; do
    id=org.calculusplots.$program
    packaged+=("./usr/bin/$program" "./usr/share/applications/$id.desktop"
        "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/mime/packages/$id.xml"
        "./usr/share/icons/hicolor/scalable/apps/$id.svg"
        "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/man/man1/$program.1.gz"
        "./usr/share/man/ru/man1/$program.1.gz")
done
for file in "${packaged[@]}"; do
    grep -q " $file\$" <<<"$contents" || { echo "not in the package: $file"; failed=1; }
done

# The desktop learns the work files' types and the programs that open them from dpkg's
# triggers: shared-mime-info's rebuilds the MIME database when a package installs into
# /usr/share/mime/packages, desktop-file-utils' the menu entries' cache of types when one
# installs into /usr/share/applications. The package runs no update command of its own.
for trigger in "shared-mime-info /usr/share/mime/packages" \
    "desktop-file-utils /usr/share/applications"; do
    read -r owner folder <<<"$trigger"
    declared=/var/lib/dpkg/info/$owner.triggers
    grep -q -x -F "interest-noawait $folder" "$declared" 2>/dev/null ||
        { echo "$owner declares no trigger on $folder here ($declared)"; failed=1; }
done
for program in "${programs[@]}"; do
    id=org.calculusplots.$program
    grep -q -x "MimeType=application/x-$program;" "$out/root/usr/share/applications/$id.desktop" ||
        { echo "the package's $id.desktop names no type"; failed=1; }
done
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -x -E 'control|md5sums|' || true)
[ -z "$scripts" ] || { echo "the package has maintainer scripts or triggers of its own: $scripts"; failed=1; }

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# Found by dpkg-shlibdeps from the programs' libraries, and named for what they load. Debian
# 13 renamed Qt's library packages for 64-bit time (libqt6core6t64, which provides
# libqt6core6), so there either name is the dependency.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins \
    fonts-crosextra-carlito fonts-liberation2 fonts-paratype fonts-dejavu-core; do
    t64=()
    [[ $package != libqt6* ]] || t64=(-e "${package}t64")
    grep -q -x -F -e "$package" "${t64[@]}" <<<"$names" || { echo "no dependency on $package"; failed=1; }
done
# Loaded at run time when there: Qt's Russian texts and the Wayland platform plugin.
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in qt6-translations-l10n qt6-wayland; do
    grep -q -x -F "$package" <<<"$recommends" || { echo "does not recommend $package"; failed=1; }
done
# The long description reads on an 80-column terminal.
long=$(dpkg-deb -f "$deb" Description | tail -n +2 | awk 'length > 80')
[ -z "$long" ] || { echo "description lines over 80 columns:"; echo "$long"; failed=1; }

# Lintian, with the pedantic and the informational tags: no error and no warning. The
# info and pedantic tags left, if any, are printed.
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 1; }
# Debian 13's lintian validates the package's metainfo with appstreamcli and reports any
# warning, so also that the programs name no homepage (they have none). That check is made
# here instead, on the same files with only that warning lowered (metainfo.sh); Debian 12's
# lintian has no such check and refuses to suppress a tag it does not know.
bash "$(dirname "${BASH_SOURCE[0]}")/metainfo.sh" "$out/root" >"$out/metainfo.log" 2>&1 ||
    { echo "the package's metainfo does not validate:"; cat "$out/metainfo.log"; failed=1; }
metainfo_tag=appstream-metadata-validation-failed
suppress=()
if lintian-explain-tags "$metainfo_tag" >/dev/null 2>&1; then
    suppress=(--suppress-tags "$metainfo_tag")
    echo "lintian's $metainfo_tag is left to metainfo.sh, which validates the same files"
fi
status=0
lintian --pedantic --display-info --fail-on error,warning "${suppress[@]}" "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
if [ "$status" -ne 0 ] || grep -q -E '^[EW]: ' "$out/lintian.log"; then
    echo "lintian reports errors or warnings (status $status)"
    failed=1
fi

[ "$failed" -eq 0 ] && echo "package: $(basename "$deb") holds both programs and is lintian-clean; Depends: $depends"
exit "$failed"
