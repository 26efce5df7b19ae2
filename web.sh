#!/usr/bin/env bash
# Builds the browser version into build-web/ (index.html, marbelon.js, .wasm, .data; and
# marbelon-node.js, the same program for node), and with --serve serves it on 127.0.0.1.
#
#   ./web.sh [--serve [PORT]]
#
# The libraries (SDL2, Bullet, SQLite, FreeType, zlib, GMP) are built from Debian's source
# packages with emcc once and kept under $XDG_CACHE_HOME/marbelon-web/, so a second build only
# compiles the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
MARBELON_PACKAGES=(emscripten cmake ninja-build dpkg-dev tcl fonttools python3 nodejs fonts-wqy-microhei)
marbelon_install_packages
# ccache is for the native builds: the emscripten compilers are scripts it cannot fingerprint.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
# Debian's emscripten finds its JavaScript modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
source scripts/web/deps.sh
web_build_dependencies

out=build-web
data=$out/data
mkdir -p "$data/fonts"
rm -rf "$data/content" && cp -r content "$data/content"
# The font: the system's Chinese font cut down to the characters the game can show.
font=$data/fonts/ui.ttf
python3 web/font_text.py content game engine app >"$out/font-text.txt"
if [ ! -f "$font" ] || ! cmp -s "$out/font-text.txt" "$out/font-text.used"; then
  pyftsubset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0 \
    --text-file="$out/font-text.txt" --output-file="$font" --no-hinting --desubroutinize
  cp "$out/font-text.txt" "$out/font-text.used"
fi
touch "$data/.stamp"

if [ ! -f "$out/cmake/build.ninja" ]; then
  emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMARBELON_WEB_PREFIX="$MARBELON_WEB_PREFIX" -DMARBELON_WEB_DATA="$PWD/$data"
fi
cmake --build "$out/cmake" --parallel "$MARBELON_WEB_JOBS" --target marbelon marbelon_node
cp "$out/cmake/app/marbelon.js" "$out/cmake/app/marbelon.wasm" "$out/cmake/app/marbelon.data" "$out/"
cp "$out/cmake/app/marbelon-node.js" "$out/cmake/app/marbelon-node.wasm" "$out/"
cp web/index.html web/page.js "$out/"
total=$(cat "$out"/index.html "$out"/page.js "$out"/marbelon.js "$out"/marbelon.wasm "$out"/marbelon.data | wc -c)
echo "build-web/: $((total / 1024)) KiB to download (index.html, page.js, marbelon.js, .wasm, .data)"

if [ "${1:-}" = --serve ]; then
  exec python3 web/serve.py "$out" "${2:-8080}"
fi
