#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs the whole test suite, the Debian package and its lintian check
# included, for another Debian 12 architecture or on Debian 13, in a Debian root of its own:
#   i386      natively, in an i386 root (a 64-bit x86 kernel runs it), with the README's test
#             command, scripts/test.sh;
#   arm64     cross-built in an amd64 root that has dpkg's arm64 architecture added
#             (crossbuild-essential-arm64, the :arm64 Qt packages and
#             cmake/toolchains/aarch64-linux-gnu.cmake), the tests run under qemu-user, which
#             the kernel's binfmt_misc starts for arm64 programs: mounted and registered here
#             when missing, with one line that says so;
#   debian13  natively, in an amd64 Debian 13 (trixie) root, as a user there would: the
#             README's run command (without a display it builds, says so and exits 1), then
#             its test command, both with trixie's umask for users, 002.
# Each root is made once with debootstrap and the project's own set-up (scripts/setup.sh
# --tests, and for arm64 the cross packages), and kept under
#   ${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}/foreign-root-TARGET-KEY
# where KEY is a hash of what it holds, its Debian release included; it is made again when
# missing (this needs the network) and never changed by a run, which builds in a scratch
# /tmp inside it. Quiet unless something fails; prints one line with what passed and how
# long it took. Builds with CMAKE_BUILD_PARALLEL_LEVEL jobs when set, else one per
# processor. Needs root (debootstrap, chroot, mount).
# usage: foreign.sh TARGET...   (arm64, i386, debian13)
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
me=$(basename "$0")
mirror=http://deb.debian.org/debian
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
work=$(mktemp -d /var/tmp/foreign.XXXXXX)
mounted=()
# shellcheck disable=SC2317 # called by the traps below
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
    done
    mounted=()
    rm -rf --one-file-system "$work" 2>/dev/null || true
}
trap cleanup EXIT
trap 'cleanup; exit 130' INT TERM
usage="usage: $0 TARGET...   (arm64, i386, debian13)"
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
for arch in "$@"; do
    case $arch in
    arm64 | i386 | debian13) ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done
[ "$(id -u)" -eq 0 ] || { echo "$me: needs root (debootstrap, chroot, mount)"; exit 1; }


# shellcheck source=scripts/lib/apt.sh
. "$project/scripts/lib/apt.sh"
# shellcheck source=scripts/lib/cache.sh
. "$project/scripts/lib/cache.sh"
cache=$(cache_dir)
# Installs the build machine's own tools that are missing: host_packages PACKAGE...
host_packages() {
    [ -z "$(apt_missing "$@")" ] && return 0
    echo "$me: installing on this machine: $(apt_missing "$@" | tr '\n' ' ')"
    apt_install_missing "$@" >"$work/host-apt.log" 2>&1 || { tail -n 20 "$work/host-apt.log"; return 1; }
}

# The kernel starts arm64 programs with qemu-user, also inside a root (the handler's F flag).
arm64_handler() {
    local misc=/proc/sys/fs/binfmt_misc
    if [ ! -e "$misc/register" ]; then
        mount -t binfmt_misc binfmt_misc "$misc" 2>/dev/null || {
            echo "$me arm64: the kernel refused to mount binfmt_misc, so arm64 programs cannot run here"
            return 1
        }
        echo "$me arm64: mounted binfmt_misc at $misc"
    fi
    if ! grep -q -x enabled "$misc/qemu-aarch64" 2>/dev/null; then
        { update-binfmts --import qemu-aarch64 && update-binfmts --enable qemu-aarch64; } \
            >"$work/binfmt.log" 2>&1 || true
        grep -q -x enabled "$misc/qemu-aarch64" 2>/dev/null || {
            echo "$me arm64: the kernel refused qemu-user's handler for arm64 programs: $(tr '\n' ' ' <"$work/binfmt.log")"
            return 1
        }
        echo "$me arm64: registered qemu-user's binfmt_misc handler for arm64 programs"
    fi
    grep -q '^flags: .*F' "$misc/qemu-aarch64" || {
        echo "$me arm64: the binfmt_misc handler for arm64 programs lacks the F flag, so it cannot work inside a root"
        return 1
    }
}

