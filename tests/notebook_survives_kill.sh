#!/usr/bin/env bash
# usage: notebook_survives_kill.sh NOTEBOOK_WRITER NUMERILO_CALC [KILLS]
# Kills a program keeping a notebook with SIGKILL at random moments, KILLS
# times (20 by default), each run adding to the same file. After each kill
# the file must be a whole notebook that numerilo-calc reads, holding every
# exercise added more than a second before the kill; what else is in the
# folder (a temporary file cut short) is counted, and must be gone once the
# next run has started.
set -euo pipefail
writer=$1
calc=$2
kills=${3:-20}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
notebook="$folder/notebook.numerilo"
leftovers=0
lost=0
for run in $(seq 1 "$kills"); do
  log="$folder/added-$run"
  "$writer" "$notebook" "$run" >"$log" &
  pid=$!
  # Somewhere between 0.2 and 2.2 seconds in.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.2 + r / 32767 * 2 }')"
  kill -9 "$pid"
  killed=$(date +%s%3N)
  wait "$pid" 2>/dev/null || true
  others=$(find "$folder" -maxdepth 1 -name 'notebook.numerilo.*' ! -name '*.lock' | wc -l)
  leftovers=$((leftovers + others))
  [ -f "$notebook" ] || { [ ! -s "$log" ] && continue; echo "run $run: no notebook" >&2; exit 1; }
  "$calc" --export numerilo "$notebook" "$folder/kept" \
    || { echo "run $run: the notebook is broken" >&2; exit 1; }
  # Each radius in the file, then each added more than a second before the
  # kill that is not.
  missing=$(awk -v killed="$killed" -v run="$run" '
    FNR == NR { if (match($0, /"[0-9]+"/)) kept[substr($0, RSTART + 1, RLENGTH - 2)] = 1; next }
    $2 < killed - 1000 && !($1 in kept) {
      printf "run %s: exercise %s, added %d ms before the kill, is lost\n", run, $1, killed - $2
    }' "$folder/kept" "$log")
  if [ -n "$missing" ]; then
    echo "$missing" >&2
    lost=$((lost + $(wc -l <<<"$missing")))
  fi
done
kept=$(cat "$folder/kept")
exercises=$(grep -c '"calculation"' <<<"$kept")
echo "$kills kills: $exercises exercises kept, $lost lost, $leftovers temporary files seen after a kill"
[ "$lost" -eq 0 ]
# The next start removes what a crash left.
"$writer" "$notebook" final >/dev/null &
pid=$!
sleep 1
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
if find "$folder" -maxdepth 1 -name 'notebook.numerilo.??????' | grep -q .; then
  echo "a temporary file outlived the next start" >&2
  exit 1
fi
