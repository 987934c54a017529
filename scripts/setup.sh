#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev libzip-dev zlib1g-dev nlohmann-json3-dev libcli11-dev
  libsdl2-dev libcairo2-dev libpango1.0-dev fonts-dejavu-core
  python3 python3-jsonschema curl nginx openssl xvfb xauth
  openjdk-17-jdk-headless maven aapt android-framework-res
  clang-14 libclang-rt-14-dev libc++-14-dev libc++abi-14-dev clang-format
  android-libnativehelper-dev android-liblog-dev
  g++-aarch64-linux-gnu qemu-user-static
  libcurl4-openssl-dev:arm64 libsqlite3-dev:arm64 zlib1g-dev:arm64 libstdc++6:arm64
  libzip-dev:arm64 libssl-dev:arm64
  libsdl2-dev:arm64 libcairo2-dev:arm64 libpango1.0-dev:arm64
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  # The arm64 builds link curl, SQLite, zlib and, for the app itself, SDL2, Cairo and Pango from
  # Debian's arm64 (multiarch) packages.
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo_cmd dpkg --add-architecture arm64
  fi
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
