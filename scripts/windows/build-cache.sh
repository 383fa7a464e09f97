#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds, once, what the Windows build links against: Qt 6.4.2 base (Core, Gui,
# Widgets, Test, the windows and offscreen platform plugins, the JPEG image
# plugin), pugixml, libdeflate, libzip, and poppler 22.12 with its Qt 6 binding
# (which draws the slide pictures) on FreeType and libjpeg-turbo, all
# cross-compiled with MinGW-w64 from Debian's source packages, into a cache
# outside the repository, with Qt's own translations beside them. zlib is
# MinGW-w64's own from Debian (libz-mingw-w64-dev).
# Does nothing when the cache is complete.
#   scripts/windows/build-cache.sh          build what is missing
#   scripts/windows/build-cache.sh --check  exit 0 when complete, 1 when not; build nothing
#   scripts/windows/build-cache.sh --dir    print the cache folder
# The cache lives in ${XDG_CACHE_HOME:-~/.cache}/podiary-notes-export/win64
# (PODIARY_WIN64_CACHE overrides it): src/ sources, build/ build trees, prefix/ the
# installed libraries, wine/ the Wine prefix the tests run in.
# Needs the packages of scripts/setup.sh --windows.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${PODIARY_WIN64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/podiary-notes-export/win64}
prefix=$cache/prefix
toolchain=$here/mingw-w64-x86_64.cmake
jobs=${JOBS:-$(nproc)}
triplet=x86_64-w64-mingw32

# Bump a component's recipe when its build steps change, so a cache built by an
# older recipe is rebuilt rather than trusted.
declare -A want=(
  [qt6-base]="6.4.2 recipe 2"
  [pugixml]="1.13 recipe 1"
  [libdeflate]="1.14 recipe 1"
  [libzip]="1.7.3 recipe 1"
  [qt6-translations]="6.4.2 recipe 1"
  [libjpeg-turbo]="2.1.5 recipe 1"
  [freetype]="2.12.1 recipe 1"
  [poppler]="22.12.0 recipe 1"
)
# Each after what it builds on: Qt writes JPEG with libjpeg-turbo, poppler's
# Qt 6 binding needs Qt.
order=(libdeflate pugixml libzip libjpeg-turbo qt6-base qt6-translations freetype poppler)

stamp() { echo "$prefix/.stamps/$1"; }
is_built() { [[ -f $(stamp "$1") && "$(cat "$(stamp "$1")")" == "${want[$1]}" ]]; }
missing=()
for c in "${order[@]}"; do is_built "$c" || missing+=("$c"); done

