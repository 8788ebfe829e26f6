#!/usr/bin/env bash
# usage: artwork_is_up_to_date.sh ARTGEN RES_DIR
# Draws all artwork afresh and compares it with the committed files.
set -euo pipefail
artgen=$1
res=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
mkdir -p "$fresh/icons" "$fresh/formulas" "$fresh/about"
"$artgen" "$fresh"
for folder in icons formulas about; do
  diff -r "$fresh/$folder" "$res/$folder" || {
    echo "res/$folder differs from what the generator draws: run res/generate.sh" >&2
    exit 1
  }
done
