#!/usr/bin/env bash
# Fuzzes numerilo-calc's batch reader and command line, and the notebook's
# reader, with libFuzzer for the
# seconds given (default 60), in build-fuzz/, every library built with
# Clang's coverage, AddressSanitizer and UndefinedBehaviorSanitizer. A crash
# leaves its input in build-fuzz/ and fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/tools/setup.sh"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DNUMERILO_FUZZ=ON \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build-fuzz" --target numerilo_fuzzer
corpus="$root/build-fuzz/corpus"
mkdir -p "$corpus"
printf '\0SpryamougAct\t3\t4\n# a comment\n\nSinCosTgCtgAct\tSin\t30\r\n' >"$corpus/batch"
printf '\1--json\0UravnenAct\0001\0-3\0002' >"$corpus/arguments"
printf '\2{"format": "numerilo-notebook", "version": 1, "exercises": [{"calculation": "CrugSAct", "inputs": ["2"], "separator": ",", "end": "done", "results": [], "time": "2026-12-18T01:02:03Z"}]}' >"$corpus/notebook"
cd "$root/build-fuzz"
./fuzz/numerilo_fuzzer -max_total_time="$seconds" -max_len=4096 -timeout=10 "$corpus"