case "${1:-}" in
  --dir) echo "$cache"; exit 0 ;;
  --check) [[ ${#missing[@]} -eq 0 ]]; exit ;;
  "") ;;
  *) echo "usage: $0 [--check|--dir]" >&2; exit 64 ;;
esac
[[ ${#missing[@]} -eq 0 ]] && exit 0

for tool in $triplet-g++-posix $triplet-gcc-posix cmake ninja make perl nasm pkg-config apt-get \
            dpkg-source /usr/lib/qt6/libexec/moc; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$0: $tool is missing: run scripts/setup.sh --windows" >&2; exit 1; }
done

mkdir -p "$cache/src" "$cache/build" "$prefix/.stamps"
started=$SECONDS
echo "Windows cache in $cache: building ${missing[*]}"

# Sources come from Debian's own source packages, through a deb-src list of our
# own so the system's apt configuration stays as it is.
apt_src=(apt-get -q -o APT::Sandbox::User=root -o Dir::Etc::SourceList="$cache/apt/debian-src.sources"
         -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$cache/apt/lists"
         -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
fetch_source() {  # fetch_source PACKAGE UPSTREAM_VERSION: unpacks into src/, prints the folder
  local package=$1 version=$2 dir
  dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-$version*" -print -quit)
  if [[ -z $dir ]]; then
    if [[ ! -d $cache/apt/lists/partial ]]; then
      mkdir -p "$cache/apt/lists/partial"
      local sources=/etc/apt/sources.list.d/debian.sources
      [[ -f $sources ]] || { echo "$0: $sources not found: cannot reach Debian's sources" >&2; exit 1; }
      # apt reads a list as deb822 only when its name ends in .sources.
      sed 's/^Types:.*/Types: deb-src/' "$sources" > "$cache/apt/debian-src.sources"
      "${apt_src[@]}" update >&2
    fi
    (cd "$cache/src" && "${apt_src[@]}" source "$package" >&2)
    dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-$version*" -print -quit)
    [[ -n $dir ]] || { echo "$0: Debian's $package is not version $version" >&2; exit 1; }
  fi
  echo "$dir"
}

cmake_cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPODIARY_WIN64_PREFIX="$prefix"
             -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")

build_libdeflate() {
  local src; src=$(fetch_source libdeflate 1.14)
  rm -rf "$cache/build/libdeflate" && cp -a "$src" "$cache/build/libdeflate"
  make -C "$cache/build/libdeflate" -j"$jobs" CC=$triplet-gcc-posix AR=$triplet-ar \
       PREFIX="$prefix" libdeflate.dll
  install -D -m 644 "$cache/build/libdeflate/libdeflate.h" "$prefix/include/libdeflate.h"
  install -D -m 755 "$cache/build/libdeflate/libdeflate.dll" "$prefix/bin/libdeflate.dll"
  # Its Makefile names the import library as MSVC would; MinGW links it all the same.
  install -D -m 644 "$cache/build/libdeflate/libdeflate.lib" "$prefix/lib/libdeflate.dll.a"
  # Its Makefile writes no .pc for Windows; the project finds libdeflate with pkg-config.
  mkdir -p "$prefix/lib/pkgconfig"
  cat > "$prefix/lib/pkgconfig/libdeflate.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: libdeflate
Description: Fast implementation of DEFLATE, zlib, and gzip
Version: 1.14
Libs: -L\${libdir} -ldeflate
Cflags: -I\${includedir}
PC
}

build_pugixml() {
  local src; src=$(fetch_source pugixml 1.13)
  cmake -S "$src" -B "$cache/build/pugixml" "${cmake_cross[@]}" -DBUILD_SHARED_LIBS=ON \
        -DPUGIXML_BUILD_TESTS=OFF
  cmake --build "$cache/build/pugixml" -j"$jobs"
  cmake --install "$cache/build/pugixml"
}

build_libzip() {
  local src; src=$(fetch_source libzip 1.7.3)
  cmake -S "$src" -B "$cache/build/libzip" "${cmake_cross[@]}" -DBUILD_SHARED_LIBS=ON \
        -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
        -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
        -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
  cmake --build "$cache/build/libzip" -j"$jobs"
  cmake --install "$cache/build/libzip"
}

build_qt6-base() {
  local src; src=$(fetch_source qt6-base 6.4.2)
  # The windows platform plugin names the DirectWrite font database whenever
  # DirectWrite 3 is there, though that database is built only with Direct2D.
  local integration=$src/src/plugins/platforms/windows/qwindowsintegration.cpp
  grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integration" ||
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$integration"
  grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integration" ||
    { echo "$0: could not patch $integration" >&2; exit 1; }
  local build=$cache/build/qt6-base
  # An interrupted build of the same recipe goes on where it stopped.
  if [[ "$(cat "$build/.configured" 2>/dev/null)" != "${want[qt6-base]}" ]]; then
    rm -rf "$build" && mkdir -p "$build"
    # Only what the project uses; tabletevent is off because Debian's source
    # has no wintab headers; FreeType stays for the offscreen plugin the tests use.
    # JPEG through the cache's libjpeg-turbo, the version Debian's Qt writes
    # with: without it the slide pictures would be PNG only.
    (cd "$build" && "$src/configure" -prefix "$prefix" -release -shared \
       -nomake examples -nomake tests -qt-host-path /usr -no-opengl -no-dbus -no-icu \
       -no-feature-network -no-feature-sql -no-feature-concurrent -no-feature-printsupport \
       -no-feature-xml -no-feature-vulkan -no-feature-tabletevent \
       -qt-libpng -system-libjpeg -qt-pcre -system-zlib -qt-freetype -qt-harfbuzz \
       -- "${cmake_cross[@]}" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    echo "${want[qt6-base]}" > "$build/.configured"
  fi
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
}

build_libjpeg-turbo() {
  local src; src=$(fetch_source libjpeg-turbo 2.1.5)
  # The libjpeg 6.2 interface, as Debian's libjpeg62-turbo; with its SIMD code
  # (nasm) as there, which decodes and encodes to the same bytes as plain C.
  cmake -S "$src" -B "$cache/build/libjpeg-turbo" "${cmake_cross[@]}" -DENABLE_SHARED=ON \
        -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DREQUIRE_SIMD=ON
  cmake --build "$cache/build/libjpeg-turbo" -j"$jobs"
  cmake --install "$cache/build/libjpeg-turbo"
}

build_freetype() {
  local src; src=$(fetch_source freetype 2.12.1)
  # Only what poppler draws PDF fonts with: no bzip2- or Brotli-packed fonts,
  # no PNG (colour emoji) glyphs, no HarfBuzz; gzip through MinGW's zlib.
  cmake -S "$src" -B "$cache/build/freetype" "${cmake_cross[@]}" -DBUILD_SHARED_LIBS=ON \
        -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON
  cmake --build "$cache/build/freetype" -j"$jobs"
  cmake --install "$cache/build/freetype"
}

build_poppler() {
  local src; src=$(fetch_source poppler 22.12.0)
  # The core and its Qt 6 binding, drawing with Splash: JPEG images through
  # libjpeg-turbo, fonts through FreeType and Windows' font folder. Off is all
  # that drawing a LibreOffice or PowerPoint PDF does not need: signatures
  # (NSS), networking (curl), colour management (lcms2), JPEG 2000
  # (openjpeg), TIFF and PNG output, cairo and GLib, Boost (only faster), the
  # C++ and Qt 5 frontends, the command-line utilities and the tests.
  cmake -S "$src" -B "$cache/build/poppler" "${cmake_cross[@]}" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON -DENABLE_QT6=ON -DENABLE_QT5=OFF -DENABLE_CPP=OFF -DENABLE_GLIB=OFF \
        -DENABLE_GOBJECT_INTROSPECTION=OFF -DENABLE_UTILS=OFF -DENABLE_LIBCURL=OFF -DENABLE_BOOST=OFF \
        -DENABLE_DCTDECODER=libjpeg -DENABLE_LIBOPENJPEG=none -DENABLE_CMS=none -DENABLE_ZLIB=ON \
        -DWITH_NSS3=OFF -DWITH_PNG=OFF -DWITH_TIFF=OFF -DWITH_Cairo=OFF \
        -DBUILD_GTK_TESTS=OFF -DBUILD_QT5_TESTS=OFF -DBUILD_QT6_TESTS=OFF -DBUILD_CPP_TESTS=OFF \
        -DBUILD_MANUAL_TESTS=OFF -DRUN_GPERF_IF_PRESENT=OFF
  cmake --build "$cache/build/poppler" -j"$jobs"
  cmake --install "$cache/build/poppler"
}

build_qt6-translations() {
  # Compiled translations are data, the same on every system: Debian's package
  # of this Qt version has them, where Qt looks for them (translations/).
  local version
  version=$(dpkg-query -W -f '${Version}' qt6-translations-l10n 2>/dev/null) || version=none
  [[ $version == 6.4.2-* ]] ||
    { echo "$0: needs qt6-translations-l10n 6.4.2 (found $version): run scripts/setup.sh" >&2; exit 1; }
  mkdir -p "$prefix/translations"
  cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
}

for c in "${missing[@]}"; do
  t0=$SECONDS
  echo "== $c ${want[$c]%% *}: building"
  "build_$c"
  echo "${want[$c]}" > "$(stamp "$c")"
  echo "== $c: built in $(( (SECONDS - t0) / 60 )) min $(( (SECONDS - t0) % 60 )) s"
done
# The build trees are only needed to build; the sources stay for reference.
rm -rf "$cache/build"
echo "Windows cache complete in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s: $prefix"
