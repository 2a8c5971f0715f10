#!/usr/bin/env bash
# Builds the web build's libraries with emscripten from Debian's source packages, the same
# versions the desktop build links, into a cache folder outside the build tree:
#   scripts/web-deps.sh CACHE_DIR
# leaves CACHE_DIR/prefix (headers, static libraries, CMake package files). A prefix that is
# complete (its stamp file names this script's recipe) is reused as it is. Emscripten's own
# ports are never used: they download at build time.
set -euo pipefail

cache=${1:?usage: web-deps.sh CACHE_DIR}
here=$(cd "$(dirname "$0")" && pwd)
recipe=$(sha256sum "$here/web-deps.sh" | cut -c1-16)
prefix="$cache/prefix"
stamp="$prefix/.recipe"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
  exit 0
fi

# The Debian source packages; apt-get source fetches the version of the machine's lists.
sources=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype libpng1.6 zlib box2d fmtlib spdlog
  nlohmann-json3 cli11)
jobs=${WEB_JOBS:-6}
work="$cache/work"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$work/build" "$cache/downloads" "$prefix/include" "$prefix/lib"

echo "web-deps: fetching Debian source packages"
(cd "$cache/downloads" && apt-get source --download-only "${sources[@]}" >/dev/null)

unpack() {  # unpack NAME-GLOB: the upstream tarball of a source package, into work/src
  local tarball
  for tarball in "$cache/downloads"/$1_*.orig.tar.*; do
    case $tarball in *.asc | *-ft2*) continue ;; esac
    break
  done
  tar -xf "$tarball" -C "$work/src"
  tar -tf "$tarball" | awk -F/ 'NR == 1 { print $1 }'
}

emcmake_build() {  # emcmake_build SRC NAME ARGS...: configure, build and install one CMake project
  local src=$1 name=$2
  shift 2
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build/$name.configure.log" 2>&1 ||
    { tail -30 "$work/build/$name.configure.log"; return 1; }
  cmake --build "$work/build/$name" -j "$jobs" >"$work/build/$name.build.log" 2>&1 ||
    { tail -30 "$work/build/$name.build.log"; return 1; }
  cmake --install "$work/build/$name" >/dev/null
}

# zlib: its Debian tarball drops win32/, which its CMake project needs; its C files are few,
# and inflate and deflate (no gz* file functions) are all that libpng and FreeType use.
echo "web-deps: zlib"
z=$work/src/$(unpack zlib)
cp "$z/zconf.h.in" "$z/zconf.h"
(cd "$z" && for c in adler32 compress crc32 deflate infback inffast inflate \
  inftrees trees uncompr zutil; do emcc -O2 -c "$c.c" -o "$work/build/z-$c.o"; done)
emar rcs "$prefix/lib/libz.a" "$work/build"/z-*.o
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"
zlib_args=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

echo "web-deps: libpng"
emcmake_build "$work/src/$(unpack libpng1.6)" png "${zlib_args[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF
png_args=(-DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")

echo "web-deps: FreeType"
emcmake_build "$work/src/$(unpack freetype)" freetype "${zlib_args[@]}" "${png_args[@]}" \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON

echo "web-deps: SDL2 (its configure step checks a lot: minutes)"
emcmake_build "$work/src/$(unpack libsdl2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

echo "web-deps: SDL2_ttf"
emcmake_build "$work/src/$(unpack libsdl2-ttf)" sdl2ttf -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# The game's sounds are synthesized PCM: the mixer needs no decoder at all.
echo "web-deps: SDL2_mixer"
emcmake_build "$work/src/$(unpack libsdl2-mixer)" sdl2mixer -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=OFF

# Screenshots are PNG files: the image library needs only its own PNG writer.
echo "web-deps: SDL2_image"
emcmake_build "$work/src/$(unpack libsdl2-image)" sdl2image -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF

echo "web-deps: Box2D"
emcmake_build "$work/src/$(unpack box2d)" box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF

echo "web-deps: fmt"
emcmake_build "$work/src/$(unpack fmtlib)" fmt -DFMT_TEST=OFF -DFMT_DOC=OFF

echo "web-deps: spdlog"
emcmake_build "$work/src/$(unpack spdlog)" spdlog -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF \
  -DSPDLOG_BUILD_TESTS=OFF -Dfmt_DIR="$prefix/lib/cmake/fmt"

echo "web-deps: nlohmann-json"
emcmake_build "$work/src/$(unpack nlohmann-json3)" json -DJSON_BuildTests=OFF -DJSON_Install=ON

echo "web-deps: CLI11"
emcmake_build "$work/src/$(unpack cli11)" cli11 -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
  -DCLI11_BUILD_DOCS=OFF -DCLI11_INSTALL=ON

rm -rf "$work"
echo "$recipe" >"$stamp"
echo "web-deps: done in $prefix"
