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
# qt6-svg source cannot be downloaded, CALCULUSPLOTS_QTSVG_SOURCE may name a folder with
# Qt's own qtsvg source of the same version.
set -euo pipefail
started=$SECONDS
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
test=false
setup_args=()
testing=OFF
case ${1:-} in
"") ;;
--test)
    test=true
    setup_args=(--tests)
    testing=ON
    ;;
*)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac

build=$root/build-web
mkdir -p "$build"
log=$build/web.log
: >"$log"
# What failed, and the end of the log that says why.
fail() {
    echo "web: $1 (see $log)" >&2
    tail -n 40 "$log" >&2
    exit 1
}
took() {
    local s=$((SECONDS - started))
    printf '%dm%02ds' $((s / 60)) $((s % 60))
}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)

# What the programs' own build needs (the host's Qt tools among it), then emscripten and
# what building Qt for it takes; for the tests also headless Chromium, its DevTools client,
# ImageMagick and clang's fuzzer.
bash "$root/scripts/setup.sh" "${setup_args[@]}" >>"$log" 2>&1 || fail "setup.sh failed"
packages=(emscripten binaryen lld-14 nodejs ninja-build perl dpkg-dev xz-utils)
$test && packages+=(chromium python3-websocket imagemagick clang libclang-rt-14-dev)
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null |
    awk '$1 == "ii" { print $2 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -q -x -F "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "web: installing ${missing[*]}"
    { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } \
        >>"$log" 2>&1 || fail "could not install ${missing[*]}"
fi

# Emscripten's JavaScript tools want Debian's node modules, where the node on PATH is not
# Debian's. Qt's configure looks for emscripten as the emsdk lays it out: a folder of links
# stands in for it (scripts/web-qt.sh says how), kept beside the cached Qt, whose CMake
# files name it.
export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten
cache=${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}
export EMSDK=$cache/web-emsdk
mkdir -p "$EMSDK/upstream/emscripten"
for tool in emcc em++ emar emranlib; do
    ln -sfn "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
done
ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"

# The cached Qt is keyed by the versions of the compiler and of Qt (the host's Qt, whose
# tools it uses, has the version of the source built) and by the recipe's text.
version() { dpkg-query -W -f='${Version}' "$1"; }
qt_version=$(version qt6-base-dev)
key_text="emscripten $(version emscripten) binaryen $(version binaryen) lld $(version lld-14)
qt6-base $qt_version
$(cat "$root/scripts/web-qt.sh")"
key=$(sha256sum <<<"$key_text" | cut -c1-12)
qt=$cache/web-qt-$key

if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    processors=$(nproc)
    if [ "$processors" -lt 4 ]; then
        echo "web: Qt for the browser is not cached ($qt) and this machine has $processors" \
            "processors: not building it, so neither the browser version ($(took))"
        exit 0
    fi
    echo "web: building Qt $qt_version for the browser into $qt (once)"
    work=$qt.tmp-$$
    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/sources.d" "$work/src"
    trap 'rm -rf "$work"' EXIT
    # Debian's sources come through a deb-src entry in a sources file of this script's own,
    # with package lists of its own: the system's apt settings stay as they are.
    cat >"$work/sources.d/calculusplots-web.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    echo "web: fetching Debian's qt6-base and qt6-svg sources through a deb-src entry in a" \
        "sources file of this script's own (kept as $qt/calculusplots-web.sources)"
    private=(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources.d"
        -o "Dir::State::Lists=$work/lists" -o Debug::NoLocking=1)
    "${private[@]}" update >>"$log" 2>&1 || fail "could not read Debian's source lists"
    (cd "$work/src" && "${private[@]}" source --download-only "qt6-base=$qt_version") \
        >>"$log" 2>&1 || fail "could not download the qt6-base $qt_version source"
    dpkg-source -x "$work"/src/qt6-base_*.dsc "$work/src/qtbase" >>"$log" 2>&1 ||
        fail "could not unpack the qt6-base source"
    upstream=${qt_version%%[+-]*}
    if (cd "$work/src" && "${private[@]}" source --download-only qt6-svg) >>"$log" 2>&1 &&
        dpkg-source -x "$work"/src/qt6-svg_"$upstream"*.dsc "$work/src/qtsvg" >>"$log" 2>&1; then
        qtsvg=$work/src/qtsvg
    elif [ -n "${CALCULUSPLOTS_QTSVG_SOURCE:-}" ]; then
        echo "web: Debian's qt6-svg source could not be downloaded; using" \
            "$CALCULUSPLOTS_QTSVG_SOURCE"
        qtsvg=$CALCULUSPLOTS_QTSVG_SOURCE
    else
        fail "could not download Debian's qt6-svg $upstream source; set" \
            "CALCULUSPLOTS_QTSVG_SOURCE to a folder with Qt's qtsvg $upstream source"
    fi
    bash "$root/scripts/web-qt.sh" "$work/src/qtbase" "$qtsvg" "$work/build" "$work/qt" \
        >>"$log" 2>&1 || fail "building Qt for the browser failed"
    printf '%s\n' "$key_text" >"$work/qt/calculusplots-key.txt"
    cp "$work/sources.d/calculusplots-web.sources" "$work/qt/"
    mv "$work/qt" "$qt"
    rm -rf "$work"
    trap - EXIT
    echo "web: Qt for the browser is built and cached ($(took))"
fi

# The programs, and with --test the tests, into build-web/.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF -DBUILD_TESTING=$testing \
    >>"$log" 2>&1 || fail "configuring the browser build failed"
cmake --build "$build" --parallel "$(nproc)" >>"$log" 2>&1 || fail "the browser build failed"

sizes() {
    local program
    for program in areaplot crossplot; do
        local wasm=$build/web/$program.wasm
        printf '%s.wasm %.1f MB (%.1f MB gzipped) ' "$program" \
            "$(($(stat -c %s "$wasm") / 1000))e-3" "$(($(gzip -9 -c "$wasm" | wc -c) / 1000))e-3"
    done
}

if $test; then
    (cd "$build" && ctest --output-on-failure --parallel "$(nproc)") >>"$log" 2>&1 ||
        fail "a test of the browser build failed"
    # The number texts as the browser reads and writes them, fuzzed natively against
    # std::from_chars.
    fuzz=$root/build-web-fuzz
    { cmake -S "$root/fuzz" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build "$fuzz" --parallel "$(nproc)" --target fuzz_numbertext_clibrary; } \
        >>"$log" 2>&1 || fail "building the fuzz target failed"
    corpus=$(mktemp -d)
    "$fuzz/fuzz_numbertext_clibrary" -max_total_time=15 -max_len=64 "$corpus" "$root/fuzz/corpus" \
        >>"$log" 2>&1 || { rm -rf "$corpus"; fail "fuzzing the browser's number texts failed"; }
    rm -rf "$corpus"
    echo "web: built and tested the browser version in $(took): $(sizes)"
else
    echo "web: built the browser version into $build/web in $(took): $(sizes)"
fi
