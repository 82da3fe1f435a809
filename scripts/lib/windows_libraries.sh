# Cross-builds the stand-ins' third-party libraries for Windows from Debian's source packages.
# The result is cached outside the tree, where cmake/third_party.cmake looks for it.

WINDOWS_LIBRARIES=${XDG_CACHE_HOME:-$HOME/.cache}/vyr-vr-plugin/windows
CROSS=x86_64-w64-mingw32

# fetch_sources PACKAGE...: unpacks them here, through a private deb-src copy of the machine's
# Debian sources, so that the machine's own package state stays as it is.
fetch_sources() {
  mkdir -p apt/sources apt/lists/partial apt/cache
  local list
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*; do
    [[ -f $list ]] && grep -q bookworm "$list" || continue
    case $list in
      *.sources) sed 's/^Types:.*/Types: deb-src/' "$list" ;;
      *.list) sed -n 's/^deb\s\(.*\sbookworm\)/deb-src \1/p' "$list" ;;
    esac >"apt/sources/${list##*/}"
  done
  local apt=(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$PWD/apt/sources"
    -o "Dir::State::Lists=$PWD/apt/lists" -o "Dir::Cache=$PWD/apt/cache")
  "${apt[@]}" update || true
  "${apt[@]}" source "$@"
}

cross_build_ffmpeg() {
  ./configure --prefix="$WINDOWS_LIBRARIES" --target-os=mingw32 --arch=x86_64 \
    --cross-prefix=$CROSS- --cc=$CROSS-gcc-posix --disable-everything --disable-autodetect \
    --disable-programs --disable-doc --disable-debug --disable-network --disable-avdevice \
    --disable-avfilter --disable-avformat --disable-swresample --disable-swscale \
    --enable-w32threads --enable-decoder=h264,hevc --enable-parser=h264,hevc &&
    make -j"$(nproc)" install
}

cross_build_lcms2() {
  ./configure --prefix="$WINDOWS_LIBRARIES" --host=$CROSS CC=$CROSS-gcc-posix \
    --disable-shared --without-jpeg --without-tiff --without-zlib &&
    make -j"$(nproc)" -C src install && make -C include install
}

cross_build_libjpeg-turbo() {
  cmake -B cross -G Ninja --toolchain "$ROOT/cmake/mingw.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WINDOWS_LIBRARIES" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF &&
    cmake --build cross --target install
}

build_windows_libraries() (
  local packages=(ffmpeg lcms2 libjpeg-turbo) package recipe work
  recipe=$(sha256sum <"$ROOT/scripts/lib/windows_libraries.sh")
  [[ $(cat "$WINDOWS_LIBRARIES/recipe" 2>/dev/null) != "$recipe" ]] || return 0

  step "Cross-building ${packages[*]} (once)"
  work=$(mktemp -d)
  trap "rm -rf '$work'" EXIT
  cd "$work"
  quietly fetch_sources "${packages[@]}"
  for package in "${packages[@]}"; do
    (cd "$package"-*/ && quietly "cross_build_$package")
  done
  echo "$recipe" >"$WINDOWS_LIBRARIES/recipe"
)
