#!/usr/bin/env bash
# Installs what is missing, builds, and starts Numerilo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" --target numerilo
exec "$root/build/app/numerilo"
