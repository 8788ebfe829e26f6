#!/usr/bin/env bash
# Installs what is missing and builds into build/: the targets given
# (--target NAME ...), or everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
# Ninja for a new build tree; one configured before with another generator
# keeps it.
generator=()
[ -f "$root/build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$root/build" "${generator[@]}"
cmake --build "$root/build" "$@"
