#!/usr/bin/env bash
# Installs what is missing (KaTeX too, for the LaTeX test), builds, and runs
# every test, as many at once as there are cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
"$root/tools/setup-katex.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
