#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs for 64-bit Windows on Debian 12 and packages them: a zip and an
# installer, left in build-windows/. Installs what it needs with apt (the MinGW-w64 cross
# compiler, wine, NSIS, Xvfb and xdotool) and builds a static Qt for Windows once, from
# Debian's own Qt source packages, into a cache outside the source tree, which later runs
# reuse (scripts/lib/static-qt.sh; CALCULUSPLOTS_QTSVG_SOURCE may name Qt Svg's source
# where the archive lacks Debian's). Then runs the tests under wine: the unit and window
# tests with CTest, headless, and the installed programs in a real window under Xvfb.
# usage: windows.sh             build, test and package; quiet unless something fails
#        windows.sh --no-tests  build and package only
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
me=windows.sh
tests=1
case ${1:-} in
"") ;;
--no-tests) tests= ;;
*)
    echo "usage: $0 [--no-tests]" >&2
    exit 2
    ;;
esac
jobs=$(nproc)
build=$root/build-windows
mkdir -p "$build"
log=$build/windows.log
: >"$log"
# shellcheck source=scripts/lib/steps.sh
. "$root/scripts/lib/steps.sh"
# shellcheck source=scripts/lib/apt.sh
. "$root/scripts/lib/apt.sh"
# shellcheck source=scripts/lib/cache.sh
. "$root/scripts/lib/cache.sh"
# shellcheck source=scripts/lib/static-qt.sh
. "$root/scripts/lib/static-qt.sh"

# --- What the build needs from Debian -------------------------------------------------
# The cross compiler with POSIX threads, wine (the wine and wineboot commands come with the
# package wine, the 64-bit loader with wine64) to run the tests, NSIS for the installer,
# the host's Qt tools (moc, rcc, uic and Qt's CMake files for them) and its Qt Svg, whose
# version names Debian's source, Qt's Russian texts, the fonts shipped with the programs,
# the real-window test's X server and tools, and the CUPS scheduler and its commands for the
# printing test's own queue (tests/wine/printing.sh).
packages=(
    g++-mingw-w64-x86-64-posix wine wine64 nsis cmake ninja-build dpkg-dev xz-utils
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
    fonts-crosextra-carlito fonts-liberation2 fonts-paratype
    xvfb xauth xdotool xclip imagemagick python3 cups-daemon cups-client
)
to_install=$(apt_missing "${packages[@]}" | tr '\n' ' ')
if [ -n "$to_install" ]; then
    echo "$me: installing ${to_install% }"
    step "installing the packages that the Windows build needs" apt_install_missing "${packages[@]}"
fi

# --- The static Qt for Windows, built once ----------------------------------------------
static_qt windows
qt=$qt_prefix
cache_forget_other "$build" "$qt"
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# --- The programs and their tests, cross-built --------------------------------------------
# The windows preset (CMakePresets.json), with the cached Qt and the host's Qt CMake files.
step "configuring the programs' Windows build" cmake -S "$root" --preset windows \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
step "building the programs for Windows" cmake --build "$build" --parallel "$jobs"

# --- The tests under wine -----------------------------------------------------------------
if [ -n "$tests" ]; then
    # The tests' wine prefix, made before they start in parallel.
    step "making the tests' wine prefix" bash "$root/tests/wine/wine.sh" "$build/wine" cmd /c exit
    step "the tests under wine" ctest --test-dir "$build" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$jobs}"
fi

# --- The zip and the installer --------------------------------------------------------------
rm -f "$build"/calculusplots-*-windows-x64*
step "making the zip and the installer" cpack --config "$build/CPackConfig.cmake" -B "$build/packages"
version=$(awk -F'"' '/^set\(CPACK_PACKAGE_VERSION "/ { print $2 }' "$build/CPackConfig.cmake")
zip=$build/calculusplots-$version-windows-x64.zip
setup=$build/calculusplots-$version-windows-x64-setup.exe
mv "$build/packages/$(basename "$zip")" "$zip"
mv "$build/packages/$(basename "$setup")" "$setup"

# The installer in a real window: installed silently into a new wine prefix, both programs
# driven there, then uninstalled.
if [ -n "$tests" ]; then
    step "the installer's test" bash "$root/tests/wine/installer.sh" "$setup" "$build/windowgeometry.exe" \
        "$root/tests/reference/expected.tsv"
fi

echo "windows.sh: made $zip ($(du -k "$zip" | cut -f1) KiB) and $setup ($(du -k "$setup" | cut -f1) KiB) in $SECONDS s"
