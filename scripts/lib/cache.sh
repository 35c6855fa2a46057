# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cache of what the scripts build once and reuse (a static Qt, a Debian root), outside
# the source folder, in ${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}.
# Each entry is a folder NAME-KEY, where KEY is a hash of everything that went into it, so
# a change of any of that makes a new entry, which replaces the old ones of that NAME.
#
#   cache_dir                        prints the cache's folder, made if missing
#   cache_key                        prints the 12-digit key of the text on standard input
#   cache_make NAME KEY FUNCTION     unless NAME-KEY is there, runs FUNCTION FOLDER in a
#                                    shell of its own that stops at the first failing
#                                    command, to fill FOLDER (NAME-KEY.partial); only when
#                                    it succeeds does the folder become NAME-KEY. Of the
#                                    other NAME-* entries the newest stays (another
#                                    checkout or run may still use it), older ones go. A
#                                    failure or an interrupt leaves nothing behind: first
#                                    FUNCTION_cleanup FOLDER runs, where the caller defined
#                                    it (to unmount what FUNCTION mounted inside), then the
#                                    folder goes. Two runs that make the same NAME wait for
#                                    each other. Returns FUNCTION's status. Call it as a
#                                    command of its own, not in an `if` or after `||` or
#                                    `&&`: there bash would not stop FUNCTION at a failure.
#   cache_forget_other BUILD ENTRY   see below

cache_dir() {
    local dir=${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}
    mkdir -p "$dir"
    echo "$dir"
}

cache_key() {
    sha256sum | cut -c1-12
}

cache_make() {
    local name=$1 key=$2 function=$3 dir entry partial status errexit=+e
    dir=$(cache_dir)
    entry=$dir/$name-$key
    partial=$entry.partial
    [[ $- == *e* ]] && errexit=-e
    exec {cache_lock}>"$dir/$name.lock"
    flock "$cache_lock"
    if [ ! -d "$entry" ]; then
        # What an earlier run left when it was killed outright.
        rm -rf --one-file-system "$dir/$name"-*.partial
        set +e
        (
            set -e
            # shellcheck disable=SC2317 # run by the traps
            forget_partial() {
                if declare -F "${function}_cleanup" >/dev/null; then
                    "${function}_cleanup" "$partial" || true
                fi
                rm -rf --one-file-system "$partial"
            }
            trap forget_partial EXIT
            trap 'exit 130' INT TERM
            mkdir -p "$partial"
            "$function" "$partial"
            # Made whole: it becomes the entry here, so that a run whose parent was stopped
            # meanwhile still keeps what it made.
            mv "$partial" "$entry"
            trap - EXIT
        )
        status=$?
        set "$errexit"
        if [ "$status" -ne 0 ]; then
            exec {cache_lock}>&-
            return "$status"
        fi
        # The entries of this name other than the new one, newest first: all but the first go.
        find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$name-*" ! -name "$name-$key" \
            ! -name '*.partial' -printf '%T@ %p\n' | sort -r -n | tail -n +2 | cut -d' ' -f2- |
            while IFS= read -r old; do rm -rf --one-file-system "$old"; done
    fi
    exec {cache_lock}>&-
}

# A build folder that was configured against another entry (a Qt since replaced) would keep
# that entry's paths in its CMake files: cache_forget_other BUILD_FOLDER ENTRY drops them
# then, so that the folder is configured afresh, and notes the entry it is now for.
cache_forget_other() {
    local build=$1 entry=$2 stamp=$1/calculusplots-cache-entry.txt
    if [ "$(cat "$stamp" 2>/dev/null)" != "$entry" ]; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
        mkdir -p "$build"
        echo "$entry" >"$stamp"
    fi
}
