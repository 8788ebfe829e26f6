#!/usr/bin/env bash
# Regenerates the committed artwork under res/ from generator/artgen.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
cmake -S "$here/.." -B "$build" >/dev/null
cmake --build "$build" --target numerilo_artgen
QT_QPA_PLATFORM=offscreen "$build/res/numerilo_artgen" "$here"
