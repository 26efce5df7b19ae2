#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: first the normal build,
# then the same tests under AddressSanitizer and UndefinedBehaviourSanitizer
# (MARBELON_SKIP_SANITIZERS=1 skips that second pass), and last the clang++ build of
# scripts/fuzz.sh, which compiles the game, its tests and the fuzz targets with warnings as
# errors (the tests are compiled, not run a third time), then runs each fuzz target for a few
# seconds on its corpus (MARBELON_SKIP_FUZZ=1 skips that build and run).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
marbelon_install_packages

marbelon_build build
if [ "${MARBELON_SKIP_SANITIZERS:-0}" != 1 ]; then
  marbelon_build build-asan -DMARBELON_SANITIZE=ON -DMARBELON_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  echo "== tests under sanitizers"
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
fi
echo "== tests"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
if [ "${MARBELON_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== clang++ build (warnings as errors), fuzz targets a few seconds each on their corpus"
  ./scripts/fuzz.sh 5
fi
