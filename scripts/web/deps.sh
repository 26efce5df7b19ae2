# Builds the browser build's libraries from Debian's source packages with emcc, once.
# Sourced by web.sh. Each library is installed into $MARBELON_WEB_CACHE/prefix and marked done
# with a stamp named after its source version, so a second run skips it and a new Debian
# version is rebuilt.
#
# Debian's emscripten has a frozen cache and no ports, so nothing here comes from emscripten's
# own package set.

MARBELON_WEB_CACHE=${MARBELON_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marbelon-web}
MARBELON_WEB_PREFIX=$MARBELON_WEB_CACHE/prefix
MARBELON_WEB_JOBS=${MARBELON_WEB_JOBS:-4}
MARBELON_WEB_CFLAGS="-O2 -fexceptions"

# The system's apt lists carry no source lines: a scratch configuration repeats the configured
# binary sources as source sources, with its own lists folder, so the system's state is untouched.
web_apt() {
  local apt=$MARBELON_WEB_CACHE/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  WEB_APT_OPTIONS=(
    -o "Dir::Etc::SourceList=$apt/sources.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  )
  # The download user cannot read a folder under root's home.
  [ "$(id -u)" -eq 0 ] && WEB_APT_OPTIONS+=(-o "APT::Sandbox::User=root")
  if [ -z "$(ls "$apt/lists" | grep Sources || true)" ]; then
    apt-get "${WEB_APT_OPTIONS[@]}" update -qq
  fi
}

# web_source PACKAGE: the unpacked source folder of PACKAGE under the cache (fetched once).
web_source() {
  local package=$1 src=$MARBELON_WEB_CACHE/src/$1
  if [ ! -f "$src/.unpacked" ]; then
    rm -rf "$src" && mkdir -p "$src"
    # The newest version may sit on a mirror that keeps no sources (security updates, here):
    # the release's own version is the fallback.
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    (cd "$src" && { apt-get "${WEB_APT_OPTIONS[@]}" source -qq "$package" >/dev/null 2>&1 ||
      { rm -rf ./*; apt-get "${WEB_APT_OPTIONS[@]}" source -qq "$package/$codename" >/dev/null; }; }) ||
      { echo "web: could not fetch the source of $package" >&2; return 1; }
    touch "$src/.unpacked"
  fi
  find "$src" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# web_library NAME PACKAGE: fetches PACKAGE's source and, unless this version is built already,
# builds it with web_build_NAME SOURCE-FOLDER and stamps it done. A failing step ends web.sh
# (set -e) before the stamp is written.
web_library() {
  local name=$1 package=$2 dir stamp
  dir=$(web_source "$package") || return 1
  stamp=$MARBELON_WEB_PREFIX/.done-$name-$(basename "$dir")
  [ -f "$stamp" ] && return 0
  echo "== web: $name"
  "web_build_$name" "$dir"
  touch "$stamp"
}

web_build_zlib() {
  local dir=$1
  # zlib's CMake wants a file the Debian tarball lacks; its sources compile on their own.
  local out=$MARBELON_WEB_CACHE/obj/zlib
  rm -rf "$out" && mkdir -p "$out" "$MARBELON_WEB_PREFIX/lib" "$MARBELON_WEB_PREFIX/include"
  local c
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    emcc $MARBELON_WEB_CFLAGS -DHAVE_UNISTD_H -c "$dir/$c.c" -o "$out/$c.o"
  done
  emar rcs "$MARBELON_WEB_PREFIX/lib/libz.a" "$out"/*.o
  cp "$dir/zlib.h" "$dir/zconf.h" "$MARBELON_WEB_PREFIX/include/"
}

# web_cmake NAME SOURCE [cmake options...]: configures, builds and installs a CMake project.
web_cmake() {
  local name=$1 dir=$2
  shift 2
  local out=$MARBELON_WEB_CACHE/obj/$name
  rm -rf "$out"
  emcmake cmake -S "$dir" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$MARBELON_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$MARBELON_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$MARBELON_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$MARBELON_WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$MARBELON_WEB_CFLAGS" "$@" >"$out.log" 2>&1 ||
    { tail -n 30 "$out.log"; return 1; }
  cmake --build "$out" --parallel "$MARBELON_WEB_JOBS" >>"$out.log" 2>&1 || { tail -n 30 "$out.log"; return 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -n 30 "$out.log"; return 1; }
}

web_build_sdl2() {
  local dir=$1
  web_cmake sdl2 "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

web_build_bullet() {
  local dir=$1
  web_cmake bullet "$dir" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF
}

web_build_freetype() {
  local dir=$1
  # Our own zlib, so that FreeType's compressed-font support links against the same one.
  web_cmake freetype "$dir" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_LIBRARY="$MARBELON_WEB_PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$MARBELON_WEB_PREFIX/include"
}

# web_configure NAME SOURCE [configure options...]: an autotools project, out of tree.
web_configure() {
  local name=$1 dir=$2
  shift 2
  local out=$MARBELON_WEB_CACHE/obj/$name
  rm -rf "$out" && mkdir -p "$out"
  (cd "$out" && CFLAGS="$MARBELON_WEB_CFLAGS" CXXFLAGS="$MARBELON_WEB_CFLAGS" \
    emconfigure "$dir/configure" --prefix="$MARBELON_WEB_PREFIX" --disable-shared --enable-static "$@" &&
    emmake make -j "$MARBELON_WEB_JOBS" && emmake make install) >"$out.log" 2>&1 ||
    { tail -n 30 "$out.log"; return 1; }
}

web_build_gmp() {
  local dir=$1
  # Debian's tarball drops the manual, whose folder the configure script still lists.
  if [ ! -f "$dir/doc/Makefile.in" ]; then
    mkdir -p "$dir/doc"
    printf 'all install install-data install-exec uninstall clean distclean check:\n\t@:\n' >"$dir/doc/Makefile.in"
  fi
  web_configure gmp "$dir" --host=none --disable-assembly --enable-cxx
}

web_build_sqlite() {
  local dir=$1
  # The amalgamation is generated from the tree (with tclsh), then compiled on its own: the
  # library needs no threads or extension loading in the browser.
  local out=$MARBELON_WEB_CACHE/obj/sqlite
  rm -rf "$out" && mkdir -p "$out"
  (cd "$out" && "$dir/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null) >"$out.log" 2>&1 ||
    { tail -n 30 "$out.log"; return 1; }
  emcc $MARBELON_WEB_CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$out/sqlite3.c" -o "$out/sqlite3.o"
  mkdir -p "$MARBELON_WEB_PREFIX/lib" "$MARBELON_WEB_PREFIX/include"
  emar rcs "$MARBELON_WEB_PREFIX/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$MARBELON_WEB_PREFIX/include/"
}

# nlohmann-json is headers only: copied from the system so that the browser build never puts the
# host's /usr/include on its include path.
web_copy_json() {
  [ -f "$MARBELON_WEB_PREFIX/include/nlohmann/json.hpp" ] && return 0
  mkdir -p "$MARBELON_WEB_PREFIX/include"
  cp -r /usr/include/nlohmann "$MARBELON_WEB_PREFIX/include/"
}

web_build_dependencies() {
  mkdir -p "$MARBELON_WEB_PREFIX"
  web_apt
  local package
  for package in zlib libsdl2 freetype sqlite3 gmp bullet; do web_source "$package" >/dev/null; done
  web_library zlib zlib
  # The configure steps of SDL2 and GMP check the compiler one program at a time, minutes on
  # end with one core busy: the libraries build side by side (FreeType after zlib, which it uses).
  local -a jobs=()
  web_library sdl2 libsdl2 & jobs+=($!)
  web_library gmp gmp & jobs+=($!)
  web_library freetype freetype & jobs+=($!)
  web_library sqlite sqlite3 & jobs+=($!)
  web_library bullet bullet & jobs+=($!)
  local job failed=0
  for job in "${jobs[@]}"; do wait "$job" || failed=1; done
  [ "$failed" = 0 ] || { echo "web: a library failed to build (its log is under $MARBELON_WEB_CACHE/obj/)" >&2; return 1; }
  web_copy_json
}
