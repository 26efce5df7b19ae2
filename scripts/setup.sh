# Shared set-up for run.sh and test.sh: Debian packages, configure, incremental build.
# Sourced, not run. Everything the build needs comes from Debian; nothing is downloaded by CMake.

MARBELON_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgmp-dev libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libepoxy-dev zlib1g-dev libbullet-dev libcurl4-openssl-dev openssl libfreetype-dev libunibreak-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-14-dev
)

marbelon_install_packages() {
  local missing=()
  for package in "${MARBELON_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# marbelon_build DIR [cmake options...]: configures once, then builds what changed.
marbelon_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
