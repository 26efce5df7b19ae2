# Shared set-up for run.sh and test.sh: Debian packages, configure, incremental build.
# Sourced, not run. Everything the build needs comes from Debian; nothing is downloaded by CMake.

MARBELON_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgmp-dev libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libepoxy-dev zlib1g-dev libbullet-dev libcurl4-openssl-dev openssl libfreetype-dev libunibreak-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-14-dev
  ccache
)

marbelon_install_packages() {
  local missing=()
  for package in "${MARBELON_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    marbelon_apt_install "${missing[@]}"
  fi
  marbelon_use_ccache
}

marbelon_apt_install() {
  echo "Installing missing packages: $*"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$@"
}

# Native compiles go through ccache where it is installed; its cache lives outside the tree
# (~/.cache/ccache), so a fresh clone, or CI with a kept cache, recompiles only what changed.
# CMake reads these when it configures a build folder. Each clean clone sits in a folder of its
# own: paths inside the clone are made relative to it, and the build folder's own path is left
# out of the key, so that one clone's compiles serve the next (their debug information then
# names the folder of the clone that filled the cache).
marbelon_use_ccache() {
  command -v ccache >/dev/null || return 0
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
}

# MARBELON_LINE_TABLES_ONLY=1 (CI sets it): builds keep only line tables (-g1), which still put
# file and line into every sanitizer report and stack trace, and compile a fifth faster than
# with the full debug information that only an interactive debugger needs.
marbelon_debug_info_flags() {
  marbelon_debug_info=()
  [ "${MARBELON_LINE_TABLES_ONLY:-0}" = 1 ] || return 0
  marbelon_debug_info=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
}

# marbelon_build DIR [cmake options...]: configures once, then builds what changed.
marbelon_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    marbelon_debug_info_flags
    cmake -S . -B "$dir" -G Ninja "${marbelon_debug_info[@]}" "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}

# marbelon_build_checked: the clang++ build in build-fuzz/ with AddressSanitizer,
# UndefinedBehaviourSanitizer and libFuzzer's coverage on every library, warnings as errors.
# It builds the game, the tests (which CTest runs there as the sanitizer pass) and the fuzz
# targets. MARBELON_JOBS sets the parallelism (default: all cores).
marbelon_build_checked() {
  # A folder from before the tests were part of this build is configured again.
  if ! grep -qs '^MARBELON_BUILD_TESTS:BOOL=ON' build-fuzz/CMakeCache.txt; then
    marbelon_debug_info_flags
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMARBELON_FUZZ=ON -DMARBELON_BUILD_TESTS=ON \
      -DMARBELON_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-Werror "${marbelon_debug_info[@]}" \
      -DCMAKE_C_FLAGS=-Werror >/dev/null
  fi
  cmake --build build-fuzz --parallel "${MARBELON_JOBS:-$(nproc)}"
}
