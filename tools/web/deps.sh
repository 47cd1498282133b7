#!/usr/bin/env bash
# Builds the libraries the browser version links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf,
# FreeType, HarfBuzz, LZ4, zlib, libpng) with emscripten from Debian's own source packages, one static library each,
# cached under $QUIBBO_WEB_CACHE by package version and recipe so later builds skip them.
# Writes $QUIBBO_WEB_CACHE/libraries.cmake, which the game's CMake reads for their full paths.
# emscripten's own ports would need a download, so none of them is used.
set -euo pipefail

CACHE=${QUIBBO_WEB_CACHE:-$HOME/.cache/quibbo-web}
JOBS=${QUIBBO_WEB_JOBS:-$(nproc)}
[ "$JOBS" -gt 4 ] && JOBS=4   # the machine is shared: never more than four compilers
CFLAGS_WEB="-O2"
mkdir -p "$CACHE"

# The source versions Debian lists for a package, newest first.
source_versions() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -rV | uniq
}

# Downloads and unpacks one version of a source package into a scratch folder; prints its path.
# Fails (quietly) when that version cannot be fetched.
unpack() {  # package version
  local work="$CACHE/src/$1-${2#*:}"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq --download-only "$1=$2" >/dev/null 2>&1 &&
     dpkg-source -x --no-check ./*.dsc tree >/dev/null) || { rm -rf "$work"; return 1; }
  echo "$work/tree"
}

# Compiles C or C++ files in parallel into one static library.
compile_archive() {  # output.a flags... -- files...
  local out=$1; shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local objdir; objdir=$(mktemp -d)
  printf '%s\n' "$@" | xargs -P "$JOBS" -I{} sh -c '
    f="$1"; shift; o="$0/$(echo "$f" | tr / _).o"
    case "$f" in *.cc|*.cpp) c=em++ ;; *) c=emcc ;; esac
    $c "$@" -c "$f" -o "$o"' "$objdir" {} "${flags[@]}"
  mkdir -p "$(dirname "$out")"
  rm -f "$out" && emar rcs "$out" "$objdir"/*.o
  rm -rf "$objdir"
}

# SDL2 with the configuration it ships for emscripten (include/SDL_config.h picks it), compiled
# directly: its CMake configure runs each of its many checks as a browser link, nine minutes on a
# shared machine, for the same answers. Sources of another platform's driver are left out; the
# rest compile to nothing where their driver is off.
build_sdl2() {  # src prefix
  local files=() d
  for d in "" atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten \
           haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm loadso/dlopen locale locale/emscripten \
           misc misc/emscripten power power/emscripten render render/opengles2 render/software sensor sensor/dummy \
           stdlib thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb; do
    files+=("$1/src/$d"/*.c)
  done
  compile_archive "$2/lib/libSDL2.a" $CFLAGS_WEB -I"$1/include" -I"$1/src" -- "${files[@]}"
  mkdir -p "$2/include/SDL2" && cp "$1"/include/*.h "$2/include/SDL2/"
}

# FreeType's gzip module uses the zlib built here, not a second copy of its own.
build_freetype() {
  emcmake cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$ZLIB/lib/libz.a" -DZLIB_INCLUDE_DIR="$ZLIB/include" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
  cmake --build "$1/build" -j "$JOBS" >/dev/null
  cmake --install "$1/build" >/dev/null
}

# HarfBuzz ships a single-file build of itself; FreeType only for hb-ft, which SDL_ttf uses.
build_harfbuzz() {
  compile_archive "$2/lib/libharfbuzz.a" $CFLAGS_WEB -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE \
    -I"$FREETYPE/include/freetype2" -- "$1/src/harfbuzz.cc"
  mkdir -p "$2/include/harfbuzz" && cp "$1"/src/hb*.h "$2/include/harfbuzz/"
}

build_sdl2_ttf() {
  compile_archive "$2/lib/libSDL2_ttf.a" $CFLAGS_WEB -DTTF_USE_HARFBUZZ=1 -I"$SDL2/include/SDL2" \
    -I"$FREETYPE/include/freetype2" -I"$HARFBUZZ/include/harfbuzz" -- "$1/SDL_ttf.c"
  mkdir -p "$2/include/SDL2" && cp "$1/SDL_ttf.h" "$2/include/SDL2/"
}

# PNG and JPEG through the bundled stb_image, SVG (all of the game's art) through the bundled nanosvg.
build_sdl2_image() {
  compile_archive "$2/lib/libSDL2_image.a" $CFLAGS_WEB -DLOAD_PNG -DLOAD_JPG -DLOAD_BMP -DLOAD_SVG -DUSE_STBIMAGE \
    -DSDL_IMAGE_SAVE_PNG=1 -I"$SDL2/include/SDL2" -I"$1" -- \
    $(ls "$1"/IMG*.c | grep -v IMG_WIC.c)
  mkdir -p "$2/include/SDL2" && cp "$1/SDL_image.h" "$2/include/SDL2/"
}

# WAV and Ogg Vorbis (through the bundled stb_vorbis) are all the game's sounds use.
build_sdl2_mixer() {
  compile_archive "$2/lib/libSDL2_mixer.a" $CFLAGS_WEB -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB \
    -I"$SDL2/include/SDL2" -I"$1/include" -I"$1/src" -I"$1/src/codecs" -- \
    "$1"/src/*.c "$1"/src/codecs/music_wav.c "$1"/src/codecs/music_ogg_stb.c "$1"/src/codecs/music_ogg.c \
    "$1"/src/codecs/load_aiff.c "$1"/src/codecs/load_voc.c "$1"/src/codecs/mp3utils.c
  mkdir -p "$2/include/SDL2" && cp "$1/include/SDL_mixer.h" "$2/include/SDL2/"
}

# The raster cache packs pixels with LZ4.
build_lz4() {
  compile_archive "$2/lib/liblz4.a" $CFLAGS_WEB -- "$1/lib/lz4.c" "$1/lib/lz4hc.c" "$1/lib/lz4frame.c" "$1/lib/xxhash.c"
  mkdir -p "$2/include" && cp "$1"/lib/lz4*.h "$2/include/"
}

build_zlib() {
  compile_archive "$2/lib/libz.a" $CFLAGS_WEB -DHAVE_UNISTD_H -- \
    $(ls "$1"/*.c | grep -v -e example.c -e minigzip.c)
  mkdir -p "$2/include" && cp "$1/zlib.h" "$1/zconf.h" "$2/include/"
}

# Screenshots are written as PNG; libpng's shipped default configuration is all it needs.
build_libpng() {
  cp "$1/scripts/pnglibconf.h.prebuilt" "$1/pnglibconf.h"
  compile_archive "$2/lib/libpng16.a" $CFLAGS_WEB -I"$1" -I"$ZLIB/include" -DPNG_ARM_NEON_OPT=0 -- \
    $(ls "$1"/png*.c | grep -v pngtest.c)
  mkdir -p "$2/include" && cp "$1/png.h" "$1/pngconf.h" "$1/pnglibconf.h" "$2/include/"
}

# Header-only: Debian's installed copy, moved where the emscripten build may include it without
# taking the whole of /usr/include along.
copy_nlohmann_json() {
  mkdir -p "$2/include" && cp -r /usr/include/nlohmann "$2/include/"
}
ensure_nlohmann_json() {
  local version; version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
  NLOHMANN_JSON="$CACHE/nlohmann-json-$version"
  [ -f "$NLOHMANN_JSON/.built" ] && return 0
  rm -rf "$NLOHMANN_JSON" && copy_nlohmann_json "" "$NLOHMANN_JSON" && touch "$NLOHMANN_JSON/.built"
}

# What a package's build depends on besides its version: its recipe, the shared compile helper,
# the flags, the compiler and the folders of the libraries it builds against. A change to any of
# them gives a new folder, so an edited recipe never reuses an old build. sed rather than head
# reads emcc's whole answer: a closed pipe would kill it and, now and then, the lines after it.
recipe_hash() {  # build-function dependency-variables...
  local fn=$1; shift
  { declare -f "$fn" compile_archive; echo "$CFLAGS_WEB"; emcc --version | sed -n 1p
    for dep in "$@"; do echo "${!dep}"; done; } | sha256sum | cut -c1-10
}

# Builds one package unless a cache folder of it (version and recipe) is complete; sets the named
# variable to that folder. The newest version wins; one whose source cannot be fetched is passed over.
ensure() {  # VARIABLE source-package build-function [variables of the libraries it builds against]
  local var=$1 pkg=$2 fn=$3 version prefix src recipe
  shift 3
  recipe=$(recipe_hash "$fn" "$@")
  local versions; versions=$(source_versions "$pkg")
  [ -n "$versions" ] || { echo "tools/web: Debian offers no source for $pkg (is there a deb-src entry?)" >&2; exit 1; }
  for version in $versions; do
    prefix="$CACHE/$pkg-${version#*:}-$recipe"
    if [ -f "$prefix/.built" ]; then printf -v "$var" '%s' "$prefix"; return 0; fi
  done
  for version in $versions; do
    prefix="$CACHE/$pkg-${version#*:}-$recipe"
    src=$(unpack "$pkg" "$version") || continue
    echo "Building $pkg $version for the browser"
    rm -rf "$prefix"
    "$fn" "$src" "$prefix"
    rm -rf "$CACHE/src/$pkg-${version#*:}"
    touch "$prefix/.built"
    printf -v "$var" '%s' "$prefix"
    return 0
  done
  echo "tools/web: no version of the source package $pkg could be fetched" >&2
  exit 1
}

ensure SDL2 libsdl2 build_sdl2
ensure ZLIB zlib build_zlib
ensure FREETYPE freetype build_freetype ZLIB
ensure HARFBUZZ harfbuzz build_harfbuzz FREETYPE
ensure SDL2_TTF libsdl2-ttf build_sdl2_ttf SDL2 FREETYPE HARFBUZZ
ensure SDL2_IMAGE libsdl2-image build_sdl2_image SDL2
ensure SDL2_MIXER libsdl2-mixer build_sdl2_mixer SDL2
ensure LZ4 lz4 build_lz4
ensure LIBPNG libpng1.6 build_libpng ZLIB
ensure_nlohmann_json

cat > "$CACHE/libraries.cmake" <<CMAKE
# Written by tools/web/deps.sh: where the browser builds of the libraries are.
set(QUIBBO_WEB_SDL2 "$SDL2")
set(QUIBBO_WEB_FREETYPE "$FREETYPE")
set(QUIBBO_WEB_HARFBUZZ "$HARFBUZZ")
set(QUIBBO_WEB_SDL2_TTF "$SDL2_TTF")
set(QUIBBO_WEB_SDL2_IMAGE "$SDL2_IMAGE")
set(QUIBBO_WEB_SDL2_MIXER "$SDL2_MIXER")
set(QUIBBO_WEB_NLOHMANN_JSON "$NLOHMANN_JSON")
set(QUIBBO_WEB_LZ4 "$LZ4")
set(QUIBBO_WEB_ZLIB "$ZLIB")
set(QUIBBO_WEB_LIBPNG "$LIBPNG")
CMAKE
echo "$CACHE/libraries.cmake"
