#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the project on a new machine: makes a minimal Debian 12 root (debootstrap
# --variant=minbase bookworm) in a scratch folder and, there,
#   without arguments: copies this source tree in and runs the README's commands, in order:
#       the set-up as root, the build and start as an ordinary user, the test tools' set-up
#       as root, and the test command as the user. Prints what apt reports (packages,
#       download, disk space) and how long each step took, with the date;
#   --ci LOG: runs CI as it runs on a new machine: `bash .ci/run` as root with CI=true and
#       no standard input, in a clean clone of this checkout's commit (HEAD), with a copy of
#       ../shared beside it without write bits, nothing cached and nothing installed but
#       what the scripts install. Its whole output goes to LOG; prints how long it took and
#       its last lines. The foreign-architecture check mounts binfmt_misc in the root's
#       /proc by itself. Limit the processors with taskset, as in
#       `taskset -c 0,1 bash scripts/fresh-debian.sh --ci LOG`.
# Needs root and the network, takes minutes (with --ci on 15 processors, most of an hour)
# and removes the scratch root afterwards. Neither the tests nor CI run it.
# usage: fresh-debian.sh [--ci LOG]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ci_log=
case ${1:-} in
"") [ $# -eq 0 ] || { echo "usage: $0 [--ci LOG]" >&2; exit 2; } ;;
--ci)
    [ $# -eq 2 ] || { echo "usage: $0 [--ci LOG]" >&2; exit 2; }
    ci_log=$(realpath "$2")
    [ -d "$root/../shared" ] || { echo "$0: --ci needs ../shared beside the project" >&2; exit 1; }
    ;;
*) echo "usage: $0 [--ci LOG]" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
# shellcheck source=scripts/lib/apt.sh
. "$root/scripts/lib/apt.sh"
apt_install_missing debootstrap >/dev/null

work=$(mktemp -d /var/tmp/fresh-debian.XXXXXX)
target=$work/root
mounted=()
cleanup() {
    local i
    # Recursively: CI mounts more inside (binfmt_misc in /proc, the foreign roots' own).
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" || true
    done
    # Never into a file system that is still mounted inside.
    rm -rf --one-file-system "$work" || echo "left behind: $work" >&2
}
trap cleanup EXIT

# Mounts a new instance of a kernel file system inside the root: mount_in TYPE DIR [OPTIONS].
mount_in() {
    mkdir -p "$target/$2"
    mount -t "$1" ${3:+-o "$3"} "$1" "$target/$2"
    mounted+=("$target/$2")
}

commit=$(git -C "$root" describe --always --dirty 2>/dev/null || echo "not a git checkout")
revision=$(git -C "$root" rev-parse HEAD 2>/dev/null || true)
[ -z "$ci_log" ] || [ -n "$revision" ] || { echo "$0: --ci needs a git checkout" >&2; exit 1; }
echo "fresh Debian 12 minbase, $(date -u '+%Y-%m-%d %H:%M UTC'), source $commit,"
echo "$(nproc) processors, $(uname -r), mirror deb.debian.org"

start=$(date +%s)
debootstrap --variant=minbase bookworm "$target" http://deb.debian.org/debian \
    >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log"; exit 1; }
echo "debootstrap: $(($(date +%s) - start)) s (not counted below)"

# The package sources the Debian installer writes, so that the updates are there too.
cat >"$target/etc/apt/sources.list" <<'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$target/etc/resolv.conf"
mount_in proc proc
mount_in sysfs sys
mount_in devpts dev/pts newinstance,ptmxmode=0666
mount_in tmpfs dev/shm mode=1777

if [ -n "$ci_log" ]; then
    mkdir -p "$target/root/ci"
    # The commit that was checked out when this script started, whatever came since.
    git clone --quiet --no-hardlinks --no-checkout "$root" "$target/root/ci/calculusplots"
    git -C "$target/root/ci/calculusplots" checkout --quiet --detach "$revision"
    cp -r "$root/../shared" "$target/root/ci/shared"
    chmod -R a-w "$target/root/ci/shared"
    echo "CI from a clean clone of ${revision:0:7}, with $(nproc) processors:"
    begin=$(date +%s)
    status=0
    chroot "$target" env -i HOME=/root CI=true PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /root/ci/calculusplots && bash .ci/run' </dev/null >"$ci_log" 2>&1 || status=$?
    elapsed=$(($(date +%s) - begin))
    echo "    bash .ci/run: exit status $status after $((elapsed / 60)) min $((elapsed % 60)) s; its last lines:"
    tail -n 15 "$ci_log" | sed 's/^/    /'
    exit "$status"
fi

# An ordinary user who owns the unpacked source, as after "Get the source".
chroot "$target" useradd --create-home --shell /bin/bash user
source_dir=/home/user/calculusplots
mkdir "$target$source_dir"
tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$target$source_dir" -xf -
chroot "$target" chown -R user:user "$source_dir"

# Runs one of the README's commands in the source folder, as root or as user, and prints
# apt's figures from its output and the seconds it took: step USER COMMAND [EXPECTED_STATUS].
failed=0
step() {
    local user=$1 command=$2 expected=${3:-0} home=/root log status=0 begin
    [ "$user" = root ] || home=/home/$user
    log=$work/step$((++steps)).log
    begin=$(date +%s.%N)
    chroot --userspec="$user:$user" "$target" env -i HOME="$home" LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd $source_dir && $command" >"$log" 2>&1 || status=$?
    echo
    echo "$command (as $user):"
    grep -E '^[0-9]+ upgraded, [0-9]+ newly installed|^Need to get |^After this operation' "$log" |
        sed 's/^/    /' || true
    awk -v b="$begin" -v e="$(date +%s.%N)" 'BEGIN { printf "    %.0f s\n", e - b }'
    if [ "$status" -ne "$expected" ]; then
        echo "    exit status $status, not $expected; the end of its output:"
        tail -n 30 "$log" | sed 's/^/    /'
        failed=1
    fi
}
steps=0
step root "bash scripts/setup.sh"
# Without a display the program says so and exits with status 1: the build is done then.
step user "bash scripts/run.sh areaplot" 1
grep -q 'DISPLAY' "$work/step2.log" || { echo "    areaplot did not start"; failed=1; }
step root "bash scripts/setup.sh --tests"
step user "bash scripts/test.sh"
grep -E '^[0-9]+% tests passed' "$work/step4.log" | sed 's/^/    /' || true
[ "$failed" -eq 0 ]
