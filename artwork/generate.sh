#!/usr/bin/env bash
# Regenerates the committed artwork under res/ with the generator here. The
# build directory may be given; it defaults to the project's build/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build"}
cmake -S "$here/.." -B "$build" >/dev/null
cmake --build "$build" --target numerilo_artgen
QT_QPA_PLATFORM=offscreen "$build/artwork/numerilo_artgen" "$here/../res"
