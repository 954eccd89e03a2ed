#!/usr/bin/env bash
# Builds the C/C++ libraries the game links, for wasm, from Debian's source
# packages at the versions of the packages the desktop build uses, into a
# cache outside the checkout.
#
# Only the parts the game uses are built: PNG and SVG pictures, TrueType
# fonts without shaping, WAV and Ogg sounds, no threads.
# A library is built again when its version or its recipe below changes.
#
#   tools/web/build-libs.sh            prints the prefix it filled
#   JOBS=N                             parallel compile jobs (default 4)
#   FF_WEB_CACHE=DIR                   the cache folder
set -euo pipefail

CACHE=${FF_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fin-friends/wasm}
PREFIX=$CACHE/prefix
SOURCES=$CACHE/src
JOBS=${JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emcc's own node modules
CFLAGS_WASM="-O2"

say() { echo "build-libs: $*" >&2; }

# The Debian source version behind an installed (desktop) binary package.
source_version() {
    dpkg-query -W -f='${source:Version}' "$1"
}

# Adds deb-src entries for the archives the machine already uses, once.
ensure_deb_src() {
    if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    if [ "$(id -u)" != 0 ]; then
        say "no deb-src entries in the apt sources; add them (as root) and run again"
        exit 1
    fi
    local out=/etc/apt/sources.list.d/fin-friends-deb-src.sources
    : >"$out.tmp"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" >>"$out.tmp" && echo >>"$out.tmp"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb /deb-src /p' "$f" >>"${out%.sources}.list.tmp"
    done
    mv "$out.tmp" "$out"
    [ -f "${out%.sources}.list.tmp" ] && mv "${out%.sources}.list.tmp" "${out%.sources}.list"
    apt-get update -qq
}

# The upstream part of a Debian version: 1:1.2.13.dfsg-1 -> 1.2.13.dfsg.
upstream() {
    local v=${1#*:}
    echo "${v%-*}"
}

# The source version to fetch: the installed one, or, when the archive has
# moved on (a newer security revision), one with the same upstream version.
available_version() {
    local pkg=$1 version=$2 v
    for v in $(apt-cache showsrc "$pkg" 2>/dev/null | sed -n 's/^Version: //p'); do
        [ "$v" = "$version" ] && { echo "$v"; return; }
    done
    for v in $(apt-cache showsrc "$pkg" 2>/dev/null | sed -n 's/^Version: //p'); do
        [ "$(upstream "$v")" = "$(upstream "$version")" ] && { echo "$v"; return; }
    done
    say "$pkg: no source package at upstream version $(upstream "$version")"
    exit 1
}

# Unpacks the upstream sources of a Debian source package at a version;
# prints the unpacked folder. Only the original tarball is used: the
# libraries build from it, and a missing Debian diff then does not matter.
fetch() {
    local pkg=$1 version=$2 dir=$SOURCES/$1-$(upstream "$2")
    if [ ! -f "$dir/.unpacked" ]; then
        ensure_deb_src
        rm -rf "$dir" && mkdir -p "$dir/dl"
        local wanted
        wanted=$(available_version "$pkg" "$version")
        (cd "$dir/dl" && apt-get source --download-only -qq "$pkg=$wanted" >"$dir/fetch.log" 2>&1) ||
            say "$pkg: not every file downloaded (see $dir/fetch.log); using the original tarball"
        local tarball
        tarball=$(find "$dir/dl" -name '*.orig.tar.*' ! -name '*.asc' | head -n1)
        [ -n "$tarball" ] || { say "$pkg: no original tarball downloaded"; exit 1; }
        tar -xf "$tarball" -C "$dir" --strip-components=1
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# Runs a library's recipe unless its version is already built.
# usage: library NAME SOURCE-PACKAGE DESKTOP-PACKAGE
library() {
    local name=$1 pkg=$2 desktop=$3 version stamp key
    version=$(source_version "$desktop")
    stamp=$PREFIX/stamps/$name
    key="$version $(declare -f "build_$name" | sha256sum | cut -c1-16)"
    if [ "$(cat "$stamp" 2>/dev/null)" = "$key" ]; then
        return
    fi
    say "$name $version"
    local src
    src=$(fetch "$pkg" "$version")
    "build_$name" "$src"
    mkdir -p "$PREFIX/stamps"
    echo "$key" >"$stamp"
}

# One CMake project, configured for wasm, built and installed into the prefix.
cmake_build() {
    local src=$1
    shift
    local build=$src/build-wasm
    rm -rf "$build"
    emcmake cmake -S "$src" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$CFLAGS_WASM" -DCMAKE_CXX_FLAGS_RELEASE="$CFLAGS_WASM" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
        { tail -n 30 "$build.log" >&2; exit 1; }
    cmake --build "$build" -j "$JOBS" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
    cmake --install "$build" >>"$build.log" 2>&1
}

# C files compiled one by one into a static library (for sources whose own
# build system does not fit).
compile_archive() {
    local lib=$1
    shift
    local objs=$CACHE/obj-$(basename "$lib" .a)
    rm -rf "$objs" && mkdir -p "$objs"
    printf '%s\n' "${SOURCE_FILES[@]}" |
        xargs -P "$JOBS" -I{} sh -c 'emcc '"$CFLAGS_WASM $*"' -c "$1" -o "$2/$(basename "$1" .c).o"' _ {} "$objs" \
            >"$objs.log" 2>&1 || { tail -n 30 "$objs.log" >&2; exit 1; }
    mkdir -p "$PREFIX/lib"
    rm -f "$lib"
    emar rcs "$lib" "$objs"/*.o
}

build_zlib() {
    local src=$1
    # Debian's tarball lacks a file zlib's CMake wants: the C files suffice.
    SOURCE_FILES=()
    for f in adler32 crc32 deflate infback inffast inflate inftrees trees zutil compress uncompr; do
        SOURCE_FILES+=("$src/$f.c")
    done
    compile_archive "$PREFIX/lib/libz.a" "-I$src"
    mkdir -p "$PREFIX/include"
    cp "$src/zlib.h" "$src/zconf.h" "$PREFIX/include/"
}

build_libpng() {
    cmake_build "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON \
        -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
}

build_freetype() {
    cmake_build "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
        -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
}

build_pixman() {
    local src=$1 dir=$1/pixman
    # Upstream builds with meson; the portable C core is enough (no SIMD).
    local major minor micro
    IFS=. read -r major minor micro <<<"$(basename "$src" | sed 's/^pixman-//; s/-.*//')"
    sed -e "s/@PIXMAN_VERSION_MAJOR@/$major/; s/@PIXMAN_VERSION_MINOR@/$minor/" \
        -e "s/@PIXMAN_VERSION_MICRO@/$micro/" "$dir/pixman-version.h.in" >"$dir/pixman-version.h"
    SOURCE_FILES=()
    for f in "$dir"/pixman*.c; do
        case $(basename "$f") in
            pixman-mmx.c | pixman-sse2.c | pixman-ssse3.c | pixman-vmx.c) ;;
            pixman-arm-*.c | pixman-mips-*.c) ;;
            pixman-region.c) ;;  # included by pixman-region16.c and -32.c
            *) SOURCE_FILES+=("$f") ;;
        esac
    done
    compile_archive "$PREFIX/lib/libpixman-1.a" "-I$dir -DPACKAGE=\\\"pixman\\\" -DPIXMAN_NO_TLS -DHAVE_BUILTIN_CLZ"
    mkdir -p "$PREFIX/include/pixman-1"
    cp "$dir/pixman.h" "$dir/pixman-version.h" "$PREFIX/include/pixman-1/"
}

