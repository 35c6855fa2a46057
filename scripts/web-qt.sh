#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for the browser (wasm-emscripten, static, without threads) from Debian's qt6-base
# and qt6-svg sources into PREFIX. scripts/web.sh calls it, with the sources unpacked, when
# its cache holds no such Qt yet; the cache's key is made from this file's text, so any
# change here builds Qt again.
# usage: web-qt.sh QTBASE_SOURCE QTSVG_SOURCE BUILD_FOLDER PREFIX
# with EMSDK naming a folder laid out as the emsdk lays out emscripten (Qt's configure reads
# the compiler's place from it): scripts/web.sh makes one of links to Debian's emscripten.
# Qt's installed CMake files find their place by their own, so PREFIX may be moved after.
set -euo pipefail
qtbase=$1 qtsvg=$2 build=$3 prefix=$4
jobs=$(nproc)
export EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
[ -f "$EMSDK/.emscripten" ]

# The widgets need no more than Core, Gui (with OpenGL: the browser platform paints only
# through it), Widgets and Test, and Svg for saving graphs; what else qtbase holds is left
# out, for a shorter build and a smaller program, which is also optimised for size.
options=(
    -platform wasm-emscripten -static -release -optimize-size -prefix "$prefix"
    -qt-host-path /usr
    -no-feature-thread
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-concurrent
    -no-feature-xml -no-zstd
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-jpeg
)
mkdir -p "$build/qtbase" "$build/qtsvg"
cd "$build/qtbase"
"$qtbase/configure" "${options[@]}" -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    > configure.log 2>&1 || { tail -60 configure.log >&2; exit 1; }
cmake --build . --parallel "$jobs" > build.log 2>&1 || { grep -m20 -B5 -A10 'error' build.log >&2; tail -30 build.log >&2; exit 1; }
cmake --install . > install.log 2>&1 || { tail -30 install.log >&2; exit 1; }

cd "$build/qtsvg"
"$prefix/bin/qt-configure-module" "$qtsvg" > configure.log 2>&1 || { tail -60 configure.log >&2; exit 1; }
cmake --build . --parallel "$jobs" > build.log 2>&1 || { grep -m20 -B5 -A10 'error' build.log >&2; tail -30 build.log >&2; exit 1; }
cmake --install . > install.log 2>&1 || { tail -30 install.log >&2; exit 1; }
