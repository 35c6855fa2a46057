# shellcheck shell=bash disable=SC2154 # me and log are set by the script that sources this
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A static Qt for another target, built once from Debian's own qt6-base source (and Qt Svg)
# into the cache, for the Windows build and the browser build alike. Sourced after
# scripts/lib/steps.sh, scripts/lib/cache.sh and with the target's compiler installed.
#
#   static_qt windows|web   makes sure the cache holds that target's Qt and sets qt_prefix
#                           to its installed folder
#
# The Qt built has the version of the build machine's own Qt (qt6-base-dev), whose tools
# (moc, rcc, uic) it uses. Its sources come through a deb-src entry in a sources file of
# this builder's own, read with package lists of its own, so the system's apt settings stay
# as they are. apt checks every file it downloads against the archive's signed index, so
# the source packages are unpacked without checking their own inline signature again.
#
# Qt Svg: Debian's qt6-svg source of the same version, unless CALCULUSPLOTS_QTSVG_SOURCE
# names another Qt Svg source of that version, as a .tar.xz or an unpacked folder (for an
# archive that does not serve qt6-svg's source). A tarball with a SHA256SUMS beside it must
# match the checksum written there.

# Only what the programs use: Core, Gui, Widgets and Test from qtbase, and Qt Svg.
# shellcheck disable=SC2034 # static_qt_build reads the target's list by its name
static_qt_options_windows=(
    # PrintSupport too; the windows, offscreen and minimal platforms and the Windows
    # styles. Debian's source has no wintab (so no tablet events). Without Direct2D, Qt Gui
    # has no DirectWrite font engine and draws every font through GDI, but the Windows print
    # engine still refers to that engine wherever DirectWrite is on, and would not link: so
    # DirectWrite is off too, which leaves the fonts drawn as before. Built for size, each
    # function in its own section.
    -static -static-runtime -release -optimize-size -gc-binaries
    -opensource -confirm-license -nomake examples -nomake tests
    -no-opengl -no-dbus -no-direct2d -no-feature-directwrite -no-feature-directwrite3
    -no-feature-tabletevent
    -no-zstd -no-icu -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-vulkan
)
# shellcheck disable=SC2034
static_qt_options_web=(
    # wasm-emscripten, without threads; Gui keeps OpenGL, through which alone the browser
    # platform paints. Optimised for size.
    -platform wasm-emscripten -static -release -optimize-size
    -no-feature-thread
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-concurrent
    -no-feature-xml -no-zstd
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-jpeg
    # What the windows, their warnings, menus and dialogs never reach, left out of Qt, so
    # that the module carries none of it (each checked by the browser tests): the widgets
    # the programs do not show, style sheets, graphics views, gestures and What's This;
    # rich text read from HTML or Markdown and ODF written; the image formats beyond PNG,
    # SVG and the styles' XPM; the MIME database, floating-point rasterising, tablets and
    # the calendars beyond the Gregorian; and SHA-3 unrolled for speed (93 kB of code).
    -no-feature-style-stylesheet -no-feature-graphicsview -no-feature-gestures
    -no-feature-scroller -no-feature-whatsthis -no-feature-mdiarea -no-feature-dockwidget
    -no-feature-calendarwidget -no-feature-colordialog
    -no-feature-fontdialog -no-feature-wizard -no-feature-errormessage
    -no-feature-textbrowser -no-feature-syntaxhighlighter -no-feature-splashscreen
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit
    -no-feature-fontcombobox -no-feature-commandlinkbutton -no-feature-toolbox
    -no-feature-tabwidget -no-feature-columnview -no-feature-undoview
    -no-feature-datawidgetmapper -no-feature-tablewidget -no-feature-treewidget
    -no-feature-listwidget
    -no-feature-texthtmlparser -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-textodfwriter
    -no-feature-gif -no-feature-ico -no-feature-movie -no-feature-imageformat_bmp
    -no-feature-imageformat_ppm
    -no-feature-mimetype-database -no-feature-raster-fp -no-feature-tabletevent
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-hijricalendar
    -no-feature-sha3-fast
)