# Mounts what programs in the root need, for this run only: mount_in ROOT TYPE DIR [OPTIONS].
mount_in() {
    mkdir -p "$1/$3"
    mount -t "$2" ${4:+-o "$4"} "$2" "$1/$3"
    mounted+=("$1/$3")
}
mount_all() {
    mount_in "$1" proc proc
    mount_in "$1" sysfs sys
    mount_in "$1" devpts dev/pts newinstance,ptmxmode=0666
    mount_in "$1" tmpfs dev/shm mode=1777
    mount_in "$1" tmpfs tmp mode=1777
}
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
    done
    mounted=()
}

# The :arm64 packages that the arm64 programs and tests build with or load, beside the
# build machine's own tools, which scripts/setup.sh --tests installs.
cross_packages=(crossbuild-essential-arm64 qemu-user-static
    qt6-base-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64 zlib1g-dev:arm64 qt6-wayland:arm64
    libbenchmark-dev:arm64)

# The Debian release and the architecture of each target's root, and the architecture of
# the packages made there.
suite_of() { if [ "$1" = debian13 ]; then echo trixie; else echo bookworm; fi; }
# shellcheck disable=SC2317 # make_root, which cache_make calls, calls it
root_arch_of() { if [ "$1" = i386 ]; then echo i386; else echo amd64; fi; }
package_arch_of() { if [ "$1" = debian13 ]; then echo amd64; else echo "$1"; fi; }

# Makes the root for TARGET in DIR, with everything the tests need and an ordinary user,
# builder, who runs them: make_root TARGET DIR, in a shell with set -e.
# shellcheck disable=SC2317 # cache_make calls it, through make_target_root
make_root() {
    local arch=$1 dir=$2 debootstrap_arch suite
    debootstrap_arch=$(root_arch_of "$arch")
    suite=$(suite_of "$arch")
    debootstrap --variant=minbase --arch="$debootstrap_arch" "$suite" "$dir" "$mirror"
    cat >"$dir/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    mount_all "$dir"
    mkdir "$dir/tmp/scripts"
    cp -r "$project/scripts/setup.sh" "$project/scripts/lib" "$dir/tmp/scripts/"
    chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        bash /tmp/scripts/setup.sh --tests
    if [ "$arch" = arm64 ]; then
        chroot "$dir" dpkg --add-architecture arm64
        chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=900 update
        chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends \
            "${cross_packages[@]}"
    fi
    chroot "$dir" apt-get clean
    chroot "$dir" useradd --create-home --shell /bin/bash builder
    unmount_all
}

# Makes the root of root_target in the cache's folder DIR (scripts/lib/cache.sh), and
# unmounts what it mounted there when that fails.
# shellcheck disable=SC2317 # cache_make calls it
make_target_root() { make_root "$root_target" "$1"; }
# shellcheck disable=SC2317 # cache_make calls it
make_target_root_cleanup() { unmount_all; }

# Runs COMMAND in the root as builder, in the copy of the project, with the user's umask:
# as_builder ROOT UMASK COMMAND.
as_builder() {
    chroot --userspec=builder:builder "$1" env -i HOME=/tmp/home LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/bin:/usr/bin:/bin CTEST_PARALLEL_LEVEL="$jobs" \
        CMAKE_BUILD_PARALLEL_LEVEL="$jobs" bash -c "umask $2 && mkdir -p /tmp/home && cd /tmp/src && $3"
}
# Debian 13 gives its users umask 002 (a group of their own), Debian 12 022.
umask_of() { if [ "$1" = debian13 ]; then echo 002; else echo 022; fi; }

# What each target runs: the README's test command natively, into build/, or the same
# build and tests cross-built with the toolchain file, the arm64 configure preset
# (CMakePresets.json), into build-arm64/. Under qemu-user, on a machine busy with the other
# jobs, a test takes up to some ten times as long as natively (tst_export 83 s against 8 s):
# each test's own time limit is scaled by arm64_timeout_scale (TEST_TIMEOUT_SCALE in
# tests/CMakeLists.txt), as ctest's --timeout applies only to tests without a limit.
arm64_timeout_scale=15
build_of() { if [ "$1" = arm64 ]; then echo build-arm64; else echo build; fi; }
test_command() {
    case $1 in
    i386 | debian13) echo "bash scripts/test.sh" ;;
    arm64)
        echo "cmake --preset arm64 -DTEST_TIMEOUT_SCALE=$arm64_timeout_scale" \
            "&& cmake --build build-arm64 && cd build-arm64 && ctest --output-on-failure"
        ;;
    esac
}

