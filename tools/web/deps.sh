#!/usr/bin/env bash
# Builds the libraries the browser version links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf,
# FreeType, HarfBuzz) with emscripten from Debian's own source packages, one static library each,
# cached by package version under $QUIBBO_WEB_CACHE so later builds skip them.
# Writes $QUIBBO_WEB_CACHE/libraries.cmake, which the game's CMake reads for their full paths.
# emscripten's own ports would need a download, so none of them is used.
set -euo pipefail

CACHE=${QUIBBO_WEB_CACHE:-$HOME/.cache/quibbo-web}
JOBS=${QUIBBO_WEB_JOBS:-4}
[ "$JOBS" -gt 4 ] && JOBS=4   # the machine is shared: never more than four compilers
CFLAGS_WEB="-O2"
mkdir -p "$CACHE"

# Newest source version Debian offers for a source package.
source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Unpacks the source package into a scratch folder and prints its path.
unpack() {  # package version
  local work="$CACHE/src/$1-$2"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq --download-only "$1=$2" >/dev/null &&
     dpkg-source -x --no-check ./*.dsc tree >/dev/null)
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

build_sdl2() {  # src prefix
  emcmake cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF >/dev/null
  cmake --build "$1/build" -j "$JOBS" >/dev/null
  cmake --install "$1/build" >/dev/null
}

build_freetype() {
  emcmake cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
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

# PNG and JPEG through the bundled stb_image; the game draws its vector art itself.
build_sdl2_image() {
  compile_archive "$2/lib/libSDL2_image.a" $CFLAGS_WEB -DLOAD_PNG -DLOAD_JPG -DLOAD_BMP -DUSE_STBIMAGE \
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

# Builds one package unless its versioned cache folder is complete; sets the named variable to it.
ensure() {  # VARIABLE source-package build-function
  local var=$1 pkg=$2 fn=$3 version prefix
  version=$(source_version "$pkg")
  [ -n "$version" ] || { echo "tools/web: Debian offers no source for $pkg (is there a deb-src entry?)" >&2; exit 1; }
  prefix="$CACHE/$pkg-$version"
  if [ ! -f "$prefix/.built" ]; then
    echo "Building $pkg $version for the browser"
    rm -rf "$prefix"
    local src; src=$(unpack "$pkg" "$version")
    "$fn" "$src" "$prefix"
    rm -rf "$CACHE/src/$pkg-$version"
    touch "$prefix/.built"
  fi
  printf -v "$var" '%s' "$prefix"
}

ensure SDL2 libsdl2 build_sdl2
ensure FREETYPE freetype build_freetype
ensure HARFBUZZ harfbuzz build_harfbuzz
ensure SDL2_TTF libsdl2-ttf build_sdl2_ttf
ensure SDL2_IMAGE libsdl2-image build_sdl2_image
ensure SDL2_MIXER libsdl2-mixer build_sdl2_mixer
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
CMAKE
echo "$CACHE/libraries.cmake"
