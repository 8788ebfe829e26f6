#!/usr/bin/env bash
# usage: package_passes_lintian.sh PACKAGE_DIR
# Runs Debian's own checker on the package built into PACKAGE_DIR: any error
# or warning fails. Its whole report, informational notes included, is
# printed for the log.
set -euo pipefail
debs=("$1"/numerilo_*.deb)

# By default lintian fails on errors only; here its E: and W: lines decide.
report=$(lintian --fail-on none --display-info "${debs[0]}")
echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