build_zstd() {
    cmake_build "$1/build/cmake" -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_SHARED=OFF \
        -DZSTD_BUILD_STATIC=ON -DZSTD_BUILD_TESTS=OFF -DZSTD_MULTITHREAD_SUPPORT=OFF \
        -DZSTD_LEGACY_SUPPORT=OFF
}

build_fmt() {
    cmake_build "$1" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
}

build_box2d() {
    cmake_build "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_sdl2() {
    cmake_build "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

build_sdl2_image() {
    local off=()
    for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
        off+=("-DSDL2IMAGE_$f=OFF")
    done
    cmake_build "$1" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_SVG=ON "${off[@]}" \
        -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" \
        -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
}

build_sdl2_ttf() {
    cmake_build "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2"
}

build_sdl2_mixer() {
    cmake_build "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB
}

# The header-only libraries: the desktop's own headers serve as they are.
copy_headers() {
    mkdir -p "$PREFIX/include"
    cp -r /usr/include/nlohmann /usr/include/glm "$PREFIX/include/"
}

mkdir -p "$PREFIX" "$SOURCES"
library zlib zlib zlib1g-dev
library libpng libpng1.6 libpng-dev
library freetype freetype libfreetype-dev
library pixman pixman libpixman-1-dev
library zstd libzstd libzstd-dev
library fmt fmtlib libfmt-dev
library box2d box2d libbox2d-dev
library sdl2 libsdl2 libsdl2-dev
library sdl2_image libsdl2-image libsdl2-image-dev
library sdl2_ttf libsdl2-ttf libsdl2-ttf-dev
library sdl2_mixer libsdl2-mixer libsdl2-mixer-dev
copy_headers
echo "$PREFIX"
