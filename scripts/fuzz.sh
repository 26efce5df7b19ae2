#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS [TARGET...]]: builds the libFuzzer targets of tests/fuzz with clang
# (address and undefined-behaviour sanitizers on) and runs each for SECONDS (default 60) on its
# corpus. The same build (marbelon_build_checked in setup.sh) compiles the game and the tests
# with warnings as errors; test.sh runs those tests there as its sanitizer pass.
# New inputs go to build-fuzz/corpus/TARGET; tests/fuzz/corpus/TARGET stays the small
# seed set in the repository. A crash leaves its input in build-fuzz/ and fails the script.
# MARBELON_JOBS sets the build's parallelism (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
marbelon_install_packages
seconds=${1:-60}
shift || true
marbelon_build_checked
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in build-fuzz/tests/fuzz/fuzz_*; do targets+=("$(basename "$binary")"); done
fi
status=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target"
  echo "== $target for ${seconds} s"
  if ! (cd build-fuzz && "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "corpus/$target" "../tests/fuzz/corpus/$target" > "$target.log" 2>&1); then
    echo "$target FAILED: see build-fuzz/$target.log"; tail -n 30 "build-fuzz/$target.log"; status=1
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "build-fuzz/$target.log" || true
done
exit $status
