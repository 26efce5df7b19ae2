#!/usr/bin/env bash
# The browser build's page test: headless Chromium from Debian, driven by playwright-core from
# npm (which never downloads a browser here), on what ./web.sh left in build-web/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
MARBELON_PACKAGES=(chromium nodejs python3)
# Node.js from outside Debian (as on our machines) carries its own npm, which Debian's npm
# package conflicts with: ask for Debian's only where there is none.
command -v npm >/dev/null || MARBELON_PACKAGES+=(npm)
marbelon_install_packages
(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
node web/test/page_test.js build-web
# The simulator under node beside the native one: the same half hour of play.
echo "== simulator speed, native and under node"
./build/app/marbelon simulate --minutes 30 --row-seconds 1800 --player greedy --taps-per-second 2 | grep "wall time"
errors=$(mktemp)
(cd build-web && MARBELON_CONTENT=../content node marbelon-node.js simulate --minutes 30 --row-seconds 1800 --player greedy --taps-per-second 2 2>"$errors" |
  grep "wall time")
# Its progress line is for a terminal: into a file, the error output stays clean.
if grep -q "simulating:" "$errors"; then
  echo "FAILED: the simulator under node wrote its progress line into a file"; rm -f "$errors"; exit 1
fi
rm -f "$errors"
echo "ok: the simulator under node keeps its progress off a file"
