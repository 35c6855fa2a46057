#!/usr/bin/env bash
# Builds the programs and starts the one named: areaplot or crossplot.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-}
case $program in
areaplot | crossplot) ;;
*)
    echo "usage: $0 areaplot|crossplot" >&2
    exit 2
    ;;
esac
bash "$root/scripts/build.sh"
exec "$root/build/$program/$program"
