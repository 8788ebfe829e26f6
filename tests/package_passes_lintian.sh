#!/usr/bin/env bash
# usage: package_passes_lintian.sh BUILD_DIR
# Builds the Debian package and runs Debian's own checker on it: any error
# or warning fails. Its whole report, informational notes included, is
# printed for the log.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/numerilo_*.deb)

# By default lintian fails on errors only; here its E: and W: lines decide.
report=$(lintian --fail-on none --display-info "${debs[0]}")
echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