# The versions of what the target's Qt is built with, one a line.
static_qt_compilers() {
    case $1 in
    windows)
        echo "g++ $(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
        cat "$static_qt_windows_toolchain"
        ;;
    web)
        local p
        for p in emscripten binaryen lld-14; do
            echo "$p $(dpkg-query -W -f='${Version}' "$p")"
        done
        ;;
    esac
}

# The Qt Svg source that will be built, in one line: Debian's, or the one named.
static_qt_svg_identity() {
    local given=${CALCULUSPLOTS_QTSVG_SOURCE:-}
    if [ -z "$given" ]; then
        echo "qt6-svg $(dpkg-query -W -f='${Version}' qt6-svg-dev 2>/dev/null || echo unknown), Debian's source"
    elif [ -f "$given" ]; then
        echo "Qt Svg tarball $(sha256sum "$given" | cut -d' ' -f1)"
    else
        echo "Qt Svg folder $(realpath "$given")"
    fi
}

# Checks that CALCULUSPLOTS_QTSVG_SOURCE is Qt Svg UPSTREAM_VERSION and unpacks it when it
# is a tarball: static_qt_given_svg UPSTREAM_VERSION FOLDER; prints the source's folder.
static_qt_given_svg() {
    local version=$1 work=$2 given=$CALCULUSPLOTS_QTSVG_SOURCE source sums name
    if [ -f "$given" ]; then
        case $given in
        *.tar.xz) ;;
        *) fail "CALCULUSPLOTS_QTSVG_SOURCE names $given, which is neither a .tar.xz nor a folder" ;;
        esac
        sums=$(dirname "$given")/SHA256SUMS
        name=$(basename "$given")
        if [ -f "$sums" ]; then
            grep -q -E "^[0-9a-f]{64} [ *]$name\$" "$sums" ||
                fail "$sums has no checksum for $name"
            (cd "$(dirname "$given")" && grep -E "^[0-9a-f]{64} [ *]$name\$" SHA256SUMS |
                sha256sum --check --status) ||
                fail "$given does not match its checksum in $sums: a damaged or another file"
        fi
        mkdir -p "$work/qtsvg-given"
        tar -C "$work/qtsvg-given" --strip-components=1 -xJf "$given" ||
            fail "could not unpack $given"
        source=$work/qtsvg-given
    elif [ -d "$given" ]; then
        source=$(realpath "$given")
    else
        fail "CALCULUSPLOTS_QTSVG_SOURCE names $given, which does not exist"
    fi
    # shellcheck disable=SC2015 # fail exits
    grep -q -F "set(QT_REPO_MODULE_VERSION \"$version\")" "$source/.cmake.conf" 2>/dev/null &&
        [ -f "$source/src/svg/qsvgrenderer.h" ] ||
        fail "CALCULUSPLOTS_QTSVG_SOURCE ($given) is not Qt Svg $version's source" \
            "(its .cmake.conf names another version, or it is not Qt Svg at all)"
    echo "$source"
}

