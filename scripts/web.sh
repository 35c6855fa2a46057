#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs for web browsers into one folder that any static web server serves,
# build-web/web/, with Debian 12's emscripten and a Qt for WebAssembly that it builds once,
# from Debian's qt6-base and qt6-svg sources, into a cache outside the source folder.
# usage: web.sh            installs what is missing, builds Qt if it is not cached, then
#                          the folder
#        web.sh --test     that, and runs the browser build's tests: the arithmetic's
#                          under node, both pages in headless Chromium, and a fuzz run of
#                          the number texts as the browser build reads and writes them
# Quiet unless something fails; ends with one line that says how long it took.
# CALCULUSPLOTS_CACHE names the cache (default ~/.cache/calculusplots). Where Debian's
# qt6-svg source cannot be downloaded, CALCULUSPLOTS_QTSVG_SOURCE may name Qt Svg's source
# of the same version, a .tar.xz or an unpacked folder (scripts/lib/static-qt.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
test=false
setup_args=()
preset=browser
case ${1:-} in
"") ;;
--test)
    test=true
    setup_args=(--tests)
    preset=browser-tests
    ;;
*)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac

me=web.sh
build=$root/build-web
mkdir -p "$build"
log=$build/web.log
: >"$log"
# shellcheck source=scripts/lib/steps.sh
. "$root/scripts/lib/steps.sh"
# shellcheck source=scripts/lib/apt.sh
. "$root/scripts/lib/apt.sh"
# shellcheck source=scripts/lib/cache.sh
. "$root/scripts/lib/cache.sh"
# shellcheck source=scripts/lib/static-qt.sh
. "$root/scripts/lib/static-qt.sh"

# What the programs' own build needs (the host's Qt tools among it), then emscripten and
# what building Qt for it takes, fonttools to subset the fonts, pigz and brotli for the
# folder's compressed copies; for the tests also headless Chromium, its DevTools client,
# ImageMagick and clang's fuzzer.
step "installing what the build needs (scripts/setup.sh)" bash "$root/scripts/setup.sh" "${setup_args[@]}"
packages=(emscripten binaryen lld-14 nodejs ninja-build perl dpkg-dev xz-utils fonttools brotli pigz)
$test && packages+=(chromium python3-websocket imagemagick clang libclang-rt-dev)
to_install=$(apt_missing "${packages[@]}" | tr '\n' ' ')
if [ -n "$to_install" ]; then
    echo "$me: installing ${to_install% }"
    step "installing emscripten and the browser tests' tools" apt_install_missing "${packages[@]}"
fi

# Emscripten's JavaScript tools want Debian's node modules, where the node on PATH is not
# Debian's. Qt's configure looks for emscripten as the emsdk lays it out: a folder of links
# stands in for it, kept in the cache beside the cached Qt, whose CMake files name it.
export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten
EMSDK=$(cache_dir)/web-emsdk
export EMSDK
mkdir -p "$EMSDK/upstream/emscripten"
for tool in emcc em++ emar emranlib; do
    ln -sfn "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
done
ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"

# Qt for WebAssembly, built once.
static_qt web
qt=$qt_prefix
cache_forget_other "$build" "$qt"

# The programs, and with --test the tests, into build-web/: the browser and browser-tests
# presets (CMakePresets.json), with the cached Qt's toolchain.
step "configuring the browser build" cmake -S "$root" --preset "$preset" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
step "building the programs for the browser" cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

sizes() {
    local wasm
    for wasm in "$build"/web/*.wasm; do
        printf '%s %.1f MB (%.1f MB gzipped) ' "$(basename "$wasm")" \
            "$(($(stat -c %s "$wasm") / 1000))e-3" "$(($(stat -c %s "$wasm.gz") / 1000))e-3"
    done
}

if $test; then
    step "the browser build's tests" ctest --test-dir "$build" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
    # The number texts as the browser reads and writes them, fuzzed natively against
    # std::from_chars.
    fuzz=$root/build-web-fuzz
    { cmake -S "$root/fuzz" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build "$fuzz" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target fuzz_numbertext_clibrary; } \
        >>"$log" 2>&1 || fail_with_log "building the fuzz target failed"
    corpus=$(mktemp -d)
    "$fuzz/fuzz_numbertext_clibrary" -max_total_time=15 -max_len=64 "$corpus" "$root/fuzz/corpus" \
        >>"$log" 2>&1 || { rm -rf "$corpus"; fail_with_log "fuzzing the browser's number texts failed"; }
    rm -rf "$corpus"
    echo "$me: built and tested the browser version in $(took): $(sizes)"
else
    echo "$me: built the browser version into $build/web in $(took): $(sizes)"
fi
