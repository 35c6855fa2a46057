#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages (Debian 12 or 13) that are missing, and nothing else, so a second run is quick.
# usage: setup.sh             what building and running the two programs need
#        setup.sh --tests     that, and also what the tests, benchmarks and fuzzing need
#        setup.sh --package   that, and also what making the Debian package needs
set -euo pipefail

# Building and running: the compiler, CMake, Qt 6 (qt6-base-dev brings the platform
# plugins and printing, qt6-svg-dev the SVG writer for saving graphs), zlib's headers for
# unpacking a link's work, Qt's own Russian texts and the fonts the windows ask for or fall
# back to.
run_packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev zlib1g-dev qt6-translations-l10n
    fonts-crosextra-carlito fonts-liberation2 fonts-paratype fonts-dejavu-core
)
# Testing: a private X server and the tools that drive and photograph the windows, the
# icon and SVG renderer, the PDF renderer and the clipboard reader for saved and copied graphs,
# the desktop and package checkers and man, the MIME database's tools and xdg-mime with both
# ways it types a file (File::MimeInfo's mimetype, as on a generic desktop, and GLib's gio, as
# on GNOME), the shell script and C++ layout checkers, a Wayland compositor, the
# accessibility bus, Google Benchmark, valgrind, clang with libFuzzer, and the locale
# compiler.
test_packages=(
    xvfb xauth xdotool x11-utils imagemagick librsvg2-bin poppler-utils xclip locales
    desktop-file-utils appstream dpkg-dev file lintian man-db shellcheck clang-format
    shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
    weston qt6-wayland dbus at-spi2-core python3 python3-pyatspi
    libbenchmark-dev valgrind clang libclang-rt-dev
)
# On 32-bit x86, an emulator of a processor without SSE2, for the test of the programs' check.
[ "$(dpkg --print-architecture)" != i386 ] || test_packages+=(qemu-user-static)
# Packaging: dpkg-buildflags and dpkg-shlibdeps, and file, which cpack runs on the programs.
package_packages=(dpkg-dev file)

packages=("${run_packages[@]}")
args=
case ${1:-} in
"") ;;
--tests)
    packages+=("${test_packages[@]}")
    args=" --tests"
    ;;
--package)
    packages+=("${package_packages[@]}")
    args=" --package"
    ;;
*)
    echo "usage: $0 [--tests|--package]" >&2
    exit 2
    ;;
esac

script=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/setup.sh
printf -v APT_AS_ROOT_HINT 'bash %q%s' "$script" "$args"
# shellcheck source=scripts/lib/apt.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/apt.sh"
apt_install_missing "${packages[@]}"