# Fills FOLDER with the target's Qt, installed in FOLDER/qt: static_qt_build TARGET FOLDER.
static_qt_build() {
    local target=$1 work=$2 version upstream codename qtsvg multiarch
    local -n options=static_qt_options_$target
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    upstream=${version%%[+-]*}
    # shellcheck disable=SC1091
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    mkdir -p "$work/apt/lists/partial" "$work/apt/sources.d" "$work/src"
    cat >"$work/apt/sources.d/calculusplots-qt.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    local apt=(apt-get -o Dir::Etc::SourceList=/dev/null
        -o "Dir::Etc::SourceParts=$work/apt/sources.d"
        -o "Dir::State::Lists=$work/apt/lists" -o Debug::NoLocking=1)
    if [ -n "${CALCULUSPLOTS_QTSVG_SOURCE:-}" ]; then
        qtsvg=$(static_qt_given_svg "$upstream" "$work/src")
        echo "$me: using the Qt Svg source that CALCULUSPLOTS_QTSVG_SOURCE names: $CALCULUSPLOTS_QTSVG_SOURCE"
    fi
    step "reading the list of Debian's source packages" "${apt[@]}" update
    (cd "$work/src" && step "downloading Debian's qt6-base $version source" \
        "${apt[@]}" source --download-only "qt6-base=$version")
    step "unpacking the qt6-base source" \
        dpkg-source --no-check -x "$work"/src/qt6-base_*.dsc "$work/src/qtbase"
    if [ -z "${CALCULUSPLOTS_QTSVG_SOURCE:-}" ]; then
        (cd "$work/src" && "${apt[@]}" source --download-only qt6-svg) >>"$log" 2>&1 ||
            fail_with_log "could not download Debian's qt6-svg source (some mirrors lack part of the" \
                "pool). Set CALCULUSPLOTS_QTSVG_SOURCE to Qt Svg $upstream's source, a .tar.xz" \
                "or an unpacked folder, and run again"
        step "unpacking the qt6-svg source" \
            dpkg-source --no-check -x "$work"/src/qt6-svg_"$upstream"*.dsc "$work/src/qtsvg"
        qtsvg=$work/src/qtsvg
    fi

    local words=Windows
    [ "$target" = web ] && words="the browser"
    mkdir -p "$work/build/qtbase" "$work/build/qtsvg"
    local cmake_args=(-DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake")
    [ "$target" = windows ] &&
        cmake_args+=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$static_qt_windows_toolchain")
    (cd "$work/build/qtbase" && step "configuring Qt's base module for $words" \
        "$work/src/qtbase/configure" -prefix "$work/qt" -qt-host-path /usr "${options[@]}" \
        -- "${cmake_args[@]}")
    step "building Qt's base module for $words" cmake --build "$work/build/qtbase" --parallel "$(nproc)"
    step "installing Qt's base module for $words" cmake --install "$work/build/qtbase"
    (cd "$work/build/qtsvg" && step "configuring Qt Svg for $words" \
        "$work/qt/bin/qt-configure-module" "$qtsvg")
    step "building Qt Svg for $words" cmake --build "$work/build/qtsvg" --parallel "$(nproc)"
    step "installing Qt Svg for $words" cmake --install "$work/build/qtsvg"
    # Only the installed Qt is kept, with what it was built from.
    rm -rf "$work/apt" "$work/src" "$work/build"
    printf '%s\n' "$static_qt_key_text" >"$work/qt/calculusplots-key.txt"
}

static_qt_project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The Windows Qt's toolchain, the programs' own; its text is part of that Qt's key.
static_qt_windows_toolchain=$static_qt_project/cmake/toolchains/x86_64-w64-mingw32.cmake

static_qt() {
    local target=$1 key name started=$SECONDS
    case $target in
    windows | web) ;;
    *) fail "static_qt: no such target: $target" ;;
    esac
    # The key: the target, the versions of Qt, of Qt Svg's source and of the compiler, and
    # the recipe (the options and the builder's functions).
    static_qt_key_text=$(
        echo "target $target"
        echo "qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)"
        static_qt_svg_identity
        static_qt_compilers "$target"
        declare -p "static_qt_options_$target"
        declare -f static_qt_build static_qt_given_svg
    )
    key=$(cache_key <<<"$static_qt_key_text")
    name=$target-qt
    local words=Windows
    [ "$target" = web ] && words="the browser"
    # shellcheck disable=SC2034 # for the script that sources this
    qt_prefix=$(cache_dir)/$name-$key/qt
    if [ ! -d "$(cache_dir)/$name-$key" ]; then
        echo "$me: building a static Qt for $words, once, into $(cache_dir)/$name-$key"
        # shellcheck disable=SC2317 # cache_make calls it
        static_qt_make() { static_qt_build "$target" "$1"; }
        cache_make "$name" "$key" static_qt_make
        echo "$me: built and cached the static Qt for $words in $((SECONDS - started)) s with $(nproc) processors"
    fi
}
