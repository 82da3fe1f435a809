# The Debian 12 packages each job needs, and their installation.

BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config binutils-mingw-w64-x86-64 googletest ffmpeg locales
  libavcodec-dev libavutil-dev libeigen3-dev libexpat1-dev libjpeg62-turbo-dev liblcms2-dev zlib1g-dev
)
WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev make nasm dpkg-dev xz-utils wine wine64
  gstreamer1.0-libav gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)
TEST_PACKAGES=(clang-format-14 libxml2-utils)
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev libopencv-imgproc-dev)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs those that are missing.
install_packages() {
  local name missing=()
  for name in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed ]] ||
      missing+=("$name")
  done
  ((${#missing[@]})) || return 0
  step "Installing ${missing[*]}"
  # A foreign source that is out of reach must not stop us; the installation itself decides.
  as_root apt-get update -qq || true
  quietly as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
