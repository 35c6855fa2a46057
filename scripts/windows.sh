#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs for 64-bit Windows on Debian 12 and packages them: a zip and an
# installer, left in build-windows/. Installs what it needs with apt (the MinGW-w64 cross
# compiler, wine, NSIS, Xvfb and xdotool) and builds a static Qt for Windows once, from
# Debian's own Qt source packages, into a cache outside the source tree, which later runs
# reuse. Then runs the tests under wine: the unit and window tests with CTest, headless,
# and the installed programs in a real window under Xvfb.
# usage: windows.sh           build, test and package; quiet unless something fails
#        windows.sh --ci      the same, but on a machine with fewer than four processors
#                             where the static Qt is not cached yet, say so and stop there
#        windows.sh --no-tests  build and package only
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
started=$(date +%s)
ci='' tests=1
case ${1:-} in
"") ;;
--ci) ci=1 ;;
--no-tests) tests= ;;
*)
    echo "usage: $0 [--ci|--no-tests]" >&2
    exit 2
    ;;
esac
jobs=$(nproc)
build=$root/build-windows
mkdir -p "$build"
log=$build/windows.log
: >"$log"

# Runs a command with its output in the log; on failure shows the end of the log.
step() {
    if ! "$@" >>"$log" 2>&1; then
        echo "windows.sh: failed: $*" >&2
        tail -n 60 "$log" >&2
        echo "(the whole log: $log)" >&2
        exit 1
    fi
}

# --- What the build needs from Debian -------------------------------------------------
# The cross compiler with POSIX threads, wine to run the tests, NSIS for the installer,
# the host's Qt tools (moc, rcc, uic and Qt's CMake files for them), Qt's Russian texts,
# the fonts shipped with the programs, and the real-window test's X server and tools.
packages=(
    g++-mingw-w64-x86-64-posix wine64 nsis cmake ninja-build dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    fonts-crosextra-carlito fonts-liberation2 fonts-paratype
    xvfb xauth xdotool xclip imagemagick python3
)
# Qt's sources come from Debian's source packages, through a deb-src entry of this
# script's own, in its own file.
sources_file=/etc/apt/sources.list.d/calculusplots-windows-src.sources
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
apt_get() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null |
    awk '$1 == "ii" { print $2 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -q -x -F "$p" <<<"$installed" || missing+=("$p")
done
updated=
if [ ! -f "$sources_file" ]; then
    echo "windows.sh: adding Debian's source packages to apt in $sources_file (deb-src, for Qt's sources)"
    # shellcheck disable=SC1091
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    "${sudo[@]}" tee "$sources_file" >/dev/null <<EOF
# Added by calculusplots' scripts/windows.sh: Debian's source packages, for the Qt that it
# builds for Windows. Remove this file to take them out of apt again.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    step apt_get update
    updated=1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "windows.sh: installing ${missing[*]}"
    [ -n "$updated" ] || step apt_get update
    step apt_get install -y --no-install-recommends "${missing[@]}"
fi

