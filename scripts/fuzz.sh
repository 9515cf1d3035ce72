#!/usr/bin/env bash
# Builds a fuzz target with clang into build-fuzz and runs it for a set time.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is a fuzz target of tests/fuzz (fuzz_level, fuzz_table, ...). The run starts from a copy
# of the target's corpus folder in build-fuzz/corpus/TARGET, which keeps what it finds across
# runs; crashes go to build-fuzz/findings/TARGET. Add an input worth keeping to the corpus folder
# in tests/fuzz, where every build replays it. Extra options go to libFuzzer (-jobs=2 ...).
set -euo pipefail
MOSSBURY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2

dir="$MOSSBURY_ROOT/build-fuzz"
export CXX="${CXX:-clang++}" CC="${CC:-clang}"
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}"
cmake -S "$MOSSBURY_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSSBURY_FUZZ=ON \
  -DMOSSBURY_SANITIZE=OFF -DMOSSBURY_BENCH=OFF >/dev/null
cmake --build "$dir" -j "${MOSSBURY_FUZZ_BUILD_JOBS:-4}" --target "$target"

# The build names the target's corpus folder in TARGET.corpus; a target without one starts empty.
work="$dir/corpus/$target"
findings="$dir/findings/$target"
mkdir -p "$work" "$findings"
seeds_file="$dir/tests/fuzz/$target.corpus"
if [ -f "$seeds_file" ]; then
  cp -n "$(cat "$seeds_file")"/* "$work"/
fi

# A fuzzer that ends at its time limit leaves its resources folder behind: keep those in
# build-fuzz/tmp, emptied before each run.
export TMPDIR="$dir/tmp/$target"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"

cd "$findings"
exec "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$work"
