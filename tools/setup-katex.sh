#!/usr/bin/env bash
# usage: setup-katex.sh BUILD_DIR
# Installs KaTeX, which the LaTeX test runs under node, from the committed
# lock file into BUILD_DIR/tests/katex, where that test looks for it (see
# tests/CMakeLists.txt); again only once the lock file has changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
katex=$1/tests/katex
lock=$root/tests/katex/package-lock.json
# Written after a whole install; npm ci empties node_modules first.
installed=$katex/node_modules/.installed-lock.json
cmp -s "$lock" "$installed" && exit 0
mkdir -p "$katex"
cp "$root/tests/katex/package.json" "$lock" "$katex/"
npm ci --prefix "$katex" --ignore-scripts --no-audit --no-fund
cp "$lock" "$installed"
