#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: first the normal build
# (GCC), then one clang++ build that is at once the sanitizer pass (ASan + UBSan), the check
# that clang accepts every source warning-free (-Werror) and the fuzz targets' build; the same
# tests run there again, then each fuzz target for a few seconds on its corpus.
# MARBELON_SKIP_SANITIZERS=1 skips the clang build and everything on it; MARBELON_SKIP_FUZZ=1
# skips only the fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
marbelon_install_packages

marbelon_build build
echo "== tests"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
if [ "${MARBELON_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== clang++ build: sanitizers, fuzz targets, warnings as errors"
  marbelon_build_checked
  echo "== tests under sanitizers"
  ctest --test-dir build-fuzz --output-on-failure --parallel "$(nproc)"
  if [ "${MARBELON_SKIP_FUZZ:-0}" != 1 ]; then
    echo "== fuzz targets, a few seconds each on their corpus"
    ./scripts/fuzz.sh 5
  fi
fi