# --- The static Qt for Windows, built once ----------------------------------------------
# Only what the programs use: Core, Gui, Widgets, Test and PrintSupport from qtbase, and
# Qt Svg; the windows, offscreen and minimal platforms and the Windows styles. Debian's
# source has no wintab (so no tablet events), and the windows platform needs DirectWrite 3
# whenever Direct2D is off. Built for size, each function in its own section.
qt_options=(
    -static -static-runtime -release -optimize-size -gc-binaries
    -opensource -confirm-license -nomake examples -nomake tests -qt-host-path /usr
    -no-opengl -no-dbus -no-direct2d -no-feature-directwrite3 -no-feature-tabletevent
    -no-zstd -no-icu -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-vulkan
)
toolchain=$root/cmake/windows-x64-toolchain.cmake
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
source_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '$1 == "Version:" { print $2; exit }'
}
qtbase_version=$(source_version qt6-base)
qtsvg_version=$(source_version qt6-svg)
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$(printf '%s\n' "qt6-base $qtbase_version" "qt6-svg $qtsvg_version" \
    "g++ $compiler_version" "${qt_options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
cache=${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}
qt=$cache/windows-qt-$key

build_qt() {
    local work=$cache/windows-qt-$key.partial
    rm -rf "$work"
    mkdir -p "$work/sources"
    (cd "$work/sources" && apt-get source qt6-base) || return 1
    local qtbase qtsvg
    qtbase=$(find "$work/sources" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    # Where the archive does not serve qt6-svg's source (some mirrors keep only part of
    # the pool), QTSVG_SOURCE may name an unpacked Qt Svg source of the same version.
    if (cd "$work/sources" && apt-get source qt6-svg); then
        qtsvg=$(find "$work/sources" -maxdepth 1 -type d -name 'qt6-svg-*' | head -n 1)
    elif [ -n "${QTSVG_SOURCE:-}" ] && [ -f "$QTSVG_SOURCE/src/svg/qsvgrenderer.h" ]; then
        echo "windows.sh: Debian's qt6-svg source could not be downloaded; using $QTSVG_SOURCE"
        qtsvg=$QTSVG_SOURCE
    else
        echo "windows.sh: Debian's qt6-svg source could not be downloaded, and QTSVG_SOURCE names no Qt Svg source"
        return 1
    fi
    mkdir "$work/qtbase" "$work/qtsvg"
    (cd "$work/qtbase" && "$qtbase/configure" -prefix "$work/qt" "${qt_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake") || return 1
    cmake --build "$work/qtbase" --parallel "$jobs" || return 1
    cmake --install "$work/qtbase" || return 1
    (cd "$work/qtsvg" && "$work/qt/bin/qt-configure-module" "$qtsvg") || return 1
    cmake --build "$work/qtsvg" --parallel "$jobs" || return 1
    cmake --install "$work/qtsvg" || return 1
    # Only the installed Qt is kept, under its final name.
    rm -rf "$work/sources" "$work/qtbase" "$work/qtsvg"
    mv "$work" "$qt"
}
if [ ! -d "$qt" ]; then
    if [ -n "$ci" ] && [ "$jobs" -lt 4 ]; then
        echo "windows.sh: skipped: the static Qt for Windows is not cached and building it needs four processors ($jobs here)"
        exit 0
    fi
    qt_started=$(date +%s)
    step build_qt
    echo "windows.sh: built the static Qt for Windows in $(($(date +%s) - qt_started)) s with $jobs processors: $qt"
fi
qt=$qt/qt

# --- The programs and their tests, cross-built --------------------------------------------
step cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DBUILD_BENCHMARKS=OFF -DREQUIRE_ALL_PARTS=ON
step cmake --build "$build" --parallel "$jobs"

# --- The tests under wine -----------------------------------------------------------------
if [ -n "$tests" ]; then
    # The tests' wine prefix, made before they start in parallel.
    step bash "$root/tests/windows/wine.sh" "$build/wine" cmd /c exit
    step ctest --test-dir "$build" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$jobs}"
fi

# --- The zip and the installer --------------------------------------------------------------
rm -f "$build"/calculusplots-*-windows-x64*
step cpack --config "$build/CPackConfig.cmake" -B "$build/packages"
version=$(awk -F'"' '/^set\(CPACK_PACKAGE_VERSION "/ { print $2 }' "$build/CPackConfig.cmake")
zip=$build/calculusplots-$version-windows-x64.zip
setup=$build/calculusplots-$version-windows-x64-setup.exe
mv "$build/packages/$(basename "$zip")" "$zip"
mv "$build/packages/$(basename "$setup")" "$setup"

# The installer in a real window: installed silently into a new wine prefix, both programs
# driven there, then uninstalled.
if [ -n "$tests" ]; then
    step bash "$root/tests/windows/installer.sh" "$setup" "$build/windowgeometry.exe" \
        "$root/tests/reference/expected.tsv"
fi

echo "windows.sh: made $zip ($(du -k "$zip" | cut -f1) KiB) and $setup ($(du -k "$setup" | cut -f1) KiB) in $(($(date +%s) - started)) s"
