#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window where there is a display,
# headless otherwise. Extra arguments go to the game (see `marbelon --help`).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
marbelon_install_packages
marbelon_build build

if [ $# -gt 0 ]; then
  exec ./build/app/marbelon "$@"
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/marbelon
else
  echo "No display found: playing one minute headless."
  exec ./build/app/marbelon --headless --seconds 60
fi
