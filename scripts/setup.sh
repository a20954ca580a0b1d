#!/usr/bin/env bash
# Shared set-up for scripts/play, scripts/test and scripts/package: installs what is missing (as root),
# configures and builds.
set -euo pipefail

QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# What building and playing need; the tests add their own libraries and a virtual display.
QV_PLAY_PACKAGES=(cmake g++ pkg-config ninja-build libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-dejavu-core libcairo2-dev nlohmann-json3-dev zlib1g-dev libx11-dev)
QV_TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth)
# The load fuzzer: clang with its libFuzzer and sanitizer runtimes.
QV_FUZZ_PACKAGES=(clang libclang-rt-dev)
# The manual page, the Debian package and the tools that check it.
QV_PACKAGE_PACKAGES=(help2man dpkg-dev fakeroot file desktop-file-utils appstream lintian)

# qv_install_packages PACKAGE...
qv_install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# qv_build DIR [cmake options...]
qv_build() {
  local dir="$1"; shift
  cmake -S "$QV_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
