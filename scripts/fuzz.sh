#!/usr/bin/env bash
# Builds the libFuzzer programs with clang (core only, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each target for SECONDS seconds (default 60) on a
# copy of its corpus in tests/fuzz/korpus, so the repository's corpus stays as it is.
# A crash, a broken property, a hang (10 s per input) or a leak fails the run; the input
# that did it is left in build-fuzz/funde/<target>/ to be added to the corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   KELVARO_FUZZ_RUNS=1000000 scripts/fuzz.sh 0 plandatei   # a fixed number of runs instead
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-60}
shift || true
build=${KELVARO_FUZZ_BUILD:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVARO_FUZZ=ON -DKELVARO_BUILD_DESKTOP=OFF -DKELVARO_BUILD_TESTS=OFF -DKELVARO_BUILD_BENCHMARKS=OFF >/dev/null
ziele=("$@")
if [ ${#ziele[@]} -eq 0 ]; then
  ziele=(plandatei ereignisse barcode namensliste scan seiten)
fi
cmake --build "$build" --target "${ziele[@]/#/kelvaro_fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fehler=0
for ziel in "${ziele[@]}"; do
  arbeit="$build/korpus/$ziel"
  funde="$build/funde/$ziel"
  rm -rf "$arbeit" && mkdir -p "$arbeit" "$funde"
  cp tests/fuzz/korpus/"$ziel"/* "$arbeit"/
  grenze=(-max_total_time="$sekunden")
  if [ -n "${KELVARO_FUZZ_RUNS:-}" ]; then
    grenze=(-runs="$KELVARO_FUZZ_RUNS")
  fi
  laenge=4096
  if [ "$ziel" = seiten ]; then
    laenge=65536  # a small scanned page
  fi
  echo "== fuzz $ziel (${KELVARO_FUZZ_RUNS:-$sekunden s})"
  if ! "$build/tests/fuzz/kelvaro_fuzz_$ziel" "$arbeit" -timeout=10 -rss_limit_mb=2048 -max_len="$laenge" \
      "${grenze[@]}" -artifact_prefix="$funde/" -print_final_stats=1 2>"$build/fuzz-$ziel.log"; then
    tail -n 60 "$build/fuzz-$ziel.log" >&2
    echo "fuzz target $ziel failed; reproducer in $funde/" >&2
    fehler=1
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$build/fuzz-$ziel.log" || true
  fi
done
rm -rf /dev/shm/kelvaro-fuzz-* 2>/dev/null || true
exit $fehler
