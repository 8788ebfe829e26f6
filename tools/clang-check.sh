#!/usr/bin/env bash
# Builds everything with Clang into build-clang/, warnings as errors as in
# the GCC build, and runs every test there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
CXX=clang++ cmake -S "$root" -B "$root/build-clang" -G Ninja
cmake --build "$root/build-clang"
"$root/tools/setup-katex.sh" "$root/build-clang"
ctest --test-dir "$root/build-clang" --output-on-failure -j2
