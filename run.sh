#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
MOSSBURY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MOSSBURY_ROOT/scripts/deps.sh"
mossbury_install_deps
mossbury_build "$MOSSBURY_ROOT/build"
exec "$MOSSBURY_ROOT/build/apps/mossbury-headless" --resources "$MOSSBURY_ROOT/resources" \
  --scene Demo --script "$MOSSBURY_ROOT/resources/Scripts/demo.txt" "$@"
