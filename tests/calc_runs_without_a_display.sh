#!/usr/bin/env bash
# usage: calc_runs_without_a_display.sh NUMERILO_CALC
# numerilo-calc links no Qt Widgets nor Qt Gui, and runs with no display of
# any kind: one run, a batch from standard input, and a notebook drawn as a
# PDF (by the module it loads for that).
set -euo pipefail
calc=$1
libraries=$(ldd "$calc")
if grep -E 'libQt6(Widgets|Gui)' <<<"$libraries"; then
  echo "numerilo-calc links Qt Widgets or Qt Gui" >&2
  exit 1
fi
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=ru_RU.UTF-8 "$calc" "$@"; }
answer=$(run SpryamougAct 3 4,5)
expected=$'S = (3*4,5)/2 = 6,75\nТочно: S = 27/4'
if [[ $answer != "$expected" ]]; then
  printf 'one run gave:\n%s\n' "$answer" >&2
  exit 1
fi
batch=$(printf 'ArabVRimAct\t1984\n' | run --json --batch -)
if [[ $batch != *'"text":"MCMLXXXIV"'* ]]; then
  printf 'the batch gave:\n%s\n' "$batch" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'SpryamougAct\t3\t4\n' | run --batch - --notebook "$scratch/key.numerilo"
run --export pdf "$scratch/key.numerilo" "$scratch/key.pdf"
if [[ $(head -c 5 "$scratch/key.pdf") != %PDF- ]]; then
  echo "no PDF drawn" >&2
  exit 1
fi
