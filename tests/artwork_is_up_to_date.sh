#!/usr/bin/env bash
# usage: artwork_is_up_to_date.sh ARTGEN RES_DIR
# Draws all artwork afresh and compares it with the committed files: every
# folder the generator writes, so that a new folder is checked too, and a
# committed picture the generator no longer draws counts as a difference.
set -euo pipefail
artgen=$1
res=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$artgen" "$fresh"
folders=$(cd "$fresh" && find . -mindepth 1 -maxdepth 1 -type d -printf '%P\n' | sort)
if [[ -z $folders ]]; then
  echo "the generator wrote no folders" >&2
  exit 1
fi
stale=0
for folder in $folders; do
  diff -r "$fresh/$folder" "$res/$folder" || {
    echo "res/$folder differs from what the generator draws: run artwork/generate.sh" >&2
    stale=1
  }
done
exit $stale
