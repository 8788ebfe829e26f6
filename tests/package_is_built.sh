#!/usr/bin/env bash
# usage: package_is_built.sh BUILD_DIR PACKAGE_DIR
# Builds the Debian package into PACKAGE_DIR, emptied first, for the tests
# that read it.
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/numerilo_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $out" >&2; exit 1; }
