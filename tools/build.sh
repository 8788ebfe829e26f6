#!/usr/bin/env bash
# Installs what is missing and builds into build/: the targets given
# (--target NAME ...), or everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build" "$@"
