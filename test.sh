#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# --sanitize builds into build-sanitize with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
MOSSBURY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MOSSBURY_ROOT/scripts/deps.sh"
mossbury_install_deps

dir="$MOSSBURY_ROOT/build"
flags=(-DMOSSBURY_SANITIZE=OFF -DMOSSBURY_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$MOSSBURY_ROOT/build-sanitize"
  flags=(-DMOSSBURY_SANITIZE=ON -DMOSSBURY_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
mossbury_build "$dir" "${flags[@]}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
