#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: first the normal build,
# then the same tests under AddressSanitizer and UndefinedBehaviourSanitizer
# (MARBELON_SKIP_SANITIZERS=1 skips that second pass), and last a warning-free compile of the
# game with clang++ (no tests or benchmarks: the point is the sources, not a second test run;
# MARBELON_SKIP_CLANG=1 skips it), then a few seconds of each fuzz target on its corpus
# (MARBELON_SKIP_FUZZ=1 skips that).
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
if [ "${MARBELON_SKIP_CLANG:-0}" != 1 ]; then
  echo "== clang++ build, warnings as errors"
  CC=clang CXX=clang++ marbelon_build build-clang -DMARBELON_BUILD_TESTS=OFF -DMARBELON_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-Werror -DCMAKE_C_FLAGS=-Werror
fi
if [ "${MARBELON_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzz targets, a few seconds each on their corpus"
  ./scripts/fuzz.sh 5
fi