status=0
started=$(date +%s)
done_lines=()
for arch in "$@"; do
    begin=$(date +%s)
    # The root's key: the suite, the mirror, how the root is made and what it installs.
    key=$({
        echo "$arch $(suite_of "$arch") $mirror"
        declare -f make_root suite_of root_arch_of
        declare -p cross_packages
        cat "$project/scripts/setup.sh" "$project/scripts/lib/apt.sh"
    } | sha256sum | cut -c1-12)
    root=$cache/foreign-root-$arch-$key
    # One run of a target at a time, so that none replaces a root that another is using.
    exec 9>"$cache/foreign-root-$arch.use.lock"
    flock 9
    made=
    if [ ! -d "$root" ]; then
        if ! host_packages debootstrap; then status=1; continue; fi
        root_target=$arch
        set +e
        cache_make "foreign-root-$arch" "$key" make_target_root >"$work/root-$arch.log" 2>&1
        made_status=$?
        set -e
        if [ "$made_status" -ne 0 ]; then
            echo "$me $arch: making the root failed; the end of its log:"
            tail -n 30 "$work/root-$arch.log"
            status=1
            continue
        fi
        made=" (its root made in $(($(date +%s) - begin)) s)"
    fi
    if [ "$arch" = arm64 ]; then
        if ! host_packages qemu-user-static binfmt-support || ! arm64_handler; then
            status=1
            continue
        fi
    fi

    mount_all "$root"
    if [ "$arch" = arm64 ] && ! chroot "$root" /lib/ld-linux-aarch64.so.1 --version >/dev/null 2>&1; then
        unmount_all
        echo "$me arm64: arm64 programs do not start in the root, though binfmt_misc is set up"
        status=1
        continue
    fi
    mkdir "$root/tmp/src"
    tar -C "$project" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$root/tmp/src" -xf -
    chroot "$root" chown -R builder:builder /tmp/src
    log=$work/test-$arch.log
    result=0
    # On Debian 13 first the README's run command: without a display the programs build,
    # and areaplot says that it needs one and exits with status 1.
    if [ "$arch" = debian13 ]; then
        as_builder "$root" "$(umask_of "$arch")" "bash scripts/run.sh areaplot" >"$log" 2>&1 || result=$?
        if [ "$result" -ne 1 ]; then
            echo "bash scripts/run.sh areaplot exited with status $result, not 1 for want of a display" >>"$log"
            result=1
        elif ! grep -q -E '^areaplot: .*DISPLAY' "$log"; then
            echo "bash scripts/run.sh areaplot did not say that it needs a display" >>"$log"
        else
            result=0
        fi
    fi
    if [ "$result" -eq 0 ]; then
        as_builder "$root" "$(umask_of "$arch")" "$(test_command "$arch")" >>"$log" 2>&1 || result=$?
    fi
    # The package test made the package for this architecture, and lintian passed it.
    if [ "$result" -eq 0 ] &&
        ! grep -q "^package: calculusplots_[^ ]*_$(package_arch_of "$arch")\.deb holds both programs and is lintian-clean" \
            "$root/tmp/src/$(build_of "$arch")/Testing/Temporary/LastTest.log"; then
        echo "the package test made no lintian-clean package for $arch" >>"$log"
        result=1
    fi
    passed=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/all \1 tests passed/p' "$log")
    unmount_all
    if [ "$result" -ne 0 ]; then
        echo "$me $arch: FAILED after $(($(date +%s) - begin)) s; the end of its output:"
        tail -n 60 "$log"
        status=1
        continue
    fi
    ran=
    [ "$arch" = debian13 ] && ran="the run command built areaplot, "
    done_lines+=("$arch: $ran${passed:-the tests passed} and its package is lintian-clean, $(($(date +%s) - begin)) s$made")
done
if [ ${#done_lines[@]} -gt 0 ]; then
    line=$(printf '%s; ' "${done_lines[@]}")
    echo "$me: ${line%; } ($(($(date +%s) - started)) s in all, $jobs processors)"
fi
exit "$status"
