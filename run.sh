#!/usr/bin/env bash
# Installs what is missing, builds and starts the game in a window (stage 1). Without a display it
# runs the headless runner on a short demo script instead and prints what it dumps.
set -euo pipefail
MOSSBURY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MOSSBURY_ROOT/scripts/deps.sh"
mossbury_install_deps
# Only the game and the headless runner: the tests, benchmarks and level tools are for ./test.sh.
MOSSBURY_TARGETS=(mossbury mossbury-headless)
mossbury_build "$MOSSBURY_ROOT/build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$MOSSBURY_ROOT/build/apps/mossbury" --resources "$MOSSBURY_ROOT/resources" "$@"
fi
echo "No display found: running the headless demo instead."
exec "$MOSSBURY_ROOT/build/apps/mossbury-headless" --resources "$MOSSBURY_ROOT/resources" \
  --scene Demo --script "$MOSSBURY_ROOT/resources/Scripts/demo.txt" "$@"
